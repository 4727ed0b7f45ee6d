/*
 * Makes equipment from a blueprint chosen in the tools list, either with all its materials or by
 * paying for what is short. The chosen row gives the blueprint, and the blueprint gives a quote,
 * from which the product, the materials and the buttons are drawn. Sending a request locks the
 * screen through `mCanMake`. A successful reply starts a chain of timers: the materials are
 * devoured while the product shakes, the product lights up, the detail panel opens, and on its
 * closing the piece flies to the bag. `stopResult` can break the chain at any link, so whatever a
 * new link starts must be undone there.
 */
#include "screens/items/ui_equip_make.h"

#include "base/tick_mgr.h"
#include "engine/sprite.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "interface/sound.h"
#include "network/network_mgr.h"
#include "rules/common_fun.h"
#include "screens/items/bag_list.h"
#include "screens/items/ui_tools_list.h"
#include "screens/shell/ui_main.h"
#include "settings/growth_tables.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

using namespace engine;

const layout_mgr::ScreenClass<CUiEquipMake> kScreenClass("ui_equip_make.CUiEquipMake");

/// Where the devour animation gathers its light, from its origin.
constexpr Vec2 kDevourFocus{-110, 70};
constexpr double kDevourSeconds = 0.35;
constexpr double kShakeSeconds = 0.85;
constexpr double kGlowSeconds = 0.3;
// Counted from the end of the glow, so the panel opens about 0.85 + 0.3 + 1.5 = 2.65 seconds after
// the reply.
constexpr double kPanelDelay = 1.5;
constexpr double kFlightSeconds = 1;
constexpr double kLandedSeconds = 0.35;
constexpr double kVanishingScale = 0.2;

const Numbered<std::string_view> kPanelAttrLabels{"攻   击:", "防   御:", "血   量:"};

int baseSpeed(const settings::ItemRow& kind) {
    return common_fun::getEquipSpeed(kind.limitLv, 0, kind.speedRate);
}

} // namespace

// The effect stands at the piece's home minus its focus, that is 110 to the right and 70 down,
// which brings the point where its light gathers onto the piece.
CUiEquipMake::CUiEquipMake(const std::string& layout)
    : CWidget(layout), mSheet(*this), mGlow(at("equip.image")),
      mAnimBeEat(smithy::addEffect(root(), "images/effect/jinengshengji_1/jinengshengji_1.sam",
                                   mSheet.piece().home() - kDevourFocus)),
      mEquipInfor(*this, "equip_make_panel_ciew", [this] { onEquipInfoClose(); }) {
    onTap("gold", &CUiEquipMake::onGoldMake);
    onTap("money", &CUiEquipMake::onMoneyMake);
    onTap("title_bar.close", &CUiEquipMake::onMakeExit);
    for (std::size_t place = 0; place < mSheet.materials().size(); ++place)
        onTap(mSheet.materials()[place], &CUiEquipMake::onSource, place);
}

void CUiEquipMake::enter(const std::string&, const std::string&) {
    // A row kept from before is drawn afresh, since the bag may have changed. It is passed by
    // value, so the reset inside the call does not wipe it. Either branch resets, which also
    // unlocks the screen.
    if (const ItemView shown = blueprint(); shown && settings::MakeEquip.contains(shown.typeId()))
        onUpdataEuqipUpGradeInfo(*mMakeId);
    else
        onReSet();
}

void CUiEquipMake::leave(const std::string&, const std::string&) {
    // The chosen row is kept, so that `enter` can show the same blueprint again.
    stopResult();
}

void CUiEquipMake::onReSet() {
    stopResult();
    mMakeId.reset();
    mQuote = {};
    mCanMake = true;
}

void CUiEquipMake::stopResult() {
    // Timers go first, so that none can start a later link after the rest is cleared.
    tick_mgr::unregister(this);
    mGlow.stop();
    mEquipMakeNode.remove();
    mEquipInfor.hide();
    // onEquipInfoClose hides this box inside the panel; without this the next result would open an
    // empty panel.
    mEquipInfor.at("equip").setVisible(true);
}

