/*
 * Builds the alliance screens, whose lists hold a fixed number of rows and whose taps write to the
 * log, show and hide widgets or switch the state, without a request to the server. CUiUnion leads
 * to CUiUnionAdd or CUiUnionMain, and the main screen leads to four pages that share CUnionPage
 * and its way back. CUiUnionAdd keeps two boxes as children of its panel and turns off controls
 * behind them while one is open.
 */
#include "screens/social/ui_union.h"

#include "base/log.h"
#include "engine/widgets/layout_loader.h"
#include "interface/layout_mgr.h"

namespace qz {
namespace {

using layout_mgr::ScreenClass;

const ScreenClass<CUiUnion> kUnion("ui_union.CUiUnion");
const ScreenClass<CUiUnionAdd> kAdd("ui_union_add.CUiUnionAdd");
const ScreenClass<CUiUnionMain> kMain("ui_union_main.CUiUnionMain");
const ScreenClass<CUiUnionControl> kControl("ui_union_control.CUiUnionControl");
const ScreenClass<CUiUnionMember> kMember("ui_union_member.CUiUnionMember");
const ScreenClass<CUiUnionRanking> kRanking("ui_union_ranking.CUiUnionRanking");
const ScreenClass<CUiUnionContribution> kContribution("ui_union_contribution.CUiUnionContribution");

constexpr double kInfoBoxDrop = 15;

ListView& placeholderList(CWidget& screen, std::string_view panel, const std::string& rowLayout,
                          int rows) {
    // The row callback is empty, so a row keeps the look that its layout gives it.
    ListView& list =
        screen.bindList(panel, "layouts/" + rowLayout + ".json", -4, [](Widget&, int) {});
    list.initChildWithDataLength(rows);
    return list;
}

// Also goes down through nodes that are not widgets, so a control below a plain node is reached as
// well.
void setTreeEnabled(engine::Node& node, bool enabled) {
    if (auto* control = dynamic_cast<Widget*>(&node))
        control->setEnabled(enabled);
    for (engine::Node* child : node.children())
        setTreeEnabled(*child, enabled);
}

} // namespace

CUiUnion::CUiUnion(const std::string& layout) : CWidget(layout) {
    log::info("联盟界面");
    onUpdate();
    onTap("found", &CUiUnion::showFounding, true);
    onTap("return", &CUiUnion::showFounding, false);
    onTap("ensure", layout_mgr::switchState, "union_main");
    // The screen does not override enter, so onUpdate is called by hand, after the switch, to
    // reset what an earlier visit left.
    onTap("add", [] {
        layout_mgr::switchState("union_add");
        layout_mgr::get<CUiUnionAdd>().onUpdate();
    });
}

void CUiUnion::onUpdate() {
    showFounding(false);
}

void CUiUnion::showFounding(bool founding) {
    // One flag sets both panels in opposite ways, so exactly one of them shows.
    at("staple").setVisible(!founding);
    at("found_union").setVisible(founding);
}

CUiUnionAdd::CUiUnionAdd(const std::string& layout)
    : CWidget(layout), mList(placeholderList(*this, "union_list", "union_add_list", 10)),
      mInfoBox(addBox("layouts/info.json", kInfoBoxDrop)),
      mUnionBox(addBox("layouts/union_info.json", 0)) {
    log::info("联盟申请界面");
    // The panel fades out behind the alliance box, which is its child.
    at("union_add").setCascadeOpacity(false);
    placeholderList(*this, "union_info_list_view", "union_info_list", 10);

    onRowTap(mList, "applyfor", &CUiUnionAdd::onApply);
    onRowTap(mList, "friend_face", [this](int) { openBox(mInfoBox, "主英雄信息"); });
    onRowTap(mList, "", [this](int) {
        openBox(mUnionBox, "公会信息");
        at("union_add").setOpacity(0);
    });
    onTap(mInfoBox.at("close"), [this] { closeBox(mInfoBox, "关闭主英雄信息"); });
    onTap(mUnionBox.at("close"), [this] { closeBox(mUnionBox, "关闭公会信息"); });
    onTap("return", [] {
        layout_mgr::switchState("union");
        layout_mgr::get<CUiUnion>().onUpdate();
    });
}

// Runs from the member initialisers, so it may use the base class but not members that are still
// to be built. The box stays hidden until openBox.
Widget& CUiUnionAdd::addBox(std::string_view layout, double drop) {
    Widget& panel = at("union_add");
    Widget& box = panel.adopt(engine::loadLayout(layout), 1);
    // The drop is taken off the y coordinate: in a panel 600 high the centre is at 300, and a drop
    // of 15 puts the box at 285.
    box.setPosition(panel.size().centre() - engine::Vec2{0, drop});
    box.setVisible(false);
    return box;
}

void CUiUnionAdd::onUpdate() {
    mInfoBox.setVisible(false);
    setTouchable({"return", "union_add_list", "seek_name"}, true);
}

void CUiUnionAdd::onApply(int index) {
    log::info("申请事件");
    // The dereference needs a row that is on screen at the moment, which a row that has just been
    // tapped is.
    const Widget& row = *mList.slotShowing(index);
    row.at("applyfor").setVisible(false);
    row.at("on_applyfor").setVisible(true);
}

void CUiUnionAdd::openBox(Widget& box, const char* logLine) {
    log::info(logLine);
    box.setVisible(true);
    // The list and the name search must not react behind an open box; closeBox turns these two on
    // again.
    setTouchable({"union_add_list", "butten", "seek_name"}, false);
}

void CUiUnionAdd::closeBox(Widget& box, const char* logLine) {
    log::info(logLine);
    // The panel stays faded, and the bar keeps only its way back.
    box.setVisible(false);
    setTouchable({"union_add_list", "return", "seek_name"}, true);
}

void CUiUnionAdd::setTouchable(std::initializer_list<const char*> names, bool touchable) {
    for (const char* name : names)
        setTreeEnabled(at(name), touchable);
}

CUiUnionMain::CUiUnionMain(const std::string& layout) : CWidget(layout) {
    log::info("联盟主界面");
    // A control has the name of its state without the prefix: "ranking" leads to "union_ranking".
    // The loop variable is a std::string because + cannot join two character pointers.
    for (const std::string page : {"control", "ranking", "contribution", "member"})
        onTap(page, layout_mgr::switchState, "union_" + page);
}

CUnionPage::CUnionPage(const std::string& layout, const char* logLine, const std::string& list,
                       int rows)
    : CWidget(layout) {
    log::info(logLine);
    // The one name serves both the list widget and its row layout, so "union_member_list" also
    // loads layouts/union_member_list.json. The contribution page passes no rows, and no list is
    // bound for it.
    if (rows > 0)
        placeholderList(*this, list, list, rows);
    onTap("return", layout_mgr::switchState, "union_main");
}

} // namespace qz
