/*
 * Runs the panel that lies over the arena screens: the player's figures, the countdown to the
 * daily reward, and popups that share one cover, mView. Opening a list or the rules first puts the
 * draw screen at rest and disarms its shake; closing arms the shake again and hides everything.
 * Claims and exchanges are checked against the local records and then sent to the server, and the
 * figures and lists are redrawn through the public update methods. A battle's result is composed
 * here from the arena outcome and handed to the result panel.
 */
#include "screens/pvp/ui_athletics_state.h"

#include <cmath>

#include "base/time_mgr.h"
#include "core/format.h"
#include "core/saturating.h"
#include "engine/widgets/layout_loader.h"
#include "interface/countdown.h"
#include "interface/gift_bag.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "interface/ui_gift_bag.h"
#include "network/network_mgr.h"
#include "platform/clock.h"
#include "rules/global.h"
#include "rules/records/player.h"
#include "screens/pvp/ui_athletics.h"
#include "settings/item_tables.h"
#include "settings/shop_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiAthleticsState>
    kScreenClass("ui_athletics_state.CUiAthleticsState");

constexpr double kRowSpacing = 5;

/// At the reward time itself a whole day is left.
int secondsUntilReward() {
    const platform::clock::LocalTime now = platform::clock::localTime();
    // Half an hour before the reward this gives 1 * 3600 - 30 * 60 = 1800; half an hour after it,
    // -1800, which becomes 84600 with a day added. The result therefore lies between 1 and 86400.
    const time_mgr::Time left =
        (kArenaRewardHour - now.hour) * time_mgr::kHour - now.min * time_mgr::kMinute - now.sec;
    return static_cast<int>(left > 0 ? left : left + time_mgr::kDay);
}

// The index is a position in the table's order, not a key, and must be below the table's size.
const settings::MatchChangeRow& offerAt(int index) {
    return std::next(settings::MatchChange.begin(), index)->second;
}

void showReward(const global::Reward& reward) {
    gift_bag::GiftList items;
    for (const auto& [id, count] : reward.items)
        items.push_back({id, count});
    // withoutEmpty() is applied last so that it also sees the entries made from money and rmb.
    gift_bag::show(
        gift_bag::withoutEmpty(gift_bag::withCurrencies(items, reward.money, reward.rmb)),
        global::giftFont.athleticsBox[1]);
}

// More than a lookup: a draw in progress is brought to rest first, so that a popup or the daily
// reward does not open on top of it.
CUiAthletics& restedDrawScreen() {
    auto& screen = layout_mgr::get<CUiAthletics>();
    if (!screen.getIsAthletics())
        screen.onAthleticsSet();
    return screen;
}

} // namespace

// addPopup() places its popup inside mView and centres it there, so mView has to be initialised
// before mBox, mMessageBox and mResult.
CUiAthleticsState::CUiAthleticsState(const std::string& layout)
    : CWidget(layout), mView(at("view")), mBox(addPopup("layouts/athletics_box.json")),
      mMessageBox(addPopup("layouts/athletics_explain.json")),
      mResult(*this, mView, [this] { onClosePopup(); }),
      mGiftList(bindList("gift_view", "layouts/athletics_gift.json", kRowSpacing,
                         &CUiAthleticsState::drawBox)),
      mExchangeList(bindList("exchange_view", "layouts/athletics_list.json", kRowSpacing,
                             &CUiAthleticsState::drawOffer)) {
    onTap("info.box", &CUiAthleticsState::openList, ListMode::Box);
    onTap("info.exchange", &CUiAthleticsState::openList, ListMode::ExchangeBox);
    onTap("info.explain", &CUiAthleticsState::onExplain);
    onTap("borderday", &CUiAthleticsState::onDailyReward);
    onTap("athletics_box.box.close", &CUiAthleticsState::onClosePopup);
    onTap("athletics_explain.explain.close", &CUiAthleticsState::onClosePopup);
    onRowTap(mGiftList, "prize", &CUiAthleticsState::onClaimBox);
    // Rows count from 0 and the Prize table from 1, so row 0 shows the reward of box 1.
    onRowTap(mGiftList, "border", [](int index) { showReward(global::Match.Prize.at(index + 1)); });
    onRowTap(mExchangeList, "exchange", &CUiAthleticsState::onExchange);

    ui_gift_bag::drawFontSprite(mBox.at("gift_name"), global::giftFont.athleticsBox[1]);
    ui_gift_bag::drawFontSprite(mBox.at("exchange_name"), global::giftFont.athleticsExchange[1]);
    hidePopups();
}

