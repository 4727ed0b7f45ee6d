/*
 * Shows an owned hero's chips against the need of the next break-through step, and takes a break
 * from tap to result. openBreakThrough hands over the stack's bag key and the origin; stack()
 * looks the record up anew at each use, while mData keeps the numbers last drawn. A tap runs
 * through onBreak to sendBreak, the reply starts the glow in onBreakHeroRet, and showGain draws
 * the result when the glow is over. Meanwhile mCanBreak is false, which holds back a second
 * request as well as the exit.
 */
#include "screens/heroes/ui_spirit_break.h"

#include <algorithm>

#include "core/saturating.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "network/network_mgr.h"
#include "screens/heroes/ui_spirit_all_powerful.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiSpiritBreak> kScreenClass("ui_spirit_break.CUiSpiritBreak");

/// Stands for the need after the last step.
constexpr std::string_view kNoNeed = "--";

bool sufficesWithUniversal(const growth::SoulStack& stack) {
    return stack.suffices(growth::universalChips(bags(), stack.chip->quality).count());
}

} // namespace

CUiSpiritBreak::CUiSpiritBreak(const std::string& layout) : CWidget(layout), mGlow(*this) {
    onTap("break_button", &CUiSpiritBreak::onBreak);
    onTap("exit", &CUiSpiritBreak::onExit);
}

// showGain leaves the old points on display with the gain beside them. Entering again hides the
// gain and puts the current points in their place.
void CUiSpiritBreak::enter(const std::string&, const std::string&) {
    mCanBreak = true;
    setGainVisible(false);
    if (const auto held = stack())
        at("potential").setNumber(held->card.hidePoint());
}

void CUiSpiritBreak::onUpdataHeroInfo(int id, int origin) {
    mChipId = id;
    mOrigin = origin;
    mCanBreak = true;
    setGainVisible(false);
    if (const auto held = stack())
        drawStack(*held);
    drawBreakButton();
}

void CUiSpiritBreak::drawStack(const growth::SoulStack& stack) {
    // mData is filled first, since drawProgress draws from it alone. That lets showGain use
    // drawProgress when there is no record left.
    mData = {stack.hero->id, stack.card.breakOutLv(), stack.card.hidePoint(), stack.count};
    at("hero").setImage(stack.hero->image);
    drawHeroPlate(at("hero_plate"), *stack.hero, stack.card.lv());
    drawItemName(at("hero_plate.name"), *stack.chip);
    drawItemIcon(at("chip"), stack.chip->id);
    drawProgress();
}

// The bar gets 75 for 30 chips of 40, and 150 for 60 of 40, as the share is not capped here. A
// need of 0 is kept out of the division.
void CUiSpiritBreak::drawProgress() {
    at("floor").setNumber(mData.floor);
    at("potential").setNumber(mData.potential);
    at("spirit_cur_count").setNumber(mData.chips);
    // The sum is made in long long, because adding 1 to the largest int would overflow, and
    // showGain can raise the floor as far as that.
    const settings::BreakStep* next =
        settings::Item.at(mData.heroId).HideInfo.find(mData.floor + 1LL);
    at("spirit_need_count").setText(next ? std::to_string(next->needChip) : std::string(kNoNeed));
    // Past the last step there is nothing left to collect for, so the bar stays empty.
    at("spirit_bar")
        .setPercent(next && next->needChip > 0 ? 100.0 * mData.chips / next->needChip : 0);
}

// The look is only a hint: the grey button still takes taps, and onBreak then explains what is
// missing.
void CUiSpiritBreak::drawBreakButton() {
    const auto held = stack();
    drawButtonLook(at("break_button"), global::ButtonPath, global::BreakButtonImage,
                   held && sufficesWithUniversal(*held));
}

void CUiSpiritBreak::setGainVisible(bool visible) {
    at("sign").setVisible(visible);
    at("potential_add").setVisible(visible);
}

