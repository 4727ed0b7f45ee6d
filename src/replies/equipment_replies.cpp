// The answers to selling, strengthening, making and upgrading. Each reaches the screen that asked,
// which is loaded when it is not: it keeps what it needs from the moment it sent the request.

#include "interface/layout_mgr.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "screens/items/ui_equip_list.h"
#include "screens/items/ui_equip_make.h"
#include "screens/items/ui_equip_strengh.h"
#include "screens/items/ui_equip_up_grade_view.h"
#include "screens/items/ui_tools_list.h"

namespace qz::netclient {
namespace {

using layout_mgr::get;

void onSellItemRet(const Value& msg) {
    const auto bagType = msg["bagType"].asEnum<ItemType>();
    if (bagType == ItemType::Equip)
        get<CUiEquipList>().onUpdataSellRet();
    else if (bagType == ItemType::Prop)
        get<CUiToolsList>().onUpdataSellRet();
}

void onEquipForgeRet(const Value& msg) {
    get<CUiEquipStrengh>().onEquipStrenghRet(msg);
}

// A refusal reaches the screen too, after its code was shown.
void onMakeEquipRet(const Value& msg) {
    onOpResult(msg);
    get<CUiEquipMake>().onEquipMakeRet(msg);
}

void onLvUpEquipRet(const Value& msg) {
    onOpResult(msg);
    if (msg["type"].asEnum<LvUpEquipType>() == LvUpEquipType::Rmb)
        get<CUiEquipUpGradeViewRmb>().onUpGradeSeverRet(msg);
    else
        get<CUiEquipUpGradeViewCommon>().onUpGradeSeverRet(msg);
}

const Replies kReplies{
    {"SellItemRet", onSellItemRet},
    {"EquipForgeRet", onEquipForgeRet},
    {"SC_MakeEquipRet", onMakeEquipRet},
    {"SC_LvUpEquipRet", onLvUpEquipRet},
};

} // namespace
} // namespace qz::netclient
