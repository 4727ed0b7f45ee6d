/*
 * Strengthens one bag piece by sending forge requests and redrawing it with old and new values
 * after each reply. A press takes the lock mCanStrengh, the request goes out, the reply starts the
 * glow, and the end of the glow either reopens the buttons or, in the one-key mode, raises
 * mContinue, which process() turns into the next request. enter() forgets the card, so
 * onSetEquipStrenghShow has to come after it for closing to lead back to the hero.
 */
#include "screens/items/ui_equip_strengh.h"

#include <cmath>

#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"
#include "interface/sound.h"
#include "network/network_mgr.h"
#include "screens/heroes/ui_hero_info.h"
#include "screens/items/bag_list.h"
#include "screens/items/item_popups.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

using common_fun::kEffectSection;
using smithy::addEffect;

const layout_mgr::ScreenClass<CUiEquipStrengh> kScreenClass("ui_equip_strengh.CUiEquipStrengh");

constexpr engine::Vec2 kGainPosition{178, 72};
// Also paces the one-key mode, whose next request waits for the glow to end.
constexpr double kGlowSeconds = 0.375;

} // namespace

// mStrenghAnim is placed at mStrenghBack.home(), so mStrenghBack has to stay declared before it in
// the class: members are initialised in declaration order.
CUiEquipStrengh::CUiEquipStrengh(const std::string& layout)
    : CWidget(layout), mStrenghBack(at("equip")),
      mGlow(at("equip_image"), &at("out_line"), &at("equip")),
      mStrenghAnim(addEffect(at("Panel"), "images/effect/qianghuaguang/qianghuaguang.sam",
                             mStrenghBack.home())),
      mBigAnim(addEffect(at("message"), "images/effect/datisheng/datisheng.sam", kGainPosition)),
      mSmallAnim(addEffect(at("message"), "images/effect/tisheng/tisheng.sam", kGainPosition)) {
    onTap("close", &CUiEquipStrengh::onExit);
    onTap("strengh", &CUiEquipStrengh::onStrengh);
    onTap("one_strengh", &CUiEquipStrengh::onOneStrengh);
    onTap("stop", &CUiEquipStrengh::onStop);
}

void CUiEquipStrengh::enter(const std::string&, const std::string&) {
    mCardId = 0;
    showGain(false);
    unlock();
    drawPiece(false);
}

void CUiEquipStrengh::leave(const std::string&, const std::string&) {
    // Drops a due request too, and a glow that ends later will not raise another.
    setOneKey(false);
}

void CUiEquipStrengh::process(double) {
    // Reads and clears the flag in one step, so each raise leads to one request at most, however
    // often process() runs.
    if (!std::exchange(mContinue, false))
        return;
    mStrenghBack.freeze();
    // Asked again before each round, because the level just gained may have changed what the next
    // one needs.
    if (smithy::canForge(piece()))
        send();
    else
        onStop();
}

void CUiEquipStrengh::onSetEquipStrenghShow(int id, int cardId, std::string lastState) {
    mEquipStrenghId = id;
    mCardId = cardId;
    mLastState = std::move(lastState);
    drawPiece(false);
}

// A comparison starts from what the last draw left in mShown. If that was forge 4 and the reply
// brings 6, the labels read 4 and 6, and the next comparison starts from 6.
void CUiEquipStrengh::drawPiece(bool compare) {
    mStrenghBack.hover();
    const ItemView shown = piece();
    const settings::ItemRow* kind = settings::Item.find(shown.typeId());
    if (!kind)
        return;
    smithy::drawKind(at("equip_image"), at("out_line"), at("name"), *kind);
    drawForge(at("forge"), shown.forge());
    at("attack").setText(wideAttrLabel(kind->equipPoint));

    const Values now{shown.forge(), shown.attr(), shown.speed()};
    drawValues(compare ? mShown : now, now);
    mShown = now;

    const std::optional<int> cost = equipment::forgeCost(shown);
    // At the top level there is no next cost, and the label keeps what it had.
    if (cost)
        at("money_count").setNumber(*cost);
    const bool possible = smithy::canForge(shown);
    drawButtonLook(at("strengh"), global::PurpleButtonPath, global::StrenghButtonImage, possible);
    drawButtonLook(at("one_strengh"), global::ButtonPath, global::OneStrenghButtonImage, possible);

    mGlow.copyPictures();
}

