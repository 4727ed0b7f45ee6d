/*
 * Draws rows of chip stacks, and carries a recruit from the request to the bag. request remembers
 * the row and the chip's type, raises the cover and asks the server; onChipToCardRet then flies a
 * portrait from that row to the centre, and onMoveToBag sends it on to the bag button and calls
 * onDone. Portrait and effect hang in a layer of the scene, which the Recruiter adds and removes,
 * and not in the screen.
 */
#include "screens/heroes/soul_rows.h"

#include "core/format.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "interface/common_fun_display.h"
#include "interface/inner_popup.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/scene.h"
#include "interface/sound.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "screens/shell/ui_main.h"

namespace qz {
namespace {

using namespace engine;

constexpr Vec2 kCentre{320, 480};
constexpr double kRowScale = 0.3;
constexpr double kBagScale = 0.2;
constexpr double kToCentreTime = 0.5;
// Counted from the start of the flight: the portrait arrives at 0.5 s, rests for 0.8 s, and
// reaches the bag at 1.3 + 0.35 = 1.65 s.
constexpr double kLeaveCentreAt = 1.3;
constexpr double kToBagTime = 0.35;

int starsOf(const growth::SoulStack& stack) {
    if (stack.hero)
        return stack.hero->star;
    // Without a hero the stars hang on the chip's cardId: -1 gives 6, -2 gives 3, and other values
    // give none.
    const int cardId = stack.chip->cardId;
    return cardId == -1 ? 6 : cardId == -2 ? 3 : 0;
}

} // namespace

void drawSoulRow(Widget& row, const growth::SoulStack& stack, int universal) {
    const settings::ItemRow& chip = *stack.chip;
    const global::Paths& frames = stack.hero ? global::qualityPathSmall : global::qualityPath;
    row.at("image").setImage(chip.icon);
    row.at("out_line").setImage(frames[chip.quality]);
    row.at("spirit.icon").setVisible(!stack.isUniversal());
    row.at("elemnt").setVisible(!stack.isUniversal());
    if (stack.hero)
        row.at("elemnt").setImage(global::heroElementSmall[stack.hero->elemnt]);
    drawItemName(row.at("name"), chip);
    drawStars(row, starsOf(stack));
    row.at("count_cur").setNumber(stack.count);

    const int floor = stack.card.breakOutLv();
    row.at("break_lv").setText(floor > 0 ? format("突破%d层", floor) : "");
    // At most one of the two buttons shows: with enough chips, owning the hero decides between
    // them; with too few, both stay hidden.
    row.at("call").setVisible(stack.suffices(universal) && !stack.isOwned());
    row.at("break").setVisible(stack.suffices(universal) && stack.isOwned());
    row.at("break_image").setImage(global::BreakButtonImage.Normal);
}

Recruiter::Recruiter(const Widget& screen, int effectLayer, std::function<void()> onDone)
    : mGetMessage(screen.at("get_message")), mOnDone(std::move(onDone)),
      mLayer(scene::instance().adopt(make<Node>(), InnerPopup::kOverBars + effectLayer)),
      mAnim(mLayer->adopt(common_fun::getFlashAnim("images/effect/zhaomu/zhaomu.sam", false),
                          zorder::EffectLayer0)) {
    mAnim->setPosition(kCentre);
    hideCover();
}

Recruiter::~Recruiter() {
    // The scene holds the layer, so it would outlast the screen, while the portrait's actions call
    // back into this object.
    mLayer.remove();
}

void Recruiter::request(Widget& row, const ItemView& stack) {
    // An answer may have taken the stack from the bag since its row was drawn.
    if (!stack)
        return;
    mSlot = row;
    mCallheroType = stack.typeId();
    // A refusal leaves the cover up until the list is filled again.
    mGetMessage.setVisible(true);
    network_mgr::send("CS_ChipToCard", Value::table({{"idx", stack.slotIndex()}}));
}

void Recruiter::onChipToCardRet() {
    // The slot is empty before the first request and again after drop, so an answer that comes
    // after a drop starts no flight.
    if (!mSlot)
        return;
    mAnim->play(common_fun::kEffectSection, Animation::Playback::Once);

    // Two lookups: the chip's row names the card, and the card's row has the portrait.
    const settings::ItemRow& hero = settings::Item.at(settings::Item.at(mCallheroType).cardId);
    mCallHero.remove();
    mCallHero = mLayer->adopt(make<Sprite>(hero.image), zorder::EffectLayer0);
    mCallHero->setName("recruit");
    mCallHero->setScale(kRowScale);
    mCallHero->setOpacity(0);
    // The portrait is a child of the layer and not of the row, hence the world position.
    mCallHero->setPosition(mSlot->at("spirit").worldPosition());
    mCallHero->run(
        parallel(moveTo(kToCentreTime, kCentre), scaleTo(kToCentreTime, 1), fadeIn(kToCentreTime)));
    sound::playEffect(global::SoundEffect.call);
    // No timer: a return to the login ends those, and would leave the portrait over its screen.
    mCallHero->run(sequence(delay(kLeaveCentreAt), call([this] { onMoveToBag(); })));
}

void Recruiter::onMoveToBag() {
    const Vec2 bagButton = layout_mgr::get<CUiMain>().bagPosition();
    const Action flight = parallel(moveTo(kToBagTime, bagButton), scaleTo(kToBagTime, kBagScale),
                                   fadeOut(kToBagTime));
    // onDone runs before removeSelf, when the portrait has already faded out.
    mCallHero->run(sequence(flight, call(mOnDone), removeSelf()));
}

void Recruiter::hideCover() {
    mGetMessage.setVisible(false);
}

void Recruiter::drop() {
    mCallHero.remove();
    mAnim->stop();
    mSlot = {};
    hideCover();
}

} // namespace qz