Widget& CUiAthleticsState::addPopup(std::string_view layout) {
    Widget& popup = mView.adopt(engine::loadLayout(layout));
    popup.setPosition(mView.size().centre());
    return popup;
}

void CUiAthleticsState::enter(const std::string& state, const std::string& previous) {
    for (const char* name : {"info.explain", "borderday", "time"})
        at(name).setVisible(state == "athletics");
    // A draw that was left half way has locked them.
    setButtonTouchTrue();
    // After a battle the popups are left alone, since hiding them here could take away a result
    // that onResult() has shown.
    if (previous == "combat")
        onUpdataAthleticsInfo(arena());
    else
        onInit();
}

void CUiAthleticsState::onInit() {
    hidePopups();
    onUpdataAthleticsInfo(arena());
}

void CUiAthleticsState::process(double nowTick) {
    // The time of the last redraw is kept while another state is shown, so the countdown is
    // brought up to date soon after a return to the arena's main screen.
    if (nowTick - mLastTime < 1 || layout_mgr::state() != "athletics")
        return;
    mLastTime = nowTick;
    at("time").setText(Countdown(secondsUntilReward()).text());
}

void CUiAthleticsState::onUpdataAthleticsInfo(const ArenaView& info) {
    at("ranking").setNumber(info.rank());
    at("box_rank").setNumber(info.rank());
    at("integral").setNumber(info.point());
    at("box_integral").setNumber(info.point());
    // A rank outside all bands has no income row and shows 0.
    const global::RankPoints* income = global::bandOf(global::Match.AddPoint, info.rank());
    at("exchange_hint.hint_num").setNumber(income ? income->val : 0);
    // Grey is a look and does not lock the button: a tap still shows the reward, as
    // onDailyReward() does.
    at("borderday").setGrey(!info.isCanPrize());

    const PlayerView me = player();
    at("lv_count").setNumber(me.lv());
    at("energy").setText(format("%d/%d", me.energy(), me.maxEnergy()));
    // A fractional strength is rounded up, so 1200.2 shows as 1201.
    at("fight_count_hero").setNumber(std::ceil(me.fight()));
}

void CUiAthleticsState::setButtonsTouchable(bool touchable) {
    for (const char* name : {"info.box", "info.explain", "info.exchange", "borderday"})
        at(name).setTouchEnabled(touchable);
}

void CUiAthleticsState::hidePopups() {
    mState = ListMode::None;
    mView.setVisible(false);
    mBox.setVisible(false);
    mMessageBox.setVisible(false);
    mResult.hide();
}

void CUiAthleticsState::onUpdatalistBox() {
    mGiftList.initChildWithDataLength(global::Match.Prize.size());
}

void CUiAthleticsState::onExchangeBoxUpdataListBox() {
    mExchangeList.initChildWithDataLength(settings::MatchChange.size());
}

void CUiAthleticsState::drawBox(Widget& row, int index) {
    const global::RankBox& box = global::Match.Prize.at(index + 1);
    // A claimed box changes its icon and its button takes no touches. For the others the button
    // stays live, and onClaimBox() decides what a tap does.
    const bool claimed = player().matchPrizeInfo().get(index + 1);
    row.at("name").setText(box.name);
    row.at("icon").setImage(claimed ? "loadui/images/images_icon_02.png" : box.icon);
    row.at("image").setImage(box.image);
    row.at("out_line").setImage(global::qualityPath[global::qualityPath.last()]);
    row.at("prize").setImage(global::ButtonPath.look(!claimed));
    row.at("prize").setTouchEnabled(!claimed);
    row.at("prizeIcon").setImage(global::getImage.look(!claimed));
    // A box for one single rank, with min equal to max, has no range to show.
    row.at("range").setVisible(box.min != box.max);
    row.at("min").setNumber(box.min);
    row.at("max").setNumber(box.max);
}

void CUiAthleticsState::drawOffer(Widget& row, int index) {
    const settings::MatchChangeRow& offer = offerAt(index);
    const settings::ItemRow& item = settings::Item.at(offer.typeId);
    drawItemName(row.at("name"), item);
    row.at("icon").setImage(item.icon);
    row.at("out_line").setImage(global::EquipqualityPath[item.quality]);
    row.at("sum").setNumber(offer.num);
    row.at("exchange_explain").setNumber(offer.point);
    row.at("limit_name").setVisible(offer.limit > 0);
    row.at("limit_sum").setVisible(offer.limit > 0);
    // Shows what is left of the limit: with a limit of 5 and a count of 2 the text is 3/5. A limit
    // of 0 hides the text and its label.
    row.at("limit_sum")
        .setText(format("%d/%d", subSat(offer.limit, player().matchChange().get(index + 1)),
                        offer.limit));
}

