/*
 * Fills in the props tab on top of the selling list: which props are listed, in what order, how a
 * row looks and what its buttons do. Potions and renames both go out as CS_UseItem, told apart by
 * `type`, and each kind has its own gate against repeated taps. A successful reply rebuilds the
 * list through onUpdataEquipInfor(), and onReSet() then closes the popups and opens the gates
 * again.
 */
#include "screens/items/ui_tools_list.h"

#include "core/format.h"
#include "interface/controls/infor.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/bag_order.h"
#include "rules/common_fun.h"
#include "rules/global.h"
#include "rules/heroes.h"
#include "rules/potions.h"
#include "screens/items/bag_list.h"
#include "screens/items/ui_equip_make.h"
#include "screens/social/ui_chat.h"
#include "settings/growth_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiToolsList> kScreenClass("ui_tools_list.CUiToolsList");

// A range test on the enum, so it depends on the order of its values: a type placed between these
// two is listed as well.
bool isListed(const ItemView& prop) {
    const ToolUseType use = rowOf(prop).useType;
    return use >= ToolUseType::Materail && use <= ToolUseType::Open;
}

/// 0 for a blueprint without a recipe.
int productQuality(const ItemView& blueprint) {
    const settings::MakeEquipRow* recipe = settings::MakeEquip.find(blueprint.typeId());
    // Either lookup may fail, the recipe or its product, and both failures end in 0.
    const settings::ItemRow* product = recipe ? settings::Item.find(recipe->compoundId) : nullptr;
    return product ? toInt(product->quality) : 0;
}

/// Things to open, things to use, blueprints, materials; the best of each first.
bag_order::Rank toolsOrder(const ItemView& prop) {
    const settings::ItemRow& kind = rowOf(prop);
    // The enum value itself is the first rank, so renumbering ToolUseType would reorder the tab.
    const double group = toInt(kind.useType);
    // A blueprint is ranked by what it makes rather than by its own quality. Two with products of
    // equal quality, held 3 and 7 times, are told apart by the count; other props have no third
    // rank.
    if (kind.useType == ToolUseType::EquipMake)
        return {group, static_cast<double>(productQuality(prop)),
                static_cast<double>(prop.count())};
    return {group, static_cast<double>(toInt(kind.quality))};
}

void drawProp(Widget& row, const ItemView& prop) {
    drawItemIcon(row, prop.typeId());
    row.at("count_count").setNumber(prop.count());
}

// A tap while a request is out is dropped without a message.
void requestUse(RequestLock& request, const Value& payload) {
    if (request.engaged())
        return;
    request.engage();
    network_mgr::send("CS_UseItem", payload);
}

void drink(ToolRegainAttrType potion, bool& canDrink, std::string_view usedUpToast) {
    // Tested before the gate, so a potion at its cap gives its toast and leaves the gate
    // untouched.
    if (!isBelowPotionCap(player(), potion)) {
        prompt::show(usedUpToast);
        return;
    }
    // Reads the gate and closes it in one step: the first tap gets true and sends, the next gets
    // false and stops. Nothing here opens it again; onReSet() does.
    if (!std::exchange(canDrink, false))
        return;
    network_mgr::send("CS_UseItem", Value::table({{"type", potion}}));
}

void openChat() {
    layout_mgr::switchState("chat");
    layout_mgr::get<CUiChat>().Init();
}

} // namespace

ToolPopup::ToolPopup(CWidget& screen, std::string_view host)
    : ItemPopup(screen, host, "layouts/tools_infor.json", {}) {}

void ToolPopup::show(const ItemView& prop) {
    const settings::ItemRow& kind = rowOf(prop);
    drawItemIcon(root(), kind.id);
    at("tools_image").setImage(kind.icon);
    at("desc").setText(kind.desc);
    open();
    infor::toolsInforMove(root());
}