void CUiEquipMake::onUpdataEuqipUpGradeInfo(int row) {
    // The reset clears the chosen row, so the row is set after it, and the quote is made last
    // because `blueprint` reads that row.
    onReSet();
    mMakeId = row;
    mQuote = equipment::quoteMake(bags(), blueprint().typeId());
    mSheet.piece().hover();
    drawProduct();
    mSheet.onAddEuqipMaterial(mQuote);
    drawButtons();
}

void CUiEquipMake::drawProduct() {
    const settings::ItemRow* product = settings::Item.find(mQuote.productId);
    if (!product) {
        mSheet.hidePiece();
        return;
    }
    mSheet.drawPiece(*product, product->attr, baseSpeed(*product), 0);
    // The copies take the icon just drawn, so this has to follow drawPiece.
    mGlow.copyPictures();
}

void CUiEquipMake::drawButtons() {
    // At most one button is lit: this one needs a shortage that the player can pay for, the other
    // needs a product and no shortage.
    drawButtonLook(at("gold"), global::equipUpGradeButton, global::equipRmbMakeButtonImage,
                   mQuote.isShort() && player().rmb() >= mQuote.rmb);
    drawButtonLook(at("money"), global::equipUpGradeButton, global::equipCommonMakeButtonImage,
                   mQuote.productId > 0 && !mQuote.isShort());
}

void CUiEquipMake::onSource(std::size_t place) {
    const settings::ItemRow* kind = smithy::materialKind(mQuote, place);
    // Only materials that are not equipment tell their source.
    if (kind && kind->itemClass != ItemType::Equip)
        smithy::showSource(*kind);
}

void CUiEquipMake::onGoldMake() {
    if (!mCanMake || !canAffordRmb(mQuote.rmb, "星元不足 %d ,是否前往充值吗?") ||
        !passesProductGate())
        return;
    // Paying is refused when nothing is short. Otherwise the request waits until the player
    // confirms the price.
    if (mQuote.isShort())
        prompt::equipMakePrompt("是否愿意花费星元制作!", mQuote.rmb, this,
                                {.enter = [this] { onEquipMakeWindowEnter(); }});
    else
        prompt::show("装备材料充足,可以直接选择普通制作!");
}

void CUiEquipMake::onEquipMakeWindowEnter() {
    send(MakeEquipType::Rmb);
}

void CUiEquipMake::onMoneyMake() {
    if (!mCanMake)
        return;
    if (mQuote.isShort())
        prompt::show("没有基础装备或材料,不能制作!");
    else if (passesProductGate())
        send(MakeEquipType::Normal);
}

bool CUiEquipMake::passesProductGate() const {
    if (mQuote.productId <= 0)
        prompt::show("没配置目标装备,不能制作!");
    return mQuote.productId > 0;
}

void CUiEquipMake::send(MakeEquipType type) {
    mCanMake = false;
    // Remembered for the result panel, since the product's forge level depends on how it was made.
    mMakeType = type;
    mRequest.engage([this] { mCanMake = true; });
    network_mgr::send("CS_MakeEquip",
                      Value::table({{"idx", blueprint().slotIndex()}, {"type", type}}));
}

void CUiEquipMake::onMakeExit() {
    // The lock lasts from the request until a refusal or the next reset, so the screen cannot be
    // closed here while the result is playing either.
    if (!mCanMake)
        return;
    mMakeId.reset();
    layout_mgr::switchState("tools_list");
}