void CUiAthleticsState::openPopup(Widget& popup) {
    // Without this a shake of the device could start a challenge behind the popup. onClosePopup()
    // arms it again.
    restedDrawScreen().setShakeFight(false);
    mView.setVisible(true);
    popup.setVisible(true);
}

void CUiAthleticsState::openList(ListMode mode) {
    openPopup(mBox);
    mState = mode;
    // Both lists live in the same popup, so the labels of one have to be hidden whenever those of
    // the other are shown. Any mode but Box is treated as the exchange.
    const bool boxes = mode == ListMode::Box;
    for (const char* name : {"box_rank", "box_rank_clone", "gift_hint", "gift_name"})
        mBox.at(name).setVisible(boxes);
    for (const char* name :
         {"box_integral", "box_integral_Clone", "exchange_hint", "exchange_name"})
        mBox.at(name).setVisible(!boxes);
    mGiftList.setVisible(boxes);
    mExchangeList.setVisible(!boxes);
    if (boxes)
        mGiftList.initChildWithDataLength(global::Match.Prize.size(), true);
    else
        mExchangeList.initChildWithDataLength(settings::MatchChange.size(), true);
}

void CUiAthleticsState::onExplain() {
    // Rules count from 1, and the layout must have an athletics_N.text widget for each of them.
    for (int rule = 1; rule <= global::AthleticsExplain.size(); ++rule)
        mMessageBox.at(format("athletics_%d.text", rule)).setText(global::AthleticsExplain[rule]);
    openPopup(mMessageBox);
}

void CUiAthleticsState::onClosePopup() {
    // The result panel closes through here too, on whichever arena screen it was shown, and
    // setShakeFight() arms the draw screen only if that is the one on show.
    layout_mgr::get<CUiAthletics>().setShakeFight(true);
    hidePopups();
}

void CUiAthleticsState::onDailyReward() {
    restedDrawScreen();
    // The claim is sent only while the prize is due, but the reward is shown either way, so the
    // button also serves as a preview. A rank without a band shows an empty reward.
    if (arena().isCanPrize())
        network_mgr::send("CS_GetRankPrize");
    const global::Reward* band = global::bandOf(global::Match.PrizeRank, arena().rank());
    showReward(band ? *band : global::Reward{});
}

void CUiAthleticsState::onClaimBox(int index) {
    // Three cases: no entry means the rank was not reached and brings a message, an entry that is
    // false can be claimed, and one that is true is already claimed and the tap does nothing.
    const FlagMap boxes = player().matchPrizeInfo();
    if (!boxes.has(index + 1))
        prompt::show("竞技排名名次不够");
    else if (!boxes.get(index + 1))
        network_mgr::send("CS_GetMatchPrize", Value::table({{"idx", index + 1}}));
}

void CUiAthleticsState::onExchange(int index) {
    const settings::MatchChangeRow& offer = offerAt(index);
    // A balance equal to the price is enough: 100 points buy an offer of 100.
    if (arena().point() < offer.point)
        return prompt::show("亲，你的积分不够哦");
    network_mgr::send("CS_MctchChange", Value::table({{"typeId", offer.id}}));
}

void CUiAthleticsState::onResult() {
    // Set by whoever started the battle; it chooses between the words for a challenge and those
    // for a counter-attack.
    const bool ownChallenge = ui_athletics::getAthFightState();
    mView.setVisible(true);
    if (!arenaOutcome().isWin())
        return mResult.showLoss(ownChallenge ? "挑战失败" : "反击失败");

    const PrizeView prize = arenaOutcome().prize();
    // The rank is read at this moment, so the arena record must be up to date before onResult() is
    // called.
    std::string text =
        format("恭喜%s成功，当前排名提升到第%d名", ownChallenge ? "挑战" : "反击", arena().rank());
    if (prize.has(PrizeView::kPoint))
        text += format(",获得积分%d", prize.point());
    const std::vector<ItemCount> items = prize.items();
    if (items.empty())
        return mResult.showWin(text, std::nullopt);
    // The message names the first item alone, and its id goes to the panel as well. A challenge
    // won at rank 7 with 10 points and 3 souls reads 恭喜挑战成功，当前排名提升到第7名,获得积分10,获得英魂…*3.
    const ItemCount& soul = items.front();
    mResult.showWin(text + format(",获得英魂%s*%d", itemName(soul.id), soul.count), soul.id);
}

} // namespace qz
