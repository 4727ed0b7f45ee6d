/*
 * Runs a round of picking among face-down cards: open() deals, a tap sends the card's number to
 * the server, and the reply turns that card over. The table of numbers starts full and loses each
 * picked card, so what is left after the last pick is turned over as the prizes that were missed.
 * The count of remaining picks lies outside the panel and is lowered at the tap, before the reply
 * arrives. Each deal begins with a full reset, so it may follow a round that was broken off.
 */
#include "screens/shell/home_lottery.h"

#include <algorithm>

#include "base/tick_mgr.h"
#include "core/format.h"
#include "core/saturating.h"
#include "engine/action.h"
#include "interface/common_fun_display.h"
#include "interface/controls/novice_guide.h"
#include "interface/item_icon.h"
#include "interface/message.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/lottery.h"
#include "rules/records/player.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

constexpr int kCardCount = 9;
constexpr int kGuidesBeforeLottery[] = {1, 15, 20};
/// The prizes that are only for show lie this many rows after those that can be won.
constexpr int kShowRowOffset = 3;
constexpr double kPickFadeSeconds = 0.4;
constexpr double kRevealDelay = 1;
constexpr double kRevealFadeSeconds = 0.5;
constexpr int kOpaque = 255;

// A guide that is still running holds the lottery back too, even when the three listed ones are
// done.
bool isPastTheFirstGuides() {
    const auto isDone = [](int guide) { return player().novice().get(guide); };
    return !novice_guide::running() && std::ranges::all_of(kGuidesBeforeLottery, isDone);
}

void drawFaceDown(Widget& card) {
    // Goes first, because a card caught in the middle of turnOver() would otherwise go on fading
    // and draw a prize on the new deal.
    card.stopAllActions();
    card.setOpacity(kOpaque);
    card.setTouchEnabled(true);
    card.at("back").setVisible(true);
    card.at("out_line").setImage(global::propQuality);
    card.at("image").setImage(global::iconUnKnow);
    card.at("count").setVisible(false);
    card.at("element").setVisible(false);
}

/// What the player did not win stays in the shade.
void drawPrize(Widget& card, int typeId, int count, bool isWon) {
    // An id that is not in the item table leaves the card face down; it simply fades in again.
    const settings::ItemRow* item = settings::Item.find(typeId);
    if (!item)
        return;
    const ItemLook look = lookOf(*item);
    const bool isHero = item->itemClass == ItemType::Card || item->itemClass == ItemType::Chip;
    card.at("back").setVisible(!isWon);
    // Cards and chips take their frame from the small quality set, by the item's quality; other
    // items use the frame that lookOf() gives.
    card.at("out_line").setImage(isHero ? global::qualityPathSmall[item->quality] : look.frame);
    card.at("image").setImage(item->icon);
    card.at("element").setImage(look.badge);
    card.at("element").setVisible(!look.badge.empty());
    card.at("count").setText(format("x%d", count));
    card.at("count").setVisible(true);
}

// The new face is drawn between the two fades, when the card is fully transparent, so the swap
// itself is not seen. `drawFace` therefore runs later, and what it captures must live until then.
void turnOver(Widget& card, double fadeSeconds, std::function<void()> drawFace) {
    common_fun::playEffectOnce(*card.parent(), "images/effect/libaoguang/libaoguang.sam",
                               card.position(), zorder::EffectLayer1);
    card.run(engine::sequence(engine::fadeOut(fadeSeconds), engine::call(std::move(drawFace)),
                              engine::fadeIn(fadeSeconds)));
}

} // namespace

HomeLottery::HomeLottery(std::function<void()> onClosed)
    : CWidget("layouts/load_lottery.json"), mOnClosed(std::move(onClosed)) {
    common_fun::addLoopingEffect(root(), "images/effect/beijingxingguang/beijingxingguang.sam",
                                 {300, 485});
    common_fun::addLoopingEffect(root(), "images/effect/choujiang/choujiang.sam", {320, 480},
                                 zorder::EffectLayer1);
    for (int number = 1; number <= kCardCount; ++number)
        onTap(findCard(number), &HomeLottery::onChooseLottery, number);
    onTap("lottery_panel.close", &HomeLottery::onCloseLottery);
    reSetLottery();
}

// The result can be null. The loops over 1 to 9 rely on the layout having those cards, while
// onChooseLotteryRet() checks, since its number comes from a message.
Widget* HomeLottery::findCard(int number) const {
    return find(format("lottery_panel.Panel.lottery_%d", number));
}

void HomeLottery::open() {
    reSetLottery();
    // A reference into the hub's counter: the assignment below refreshes the shared count even if
    // the panel then stays hidden.
    int& picks = ui_home::lotteryCount();
    picks = player().lotteryTimes();
    at("lottery_count").setNumber(picks);
    if (picks > 0 && isPastTheFirstGuides())
        setVisible(true);
}

void HomeLottery::reSetLottery() {
    setVisible(false);
    // Drops a reveal that is still waiting from the last round, which would turn over cards of the
    // new one.
    tick_mgr::unregister(this);
    at("message_panel").setVisible(false);
    mLotteryTable.clear();
    for (int number = 1; number <= kCardCount; ++number) {
        drawFaceDown(*findCard(number));
        mLotteryTable.push_back(number);
    }
}

void HomeLottery::onChooseLotteryRet(const Value& msg) {
    const int picksLeft = msg["count"].asInt();
    at("lottery_count").setNumber(picksLeft);
    if (Widget* card = findCard(msg["id"].asInt())) {
        // The message is captured by copy, because the face is drawn after the fade, when this
        // call has long returned.
        turnOver(*card, kPickFadeSeconds, [card, msg] {
            drawPrize(*card, msg["typeId"].asInt(), msg["prizeCount"].asInt(), true);
        });
    }
    // The server's count decides when the round is over, not the local one. The delay leaves time
    // for the last picked card to finish turning.
    if (picksLeft <= 0) {
        at("message_panel").setVisible(true);
        tick_mgr::after(kRevealDelay, this, &HomeLottery::onLastLotteryOpen);
    }
}

void HomeLottery::onLastLotteryOpen() {
    // With 2 as the player's highest number of picks, the prizes for show come from row 5. The
    // saturating sum stops at the limit of int instead of overflowing.
    const int row = addSat(player().maxLotteryTimes(), kShowRowOffset);
    for (const int number : mLotteryTable) {
        Widget& card = *findCard(number);
        turnOver(card, kRevealFadeSeconds, [&card, row] {
            if (const settings::LotteryPrize* prize = drawLotteryPrize(row))
                drawPrize(card, prize->typeId, prize->count, false);
        });
    }
}

void HomeLottery::onChooseLottery(int number) {
    int& picks = ui_home::lotteryCount();
    if (picks <= 0)
        return;
    // Lowered before the reply, so quick taps on several cards cannot send more requests than
    // there are picks. The card's touch goes off for the same reason, and drawFaceDown() turns it
    // on again.
    --picks;
    findCard(number)->setTouchEnabled(false);
    std::erase(mLotteryTable, number);
    network_mgr::send("CS_LoadLottery", Value::table({{"id", number}}));
}

void HomeLottery::onCloseLottery() {
    // Asks the player's record, not the local counter. With picks left, the panel closes after the
    // player has confirmed giving them up.
    const int unused = player().lotteryTimes();
    if (unused <= 0)
        return close();
    message::confirm(format("您还有 %d 次抽奖机会未使用,确定放弃吗?", unused), this,
                     [this] { close(); });
}

void HomeLottery::close() {
    setVisible(false);
    mOnClosed();
}

} // namespace qz
