/*
 * Shows welfare gift bags in tabs and sends claims for them, with the sign-in calendar as one more
 * tab. The constructor sorts the bag ids by tab into mBag, and bagAt() looks a row number up in
 * the list of mCurState. topIcon() changes the tab and redraws, while process() goes through the
 * strip for the glows and for the record's flag. The calendar is the separate screen "note", so
 * refresh() and onNote() must keep it and mView from showing together.
 */
#include "screens/activities/ui_weal.h"

#include <algorithm>

#include "core/trap.h"
#include "interface/gift_bag.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/common_fun.h"
#include "rules/daily_chances.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "screens/activities/activity_header.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiWeal> kScreenClass("ui_weal.CUiWeal");

using Tab = CUiWeal::Tab;

struct TabKind {
    Tab tab;
    const char* name;
    const char* caption;
};

constexpr TabKind kTabKinds[] = {
    {Tab::Online, "online", "在线礼包"},
    {Tab::Login, "login", "登录礼包"},
    {Tab::Lv, "lv", "等级礼包"},
    {Tab::Sign, "sign", "每日签到"},
};

// Strip indices start at 0 and WealIcon at 1, so index 0 reads row 1. The table's order decides
// the strip's order, and a class name missing from kTabKinds ends in fail().
const TabKind& kindAt(int stripIndex) {
    const std::string& name = global::WealIcon.at(stripIndex + 1).wealClass;
    for (const TabKind& kind : kTabKinds)
        if (name == kind.name)
            return kind;
    fail("there is no welfare tab named " + name);
}

// Rows, glows and claims all ask here, so a row's button and the outcome of its tap follow one
// rule.
eopr::Code eligibility(int bagId) {
    const PlayerView me = player();
    return common_fun::isCanWealBag(bagId, me.wealInfo().value(), me.lv(), me.vip());
}

} // namespace

CUiWeal::CUiWeal(const std::string& layout)
    : CWidget(layout),
      mView(bindList("viewport", "layouts/weal_list.json", kRowSpacing, &CUiWeal::drawRow)),
      mTopView(bindList("list_view", activity_header::kIconLayout, activity_header::kIconSpacing,
                        &CUiWeal::drawTab, Direction::Horizontal)) {
    onRowTap(mView, "key", &CUiWeal::onClaim);
    onRowTap(mView, "border", [this](int index) { onBagInfo(bagAt(index)); });
    onRowTap(mTopView, "image", &CUiWeal::topIcon);

    // Gives each tab a list, even an empty one, because the later at() lookups would throw for a
    // missing tab.
    for (const TabKind& kind : kTabKinds)
        mBag.try_emplace(kind.tab);
    for (const auto& [id, bag] : settings::WealBag)
        mBag[static_cast<Tab>(bag.wealClass)].push_back(id);
    mTopView.initChildWithDataLength(global::WealIcon.size());
}

void CUiWeal::enter(const std::string&, const std::string&) {
    mCurState = Tab::Sign;
    refresh(true);
}

void CUiWeal::leave(const std::string&, const std::string&) {
    for (Widget* slot : mTopView.slots())
        activity_header::dropRing(slot->at("image"));
}

void CUiWeal::process(double) {
    bool anyBag = false;
    for (int index = 0; index < global::WealIcon.size(); ++index) {
        const Tab tab = kindAt(index).tab;
        const bool hasBag = hasClaimableBag(tab);
        anyBag = anyBag || hasBag;
        // The sign tab glows by today's sign, which anyBag leaves out. With one login bag ready
        // and today unsigned, both tabs glow, but only the bag sets the flag.
        const bool glows = tab == Tab::Sign ? !daily_chances::hasSignedToday() : hasBag;
        if (Widget* slot = mTopView.slotShowing(index))
            activity_header::drawMarks(slot->at("image"), glows, tab == mCurState,
                                       zorder::EffectLayer1);
    }
    if (const WealInfoView weal = player().wealInfo())
        weal.setIsWealGet(anyBag);
}