CUiToolsList::CUiToolsList(const std::string& layout)
    : CUiSellingList(layout, ItemType::Prop,
                     {.row = "layouts/tools.json",
                      .sellRow = "layouts/tools_sell_node.json",
                      .hint = "describe_panel_view",
                      .sellHint = "describe_panel"}),
      mToolsInfor(*this, "tools_panel"), mRename(*this, at("tools_panel"), "layouts/rename.json") {
    // These go on the list mode's rows only; the sell list is private to the base class, which
    // handles its taps.
    onRowTap(mListView, "tools", &CUiToolsList::onToolsInfor);
    onRowTap(mListView, "make", &CUiToolsList::onMake);
    onRowTap(mListView, "use", &CUiToolsList::onUse);
    // There is no request that opens a prop.
    onRowTap(mListView, "open", [](int) {});
    onTap(mRename.at("rename.enter"), &CUiToolsList::onRename);
    onTap(mRename.at("rename.cancle"), [this] { mRename.hide(); });
}

std::vector<int> CUiToolsList::listedKeys() const {
    return bag_order::sortedKeys(bag(ItemType::Prop), toolsOrder, isListed);
}

// This is the only place that opens the potion gates, so a rebuild must pass through here before
// another potion of that kind can be drunk.
void CUiToolsList::onReSet() {
    mToolsInfor.hide();
    mRename.hide();
    mCanRegainStamina = true;
    mCanRegaimEnergy = true;
    mRenameRequest.release();
}

void CUiToolsList::drawRow(Widget& row, const ItemView& prop) {
    drawProp(row, prop);
    const ToolUseType use = rowOf(prop).useType;
    // Each button is set either way, so nothing lingers from the prop the row showed before. At
    // most one is visible, and a material has none.
    row.at("open").setVisible(use == ToolUseType::Open);
    row.at("make").setVisible(use == ToolUseType::EquipMake);
    row.at("use").setVisible(use == ToolUseType::Use);
}

void CUiToolsList::drawSellRow(Widget& row, const ItemView& prop) {
    drawProp(row, prop);
}

void CUiToolsList::onToolsInfor(int index) {
    if (const ItemView prop = itemAt(index)) {
        mToolsInfor.show(prop);
        markSeen(prop, mListView, index);
    }
}

void CUiToolsList::onMake(int index) {
    layout_mgr::switchState("equip_make");
    // The row index is passed, not the key, so it holds good only while rows() keeps its order.
    layout_mgr::get<CUiEquipMake>().onUpdataEuqipUpGradeInfo(index);
}

void CUiToolsList::onUse(int index) {
    // Goes by the kind of prop, not by its use type; a kind without a case here does nothing when
    // tapped.
    switch (itemAt(index).typeId()) {
    case GameSet.RegainStamina:
        drink(ToolRegainAttrType::Stamina, mCanRegainStamina, "今天体力药水服用次数已用完");
        break;
    case GameSet.RegaimEnergy:
        drink(ToolRegainAttrType::Energy, mCanRegaimEnergy, "今天精力药水服用次数已用完");
        break;
    case GameSet.RegaimName:
        openRename();
        break;
    case GameSet.ChatProp:
        openChat();
        break;
    default:
        break;
    }
}

void CUiToolsList::openRename() {
    mRename.at("name").setText("");
    mRename.popIn("rename");
}

void CUiToolsList::onRename() {
    const std::string name = mRename.at("name").text();
    // Only a name that passes this local check is sent. Otherwise the limit, where there is one,
    // is filled into the message.
    const auto [result, limit] = common_fun::checkName(name);
    if (result == eopr::Ok)
        requestUse(mRenameRequest,
                   Value::table({{"type", ToolRegainAttrType::ChangeName}, {"name", name}}));
    else if (limit)
        message::showOpResult(result, {*limit});
    else
        message::showOpResult(result);
}

// A rename matches neither test and gets no toast, but it needs the rebuild below, which closes
// its popup and releases its lock. The amounts shown come from GameSet, not from the reply.
void CUiToolsList::onRegainAttributeRet(const Value& msgData) {
    const auto type = msgData["type"].asEnum<ToolRegainAttrType>();
    if (type == ToolRegainAttrType::Stamina)
        prompt::show(format("使用体力药水获得%d点体力值", GameSet.RegainStaminaCount));
    else if (type == ToolRegainAttrType::Energy)
        prompt::show(format("使用精力药水获得%d点精力值", GameSet.RegaimEnergyCount));
    onUpdataEquipInfor(false);
}

// The popup stays open with an empty field. The lock has to be released here because a refusal
// does not rebuild the list, and the next try would be dropped.
void CUiToolsList::onRenameRefused() {
    mRename.at("name").setText("");
    mRenameRequest.release();
}

} // namespace qz
