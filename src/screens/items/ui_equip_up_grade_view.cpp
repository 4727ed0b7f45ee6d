/*
 * Previews an upgrade, sends it and plays the result in timed steps; the two derived screens add
 * their confirm button, the caption and, for one, a price. onReSet opens the lock,
 * onUpdataUpGradeViewInfo fills both sides, and send() closes the lock until a refusal or the next
 * reset. On success the animation, the glow and the panel follow one another through tick_mgr. The
 * panel is computed from the target kind and the forge level saved at the preview, so it does not
 * read the bag again.
 */
#include "screens/items/ui_equip_up_grade_view.h"

#include <cmath>

#include "base/tick_mgr.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/sound.h"
#include "network/network_mgr.h"
#include "rules/common_fun.h"
#include "rules/heroes.h"
#include "screens/items/bag_list.h"
#include "screens/items/ui_equip_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiEquipUpGradeViewCommon>
    kCommonClass("ui_equip_up_grade_view_common.CUiEquipUpGradeViewCommon");
const layout_mgr::ScreenClass<CUiEquipUpGradeViewRmb>
    kRmbClass("ui_equip_up_grade_view_rmb.CUiEquipUpGradeViewRmb");

// Added up, the panel follows the reply after about 1 + 0.25 + 0.25 + 1 = 2.5 seconds.
constexpr double kGlowDelay = 1;
constexpr double kGlowFadeSeconds = 0.25;
constexpr double kGlowStaySeconds = 0.25;
constexpr double kPanelDelay = 1;

const Numbered<std::string_view> kRmbAttrLabels{"攻    击：", "防    御：", "血    量："};

void returnToList() {
    layout_mgr::switchState("equip_list");
}

} // namespace

// mUpGradeAnim is placed at mStrenghBack.home(), so mStrenghBack has to be declared earlier. The
// popup gets returnToList itself and not onExit, which would refuse to leave after a success.
CUiEquipUpGradeView::CUiEquipUpGradeView(const std::string& layout)
    : CWidget(layout), mBeStrenghBack(at("equip_before")), mStrenghBack(at("equip_end")),
      mGlow(at("equip_end_image"), &at("equip_end_out_line"), &at("equip_end")),
      mUpGradeAnim(smithy::addEffect(at("up_grade_panel"),
                                     "images/effect/xingyuanshengji_01/xingyuanshengji_01.sam",
                                     mStrenghBack.home())),
      mEquipInfor(*this, "euqip_up_grade_view_panel", returnToList) {
    onTap("title_bar.close", &CUiEquipUpGradeView::onExit);
    onTap("cancle", &CUiEquipUpGradeView::onExit);
}

// Cancels the steps still waiting, which would otherwise go on after the screen has been left.
void CUiEquipUpGradeView::leave(const std::string&, const std::string&) {
    stopResult();
}

// Undoes what a played result leaves behind: the hidden left piece, the frozen right one and the
// closed lock.
void CUiEquipUpGradeView::onReSet() {
    stopResult();
    mBeStrenghBack.sway(1);
    mStrenghBack.sway(-1);
    mBeStrenghBack.control().setVisible(true);
    mCanUpGrade = true;
}

void CUiEquipUpGradeView::stopResult() {
    tick_mgr::unregister(this);
    mGlow.stop();
    mEquipInfor.hide();
}

void CUiEquipUpGradeView::onUpdataUpGradeViewInfo(int row, int targetId) {
    mUpGradeId = row;
    mEquipUpGradeToTypeId = targetId;
    drawPreview();
}

// mForge has to be saved before the right side is drawn, because factsAfter reads it. With an
// unknown target only the left side is drawn.
void CUiEquipUpGradeView::drawPreview() {
    const ItemView before = piece();
    if (!before)
        return;
    mForge = before.forge();
    drawBefore(before);
    if (const settings::ItemRow* target = settings::Item.find(mEquipUpGradeToTypeId))
        onEquipUpGradeEndData(*target);
}

void CUiEquipUpGradeView::drawBefore(const ItemView& piece) {
    const settings::ItemRow& kind = rowOf(piece);
    smithy::drawKind(at("equip_before_image"), at("equip_before_out_line"),
                     at("up_grade_before_name"), kind);
    drawForge(at("equip_before_forge"), piece.forge());
    at("attr").setImage(global::equipUpGradeAttrImage[kind.equipPoint]);
    at("attr_before").setNumber(piece.attr());
    at("lv_before").setNumber(kind.limitLv);
    at("strengh_lv_before").setNumber(piece.forge());
    at("speed_before").setNumber(std::ceil(piece.speed()));
}

// Uses the same factsAfter as the result's panel, so preview and result show the same figures.
void CUiEquipUpGradeView::onEquipUpGradeEndData(const settings::ItemRow& target) {
    const EquipPopup::Facts after = factsAfter(target);
    smithy::drawKind(at("equip_end_image"), at("equip_end_out_line"), at("up_grade_end_name"),
                     target);
    drawForge(at("equip_end_forge"), after.forge);
    at("attr_end").setNumber(after.attr);
    at("lv_end").setNumber(target.limitLv);
    at("strengh_lv_end").setNumber(after.forge);
    at("speed_end").setNumber(after.speed.value_or(0));
    mGlow.copyPictures();
}