const settings::WealBagRow& CUiWeal::bagAt(int index) const {
    return settings::WealBag.at(mBag.at(mCurState).at(static_cast<std::size_t>(index)));
}

bool CUiWeal::hasClaimableBag(Tab tab) const {
    return std::ranges::any_of(mBag.at(tab), [](int id) { return eligibility(id) == eopr::Ok; });
}

void CUiWeal::refresh(bool isRefresh) {
    onPlayerInfor();
    mView.initChildWithDataLength(static_cast<int>(mBag.at(mCurState).size()), isRefresh);
    // On the sign tab the list and the calendar are left as they are, for onNote() to arrange.
    if (mCurState != Tab::Sign) {
        mView.setVisible(true);
        if (CWidget* calendar = layout_mgr::loaded("note"))
            calendar->setVisible(false);
    }
}

void CUiWeal::onPlayerInfor() {
    activity_header::drawVitals(at("header"), "lv");
}

void CUiWeal::drawTab(Widget& slot, int index) {
    slot.at("image").setImage(global::WealIcon.at(index + 1).image);
    slot.at("name").setText(kindAt(index).caption);
}

void CUiWeal::drawRow(Widget& row, int index) {
    const settings::WealBagRow& bag = bagAt(index);
    row.at("out_line").setImage(global::propQuality);
    if (!bag.content.empty())
        row.at("content").setText(bag.content);
    if (!bag.desc.empty())
        row.at("bagname").setText(bag.desc);
    if (!bag.image.empty())
        row.at("icon").setImage(bag.image);

    // Three looks: a taken bag shows the notGet word in place of the button and no caption, a
    // claimable one the ready button with the get caption, and any other the button that isn't
    // ready with obtain.
    const eopr::Code code = eligibility(bag.id);
    const bool taken = code == eopr::WealReGet;
    const bool ready = code == eopr::Ok;
    row.at("key").setImage(taken ? global::ButtonWord.notGet : global::ButtonPath.look(ready));
    row.at("textkey").setVisible(!taken);
    row.at("textkey").setImage(ready ? global::ButtonWord.get : global::ButtonWord.obtain);
}

void CUiWeal::topIcon(int index) {
    mCurState = kindAt(index).tab;
    if (mCurState == Tab::Sign) {
        // The sign tab has no bags, and the rows of the last tab may still be gliding.
        mView.initChildWithDataLength(0, true);
        onNote();
    } else {
        refresh();
    }
}

void CUiWeal::onNote() {
    // The state alone doesn't tell whether the calendar is up: after a visit to a bag tab it can
    // still be "note" with the calendar hidden by refresh(). So the visibility is checked too, and
    // show() follows switchState().
    if (const CWidget* calendar = layout_mgr::loaded("note");
        layout_mgr::state() == "note" && calendar && calendar->isVisible())
        return;
    layout_mgr::switchState("note");
    layout_mgr::show("note");
    mView.setVisible(false);
}

void CUiWeal::onClaim(int index) {
    // Checked afresh, as the row may have been drawn before the bag became ready or was taken.
    // Nothing is marked here; the row keeps its look until the list is redrawn.
    const int id = bagAt(index).id;
    if (const eopr::Code code = eligibility(id); code != eopr::Ok)
        message::showOpResult(code);
    else
        network_mgr::send("CS_GetWealBag", Value::table({{"id", id}}));
}

void CUiWeal::onBagInfo(const settings::WealBagRow& bag) {
    gift_bag::GiftList goods;
    for (const auto& [id, count] : bag.goods)
        goods.push_back({id, count});
    gift_bag::show(gift_bag::withCurrencies(gift_bag::withoutEmpty(goods), bag.money, bag.rmb),
                   global::giftFont.wealBag[mCurState]);
}

} // namespace qz