// Attribute and speed are rounded up for display: 12.1 to 12.9 reads 13 on both sides, although
// the value has grown.
void CUiEquipStrengh::drawValues(const Values& old, const Values& now) {
    at("grade_s_old").setNumber(old.forge);
    at("grade_s_new").setNumber(now.forge);
    at("attack_s_old").setNumber(std::ceil(old.attr));
    at("attack_s_new").setNumber(std::ceil(now.attr));
    at("speed_s_old").setNumber(std::ceil(old.speed));
    at("speed_s_new").setNumber(std::ceil(now.speed));
}

// A gain of 3 levels shows the big animation with count_3.png as its digit; a gain of 1 shows the
// small one, which has no digit to replace.
void CUiEquipStrengh::playGain(int levels) {
    const bool big = levels > 1;
    mBigAnim.setVisible(big);
    mSmallAnim.setVisible(!big);
    if (big)
        mBigAnim.replaceImage("images/effect/datisheng/datisheng_26x26.png",
                              format("loadui/widgets/count_%d.png", levels));
    (big ? mBigAnim : mSmallAnim).play(kEffectSection);
}

void CUiEquipStrengh::showGain(bool shown) {
    for (const char* name : {"message", "arrow_1", "arrow_2", "arrow_3"})
        at(name).setVisible(shown);
}

// Turning the mode on also makes a request due, so the first one leaves from process(); turning it
// off cancels one that is due.
void CUiEquipStrengh::setOneKey(bool on) {
    mUseOneStrengh = on;
    mContinue = on;
    at("stop").setVisible(on);
    at("one_strengh").setVisible(!on);
}

void CUiEquipStrengh::onStrengh() {
    if (beginPress())
        send();
}

void CUiEquipStrengh::onOneStrengh() {
    if (beginPress())
        setOneKey(true);
}

bool CUiEquipStrengh::beginPress() {
    mStrenghBack.freeze();
    // The gate comes first: if it refuses, the exchange is not reached and the buttons stay open.
    // While a round is running the exchange yields false, so a second press starts nothing.
    return smithy::passesForgeGate(piece()) && std::exchange(mCanStrengh, false);
}

void CUiEquipStrengh::send() {
    mRequest.engage([this] { onStop(); });
    network_mgr::send("EquipForge", Value::table({{"idx", mEquipStrenghId}}));
}

// The request lock is released before anything else, so the early return for a vanished piece
// leaves nothing pending. Otherwise mCanStrengh stays false until onGlowEnd.
void CUiEquipStrengh::onEquipStrenghRet(const Value& msgData) {
    mRequest.release();
    if (!piece()) {
        unlock();
        return;
    }
    drawPiece(true);
    showGain(true);
    playGain(msgData["lv"].asInt());
    mStrenghAnim.play(kEffectSection);
    mGlow.play(engine::blink(kGlowSeconds, 1), [this] { onGlowEnd(); });
    sound::playEffect(global::SoundEffect.equip_strengh);
}

void CUiEquipStrengh::onGlowEnd() {
    if (mUseOneStrengh)
        mContinue = true;
    else
        mCanStrengh = true;
}

// Drawing without comparison puts the present values on both sides.
void CUiEquipStrengh::onStop() {
    unlock();
    drawPiece(false);
}

void CUiEquipStrengh::unlock() {
    mCanStrengh = true;
    setOneKey(false);
}

// Without a card the way out is the equipment list. With one it is the hero's detail, and a return
// tag other than "lineup" becomes "bag_hero".
void CUiEquipStrengh::onExit() {
    unlock();
    if (mCardId == 0) {
        layout_mgr::switchState("equip_list");
        return;
    }
    hero_info::openOwnCard(mCardId, bag(ItemType::Card).at(mCardId).isFit(),
                           mLastState == "lineup" ? "lineup" : "bag_hero");
}

// Looked up anew on each call, so a draw after a reply shows what the bag holds by then.
ItemView CUiEquipStrengh::piece() const {
    return bag(ItemType::Equip).at(mEquipStrenghId);
}

} // namespace qz
