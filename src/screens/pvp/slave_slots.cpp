/*
 * Runs the six slave slots and the detail of the selected one. What is drawn comes from the slot
 * records, which `redraw` reads afresh and `tick` counts down; the only state kept here is the
 * selected slot, 0 for none. Taps go through `onSlot`, which selects a slave or explains how to
 * get the slot. Release, plunder and opening only send requests, and the slots are not redrawn
 * until `redraw` is called.
 */
#include "screens/pvp/slave_slots.h"

#include "core/format.h"
#include "engine/action.h"
#include "interface/common_fun_display.h"
#include "interface/countdown.h"
#include "interface/gates.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/global.h"
#include "rules/records/player.h"
#include "screens/pvp/rank_face.h"

namespace qz {
namespace {

constexpr const char* kGlow = "images/effect/fubenzhongjian_02/fubenzhongjian_02.sam";
constexpr double kGlowScale = 0.8;
constexpr double kDetailBlink = 0.1;
/// The slot that opens by level, and so cannot be bought.
constexpr int kEarnedSlot = 2;
/// On a slave the lock is smaller, and keeps clear of the face.
constexpr double kShackleScale = 0.6;
constexpr engine::Vec2 kShackleOffset{28, -28};

void drawCountdown(Widget& labels, int seconds) {
    const Countdown time(seconds);
    labels.at("hour").setText(time.hour);
    labels.at("min").setText(time.min);
    labels.at("sec").setText(time.sec);
}

void sendForSlot(std::string_view request, int slot) {
    network_mgr::send(request, Value::table({{"idx", slot}}));
}

} // namespace

SlaveSlots::SlaveSlots(CWidget& page)
    : mPage(page), mPanel(page.at("byconquer_view")), mDetail(mPanel.at("clone")) {
    // Slots count from 1 as in the layout names, the array from 0, so slot 6 has its glow at index
    // 5.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        Widget& face = part("face", slot);
        auto& glow =
            common_fun::addLoopingEffect(face, kGlow, face.size().centre(), zorder::EffectLayer0);
        glow.setScale(kGlowScale);
        mGlows.at(slot - 1) = &glow;
        page.onTap(part("push", slot), [this, slot] { onSlot(slot); });
    }
    // A tap on the panel itself closes the detail.
    page.onTap(mPanel, [this] { select(kNone); });
    page.onTap(mPanel.at("release"), [this] { onRelease(); });
    page.onTap(mPanel.at("plunder"), [this] { onPlunder(); });
}

Widget& SlaveSlots::part(std::string_view stem, int slot) const {
    return mPanel.at(format("%s_%d", stem, slot));
}

// The selection is cleared last, which also shades the faces by the current occupants.
void SlaveSlots::redraw() {
    const CaptiveView me = findCaptive(player().id());
    mPanel.at("stateinfo").setVisible(me.exists());
    mPanel.at("stateinfo.lootMoney").setNumber(me.lootMoney());
    for (int slot = 1; slot <= kSlotCount; ++slot)
        drawSlot(slot);
    select(kNone);
}

void SlaveSlots::drawSlot(int slot) {
    const SlaveSlotView slave = slaveSlots().at(slot);
    const bool occupied = slave.isOccupied();
    const Widget& face = part("face", slot);
    face.at("player_name").setText(occupied ? slave.playerName() : "");
    face.at("out_line").setVisible(!occupied);
    mGlows.at(slot - 1)->setVisible(occupied);
    part("icon", slot).setVisible(occupied);
    part("icon", slot).setImage(headImage(slave.cardId()));

    // The lock has three looks. An occupied slot wears it small and shifted, so a face at (100,
    // 200) has it at (128, 172); an open, empty slot hides it; a slot that is not open has it at
    // full size on the face. Scale and position are set in every case, as the slot may have
    // changed since the last drawing.
    Widget& lock = part("lock", slot);
    lock.setVisible(occupied || !slave.exists());
    lock.setScale(occupied ? kShackleScale : 1);
    lock.setPosition(face.position() + (occupied ? kShackleOffset : engine::Vec2{}));
}