void CUiEquipUpGradeView::send(LvUpEquipType type) {
    // A second tap while the first request is out ends here. The callback given to mRequest opens
    // the lock again.
    if (!std::exchange(mCanUpGrade, false))
        return;
    mRequest.engage([this] { mCanUpGrade = true; });
    network_mgr::send("CS_LvUpEquip", Value::table({{"idx", piece().slotIndex()}, {"type", type}}));
}

// Closing does nothing while a request is out or its result is playing.
void CUiEquipUpGradeView::onExit() const {
    if (mCanUpGrade)
        returnToList();
}

void CUiEquipUpGradeView::onUpGradeSeverRet(const Value& reply) {
    // Released for a refusal as well as for a success. The target is checked here because
    // onUpGradeMessage looks it up with at() after the delays.
    mRequest.release();
    // A refusal, whose code the network client has shown, frees the screen.
    if (!smithy::isCompleted(reply) || !settings::Item.contains(mEquipUpGradeToTypeId)) {
        mCanUpGrade = true;
        return;
    }
    mUpGradeAnim.play(common_fun::kEffectSection);
    sound::playEffect(global::SoundEffect.upgrade);
    // Registered under this object, which is how stopResult can cancel it.
    tick_mgr::after(kGlowDelay, this, &CUiEquipUpGradeView::onUpGradeBlink);
}

void CUiEquipUpGradeView::onUpGradeBlink() {
    mBeStrenghBack.control().setVisible(false);
    mStrenghBack.freeze();
    const engine::Action glow =
        sequence(engine::fadeIn(kGlowFadeSeconds), engine::delay(kGlowStaySeconds));
    // The panel's delay starts when the glow has ended, not together with it.
    mGlow.play(glow, [this] {
        tick_mgr::after(kPanelDelay, this, &CUiEquipUpGradeView::onUpGradeMessage);
    });
}

void CUiEquipUpGradeView::onUpGradeMessage() {
    const settings::ItemRow& target = settings::Item.at(mEquipUpGradeToTypeId);
    mEquipInfor.show(factsAfter(target));
    // Set after show(), so that this screen's own caption is the one that stays.
    mEquipInfor.at("attack").setText(attrLabel(target.equipPoint));
    sound::playEffect(global::SoundEffect.succeed);
}

// The forge level carries over: a piece at forge 5 is computed at forge 5 in the new kind.
EquipPopup::Facts CUiEquipUpGradeView::factsAfter(const settings::ItemRow& target) const {
    const double attr = equipment::attrAt(target, mForge);
    const double speed = common_fun::getEquipSpeed(target.limitLv, mForge, target.speedRate);
    return {.typeId = target.id, .attr = attr, .speed = speed, .forge = mForge};
}

// A list row is remembered, not a bag slot, and the equipment list resolves it at each call.
ItemView CUiEquipUpGradeView::piece() const {
    return mUpGradeId ? layout_mgr::get<CUiEquipList>().itemAt(*mUpGradeId) : ItemView();
}

CUiEquipUpGradeViewCommon::CUiEquipUpGradeViewCommon(const std::string& layout)
    : CUiEquipUpGradeView(layout) {
    onTap("enter_up_grade", [this] { send(LvUpEquipType::Normal); });
}

// Redraws the remembered step, so the figures are current even when no new row is passed in.
void CUiEquipUpGradeViewCommon::enter(const std::string&, const std::string&) {
    onReSet();
    drawPreview();
}

std::string_view CUiEquipUpGradeViewCommon::attrLabel(EquipPoint point) const {
    return shortAttrLabel(point);
}

CUiEquipUpGradeViewRmb::CUiEquipUpGradeViewRmb(const std::string& layout)
    : CUiEquipUpGradeView(layout) {
    onTap("enter_upgrade", &CUiEquipUpGradeViewRmb::onGoldUpGrade);
}

// Only resets: the preview arrives together with its price through onUpdataUpGradeViewInfo.
void CUiEquipUpGradeViewRmb::enter(const std::string&, const std::string&) {
    onReSet();
}

// This overload hides the two-argument one of the base, so callers that hold this type have to
// give a price.
void CUiEquipUpGradeViewRmb::onUpdataUpGradeViewInfo(int row, int targetId, int price) {
    CUiEquipUpGradeView::onUpdataUpGradeViewInfo(row, targetId);
    mPerfectUpGradeSpend = price;
    if (settings::Item.contains(targetId))
        at("rmb_count").setNumber(price);
    // Having exactly the price is enough: at a price of 50, 50 passes and 49 does not.
    drawButtonLook(at("enter_upgrade"), global::ButtonPath, global::UpGradeButtonImage,
                   player().rmb() >= price);
}

void CUiEquipUpGradeViewRmb::onGoldUpGrade() {
    // Asked again at the press, since the button's look reflects the balance at the time of
    // drawing.
    if (canAffordRmb(mPerfectUpGradeSpend, smithy::kTopUpQuestion))
        send(LvUpEquipType::Rmb);
}

std::string_view CUiEquipUpGradeViewRmb::attrLabel(EquipPoint point) const {
    return kRmbAttrLabels[point];
}

} // namespace qz