void CUiEquipMake::onEquipMakeRet(const Value& reply) {
    mRequest.release();
    // A refusal, whose code the network client has shown, frees the screen.
    if (!smithy::isCompleted(reply))
        mCanMake = true;
    if (!smithy::isCompleted(reply) || mQuote.productId <= 0)
        return;
    mAnimBeEat.play(common_fun::kEffectSection);
    devourMaterials();
    // Each shake takes 0.1 second and comes back to where it began.
    mSheet.piece().repeat(sequence(moveBy(0.05, {10, 5}), moveBy(0.05, {-10, -5})));
    sound::playEffect(global::SoundEffect.upgrade);
    tick_mgr::after(kShakeSeconds, this, &CUiEquipMake::lightProduct);
}

void CUiEquipMake::devourMaterials() {
    const Action whirl =
        parallel(rotateBy(kDevourSeconds, -360), scaleTo(kDevourSeconds, kVanishingScale));
    for (Widget* material : mSheet.materials()) {
        material->at("ImageView").setVisible(false);
        // The turn ends at a full circle and the scale is put back before hiding, so the picture
        // is left whole but invisible until drawMaterial shows it.
        material->at("back_image").run(sequence(whirl, scaleTo(0, 1), hide()));
    }
}

void CUiEquipMake::lightProduct() {
    // The timer can end in the middle of a shake, with the piece off its place.
    mSheet.piece().goHome();
    mGlow.play(blink(kGlowSeconds, 1), [this] {
        tick_mgr::after(kPanelDelay, this, &CUiEquipMake::onUpdataEquipInforPanel);
    });
}

void CUiEquipMake::onUpdataEquipInforPanel() {
    const settings::ItemRow& product = settings::Item.at(mQuote.productId);
    mEquipInfor.show({.typeId = product.id,
                      .attr = static_cast<double>(product.attr),
                      .speed = static_cast<double>(baseSpeed(product)),
                      .forge = equipment::madeForge(mQuote, mMakeType)});
    // Has to follow `show`, which writes its own, wider label into the same widget.
    mEquipInfor.at("attack").setText(kPanelAttrLabels[product.equipPoint]);
    sound::playEffect(global::SoundEffect.succeed);
}

/// The panel's buttons close its box only: the panel stays, over the menu bar, to carry the piece
/// to the bag.
void CUiEquipMake::onEquipInfoClose() {
    // The blueprint is done with, so `enter` will not bring it back. The quote is kept, as the
    // product is still read from it below.
    mMakeId.reset();
    // The popup hid itself just before this callback, so it has to be opened again.
    mEquipInfor.open();
    Widget& box = mEquipInfor.at("equip");
    box.setVisible(false);

    Widget& panel = mEquipInfor.root();
    const settings::ItemRow& product = settings::Item.at(mQuote.productId);
    auto& picture = panel.add<Sprite>(product.icon);
    // The frame is a child of the icon, so the two shrink, turn and fly as one.
    picture.add<Sprite>(global::EquipqualityPath[product.quality])
        .setPosition(picture.size().centre());
    picture.setZ(box.z());
    // The box's back and the bag belong to other parents, so their world positions are converted
    // to the panel's own coordinates.
    picture.setPosition(panel.toLocal(mEquipInfor.at("equip_back").worldBounds().centre()));
    mEquipMakeNode.remove();
    // Kept so that `stopResult` can remove the picture in mid-flight.
    mEquipMakeNode = picture;

    const Vec2 bag = panel.toLocal(layout_mgr::get<CUiMain>().bagPosition());
    const Action flight = parallel(scaleTo(kFlightSeconds, kVanishingScale),
                                   rotateBy(kFlightSeconds, 720), moveTo(kFlightSeconds, bag));
    // The list opens 1.35 seconds after the panel is closed: 1 for the flight and 0.35 of rest.
    picture.run(sequence(flight, hide(), delay(kLandedSeconds),
                         call([] { layout_mgr::switchState("tools_list"); })));
}

ItemView CUiEquipMake::blueprint() const {
    // Gives an empty view when no row is chosen. The row is looked up in the tools list on each
    // call, so the answer follows that list's present order.
    return mMakeId ? layout_mgr::get<CUiToolsList>().itemAt(*mMakeId) : ItemView();
}

} // namespace qz