// The order of the tests matters: the later ones read the stack, so its absence comes first, and a
// hero past the last step is told so rather than that chips are short. With a need of 40 and 30
// chips held, 5 universal chips lead to a refusal and 10 to the question; with 40 held the request
// goes out at once.
void CUiSpiritBreak::onBreak() {
    const auto held = stack();
    if (!held) {
        explainRefusal("英魂数量不足导致不存在,返回英雄界面？",
                       "英魂数量不足导致不存在,返回英魂界面？");
    } else if (!held->need) {
        explainRefusal("突破超出层次限制,返回英雄界面？", "突破超出层次限制,返回英魂界面？");
    } else if (!sufficesWithUniversal(*held)) {
        explainRefusal("突破碎片数不够,返回英雄界面？", "突破碎片数不够,返回英魂界面？");
    } else if (held->suffices()) {
        sendBreak();
    } else {
        message::show("", "突破碎片数不够,是否用万能碎片代替？", "yes+no", this,
                      [this](const std::string& answer) {
                          if (answer == "yes")
                              sendBreak();
                          else
                              layout_mgr::switchState("spirit_list");
                      });
    }
}

// An origin that is a quality counts as the soul list here, so the player lands there and not
// among the universal chips. The callback keeps its own copy of the choice, so text and
// destination agree.
void CUiSpiritBreak::explainRefusal(std::string_view toHeroes, std::string_view toSouls) {
    const bool fromHeroes = mOrigin == kFromHeroList;
    message::show("", fromHeroes ? toHeroes : toSouls, "yes", this,
                  [fromHeroes](const std::string&) {
                      layout_mgr::switchState(fromHeroes ? "hero_list" : "spirit_list");
                  });
}

void CUiSpiritBreak::sendBreak() {
    // Looked up again because the question may have stood open for a while, and the stack can have
    // left the bag before the answer.
    const auto held = stack();
    if (!mCanBreak || !held)
        return;
    // Lowered before the request goes out; showGain or the callback held by the lock raises it
    // again.
    mCanBreak = false;
    mRequest.engage([this] { mCanBreak = true; });
    // The request names the hero card by its slot, not the chip stack by its key.
    network_mgr::send("HidePointAdvance", Value::table({{"idx", held->card.slotIndex()}}));
}

void CUiSpiritBreak::onBreakHeroRet(const Value& reply) {
    mRequest.release();
    // The hero comes from mData, since the break may have used up the stack. The reply is copied
    // into the callback, which runs after this method's reference to it may have ended.
    if (const settings::ItemRow* hero = settings::Item.find(mData.heroId))
        mGlow.play(hero->image, [this, reply] { showGain(reply); });
}

void CUiSpiritBreak::showGain(const Value& reply) {
    mCanBreak = true;
    // Kept before drawStack overwrites mData. Both branches below write the points, so the old
    // value is put back after them: 120 with a gain of 15 beside it, not 135.
    const int oldPotential = mData.potential;
    if (const auto held = stack()) {
        drawStack(*held);
    } else {
        // Without a record the result is worked out from the last drawing: one floor up, and the
        // cost taken off. The cost is held between 0 and the chips shown, so 40 off 30 leaves 0
        // and a negative cost takes nothing; the inner max keeps the upper bound of clamp from
        // falling below the lower.
        mData.floor = addSat(mData.floor, 1);
        mData.chips -= std::clamp(reply["costSouls"].asInt(), 0, std::max(mData.chips, 0));
        drawProgress();
    }
    at("potential").setNumber(oldPotential);
    at("potential_add").setNumber(reply["growPoints"].asInt());
    setGainVisible(true);
    drawBreakButton();
}

// An origin that matches neither constant is the number CUiSpiritAllPowerful::onBreak made from
// its quality, so the cast gives that quality back.
void CUiSpiritBreak::onExit() {
    if (!mCanBreak)
        return;
    if (mOrigin == kFromHeroList)
        layout_mgr::switchState("hero_list");
    else if (mOrigin == kFromSpiritList)
        layout_mgr::switchState("spirit_list");
    else
        openUniversalChips(static_cast<Quality>(mOrigin));
}

// A stack whose hero is not owned counts as none too, so callers can read the card without a test
// of their own.
std::optional<growth::SoulStack> CUiSpiritBreak::stack() const {
    const ItemView record = bag(ItemType::Chip).at(mChipId);
    if (!record)
        return std::nullopt;
    const growth::SoulStack held(bags(), record);
    return held.isOwned() ? std::optional(held) : std::nullopt;
}

void openBreakThrough(int chipKey, int origin) {
    layout_mgr::switchState("spirit_break");
    layout_mgr::get<CUiSpiritBreak>().onUpdataHeroInfo(chipKey, origin);
}

} // namespace qz