// The detail is hidden first and comes back after 0.1 seconds, so a change of slave shows as a
// blink. Stopping the actions matters: a pending show would otherwise open the detail after the
// selection was cleared. Occupied slots other than the selected one are darkened, which with none
// selected means every occupied slot.
void SlaveSlots::select(int slot) {
    mSelected = slot;
    mDetail.stopAllActions();
    mDetail.setVisible(false);
    mPanel.at("hint").setVisible(slot == kNone);
    for (int each = 1; each <= kSlotCount; ++each)
        part("face", each)
            .at("blackimage")
            .setVisible(each != slot && slaveSlots().at(each).isOccupied());
    if (slot == kNone)
        return;
    drawTimes();
    mDetail.at("release").setImage(global::smallButtonPath.Normal);
    mDetail.run(engine::sequence(engine::delay(kDetailBlink), engine::show()));
}

// Needs a selected slot, which both callers check. As `tick` comes through here, the plunder
// button follows `canBeLooted()` while the detail is open.
void SlaveSlots::drawTimes() {
    const SlaveSlotView slave = slaveSlots().at(mSelected);
    drawCountdown(mDetail.at("slaveTime"), slave.slaveTime());
    drawCountdown(mDetail.at("lootTime"), slave.lootTime());
    Widget& plunder = mDetail.at("plunder");
    plunder.setTouchEnabled(slave.canBeLooted());
    plunder.setImage(global::smallredButtonPath.look(slave.canBeLooted()));
}

// Writes the remaining times back into the records, so they go on counting for slaves that are not
// selected. It must run once a second, since each call takes off exactly 1.
void SlaveSlots::tick() {
    for (const SlaveSlotView& slave : slaveSlots().all()) {
        if (!slave.isOccupied())
            continue;
        // A countdown that has run out, or that the server never sent, stays as it is.
        if (slave.slaveTime() > 0)
            slave.setSlaveTime(slave.slaveTime() - 1);
        if (slave.lootTime() > 0)
            slave.setLootTime(slave.lootTime() - 1);
    }
    if (mSelected != kNone)
        drawTimes();
}

void SlaveSlots::onSlot(int slot) {
    if (slot == mSelected)
        return;
    // The selection changes before any message, so tapping an empty or closed slot also closes an
    // open detail.
    const SlaveSlotView slave = slaveSlots().at(slot);
    select(slave.isOccupied() ? slot : kNone);
    if (slave.isOccupied())
        return;
    if (slave.exists())
        prompt::show("此位暂时无奴隶！快去用强大的实力征服奴隶");
    else if (slot == kEarnedSlot)
        passesLevelGate(global::Slave.SlaveSlot[slot].lv, "%d级开放，请您尽快提升等级！");
    else
        offerSlot(slot);
}

// The price is captured with the question, so the check after "yes" uses the amount the player
// saw. The request itself carries only the slot.
void SlaveSlots::offerSlot(int slot) {
    const int price = global::Slave.SlaveSlot[slot].rmb;
    message::show("该卡位尚未开启", format("是否需要花费%d星元开启", price), "yes+no", &mPage,
                  [slot, price](const std::string& token) {
                      if (token == "yes" && canAffordRmb(price, "星元不足，需要充值吗？"))
                          askToOpenSlaveSlot(slot);
                  });
}

// The request goes out before the selection is cleared, because `select` resets the slot number it
// needs.
void SlaveSlots::onRelease() {
    if (slaveSlots().at(mSelected).isOccupied())
        sendForSlot("CS_SlaveFree", mSelected);
    select(kNone);
}

// The selection stays, unlike after a release, so the detail remains open.
void SlaveSlots::onPlunder() {
    if (slaveSlots().at(mSelected).isOccupied())
        sendForSlot("CS_LootMoney", mSelected);
}

void askToOpenSlaveSlot(int slot) {
    sendForSlot("CS_OpenSlaveSlot", slot);
}

} // namespace qz
