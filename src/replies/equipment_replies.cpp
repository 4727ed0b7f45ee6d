// The answers to selling, strengthening, making and upgrading. The changed items have arrived
// before them, so a screen that was never opened has nothing to hear.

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

using layout_mgr::loaded;

void onSellItemRet(const Value& msg) {
    const auto bagType = msg["bagType"].asEnum<ItemType>();
    CUiSellingList* list = nullptr;
    if (bagType == ItemType::Equip)
        list = loaded<CUiEquipList>();
    else if (bagType == ItemType::Prop)
        list = loaded<CUiToolsList>();
    if (list)
        list->onUpdataSellRet();
}

void onEquipForgeRet(const Value& msg) {
    layout_mgr::update(&CUiEquipStrengh::onEquipStrenghRet, msg);
}

void onMakeEquipRet(const Value& msg) {
    if (accepted(msg))
        layout_mgr::update(&CUiEquipMake::onEquipMakeRet);
}

void onLvUpEquipRet(const Value& msg) {
    if (!accepted(msg))
        return;
    CUiEquipUpGradeView* view = loaded<CUiEquipUpGradeViewCommon>();
    if (msg["type"].asEnum<LvUpEquipType>() == LvUpEquipType::Rmb)
        view = loaded<CUiEquipUpGradeViewRmb>();
    if (view)
        view->onUpGradeSeverRet();
}

const Replies kReplies{
    {"SellItemRet", onSellItemRet},
    {"EquipForgeRet", onEquipForgeRet},
    {"SC_MakeEquipRet", onMakeEquipRet},
    {"SC_LvUpEquipRet", onLvUpEquipRet},
};

} // namespace
} // namespace qz::netclient
