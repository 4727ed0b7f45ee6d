/*
 * Builds each effect as a chain of engine actions and returns at once; what comes next is passed
 * in as a step and runs at the end of the chain. Effects on the panel, the background and the
 * slots run on the stage's own nodes, while banners, card copies and after-images live in the
 * skill layer. Removing the layer thus ends the second kind, and the first needs Stage::stop.
 */
#include "screens/battle/playback/system_effects.h"

#include "platform/random.h"
#include "screens/battle/playback/card_effects.h"

namespace qz::ui_combat {
namespace {

using namespace engine;

constexpr const char* kPrologueEffect = "images/effect/fighting2/fighting2.sam";
constexpr Vec2 kZoomAnchor{0.5, 0.8};
constexpr double kZoomScale = 5;
constexpr double kZoomTime = 0.8;
constexpr double kProloguePause = 0.5;

constexpr Color kDarkened{64, 64, 64};
constexpr double kDarkenFade = 0.2;

constexpr double kBannerSlide = 0.2;
constexpr double kBannerStay = 0.8;

constexpr Vec2 kMarchStart{0, -400};
constexpr double kMarchTime = 0.5;

constexpr const char* kLandingEffect = "images/effect/bosschuchang_01/bosschuchang_01.sam";
constexpr int kLandingZ = -2;
constexpr Vec2 kDropStart{0, 400};
constexpr Vec2 kDropEnd{0, 40};
constexpr double kDropTime = 0.3;
constexpr double kLandingTime = 1;
constexpr Vec2 kOutOfSight{0, 900};
constexpr Vec2 kLandedOffset{0, 30};

constexpr Vec2 kOwnFlight{150, -150};
constexpr double kOwnSpin = 720;
constexpr double kFlightTime = 0.5;

constexpr const char* kCritSplash = "images/effect/tiaoxue_02/tiaoxue_02.sam";
constexpr int kNumberScatter = 20;

constexpr int kAfterImages = 3;
constexpr double kAfterImageLife = 1;

} // namespace

// The field

void SystemEffects::prologue(Step then) const {
    Node& panel = mStage.panel();
    panel.setAnchor(kZoomAnchor);
    // Anchor and position use the same fractions, so at scale 1 the panel covers the same area as
    // with its lower left corner at the origin. A panel of 1000 by 500 gets (500, 400), and
    // `settle` can switch back without a jump.
    panel.setPosition(panel.size().width * kZoomAnchor.x, panel.size().height * kZoomAnchor.y);
    panel.setScale(kZoomScale);
    const auto settle = [&panel] {
        panel.setAnchor(kAnchorBottomLeft);
        panel.setPosition({});
    };
    // `settle` comes before `then`, because later effects such as shakeCamera put the panel back
    // at the origin and rely on the bottom left anchor.
    panel.run(sequence(scaleTo(kZoomTime, 1), call([this] { bounceBackground(2); }),
                       delay(kProloguePause), call(settle), call(std::move(then))));
    mLayer.playFlashAnim(kPrologueEffect, kScreenCentre);
}

void SystemEffects::bounceBackground(int count) const {
    mStage.background().run(repeat(thereAndBack(0.03, {0, 10}), count));
}

void SystemEffects::setDarkenTime(double seconds) const {
    mStage.background().run(
        sequence(tintTo(kDarkenFade, kDarkened), delay(seconds), tintTo(kDarkenFade, kWhite)));
}

void SystemEffects::shakeCamera(int count, double firstDelay, double pause) const {
    const Action shake = sequence(thereAndBack(0.025, {0, 8}), delay(pause));
    // The closing place returns the panel exactly to the origin after the last shake.
    mStage.panel().run(sequence(delay(firstDelay), repeat(shake, count), place({})));
}

void SystemEffects::waveBanner(std::string_view image, Step then) const {
    Sprite& banner = mLayer.node().add<Sprite>(image);
    banner.setPosition(0, kScreenCentre.y);
    const Action slide = moveBy(kBannerSlide, {kScreenCentre.x, 0});
    const Action crossing = sequence(slide, delay(kBannerStay), slide);
    // The crossing takes 0.2 + 0.8 + 0.2 = 1.2 seconds. The background's two fades come on top, so
    // it is bright again 0.4 seconds after the banner has gone.
    setDarkenTime(crossing.duration());
    banner.run(sequence(crossing, hide(), call(std::move(then)), removeSelf()));
}

// Cards

void SystemEffects::slideIn(Vec2 offset, double seconds, bool ownSide) const {
    for (Slot& slot : mStage.side(ownSide)) {
        Node& widget = slot.widget();
        // A slot at y 300 that marches in starts at y -100, and the opposite relative move brings
        // it back to 300. Empty slots move too.
        widget.setPosition(widget.position() + offset);
        widget.run(moveBy(seconds, -offset));
    }
}

void SystemEffects::marchIn() const {
    slideIn(kMarchStart, kMarchTime, true);
}

void SystemEffects::dropIn(Vec2 offset, double seconds, bool ownSide) const {
    for (Slot& slot : mStage.side(ownSide)) {
        // The first test guards the second, since record() throws for an empty slot.
        if (slot.findRecord() && slot.record().isEliteOrBoss())
            dropIn(slot, offset, seconds);
    }
}

void SystemEffects::dropInEnemies() const {
    dropIn(kDropStart, kDropTime, false);
}

void SystemEffects::dropIn(Slot& slot, Vec2 offset, double seconds) const {
    Sprite& copy = mLayer.getImageByCard(slot);
    // Both points are read before the widget is moved away, as getImageWorldPos follows the
    // widget.
    const Vec2 foot = slot.getImageWorldPos();
    Node& widget = slot.widget();
    const Vec2 home = widget.position();
    // Hiding the widget does not hide its halo, but followWithHalo goes by the widget's position,
    // so this takes the halo out of view as well.
    widget.setPosition(home + kOutOfSight);
    widget.setVisible(false);
    shadowEffect(copy, foot + offset, foot + kDropEnd, seconds);

    const auto land = [this, foot] {
        mLayer.playFlashAnim(kLandingEffect, foot + kDropEnd).setZ(kLandingZ);
        bounceBackground(2);
    };
    // The copy falls for 0.3 seconds when called from dropInEnemies, and the real card replaces it
    // 1 second after landing. The card then stands 30 above its former place.
    widget.run(sequence(delay(seconds), call(land), delay(kLandingTime),
                        place(home + kLandedOffset), show(),
                        call([standIn = Handle<>(copy)] { standIn.remove(); })));
}

void SystemEffects::flyOff(Slot& slot) const {
    slot.widget().stopAction(kBlinkTag);
    slot.widget().setVisible(false);
    // Mirrors the flight: an own card goes right and down by 150 with two turns, an enemy left and
    // up with two turns the other way.
    const double side = slot.getCamp() ? 1 : -1;
    const Action flight = parallel(moveBy(kFlightTime, kOwnFlight * side),
                                   rotateTo(kFlightTime, kOwnSpin * side), fadeOut(kFlightTime));
    // The faded copy stays until the skill layer goes.
    mLayer.getImageByCard(slot).run(flight);
}

void SystemEffects::fadeAway(Node& node, double seconds, Step then) {
    // The node itself stays; a caller that wants it gone removes it in `then`.
    node.run(sequence(fadeOut(seconds), call(std::move(then))));
}

void SystemEffects::popNumber(Node& label, combatHarmType type) const {
    const bool critical = type == combatHarmType::crit;
    // Played before the label is scattered, so the splash stays centred on the hit.
    if (critical)
        mLayer.playFlashAnim(kCritSplash, label.position());
    const int dx = platform::random::between(-kNumberScatter, kNumberScatter);
    const int dy = platform::random::between(-kNumberScatter, kNumberScatter);
    label.setScale(0.5);
    label.setPosition(label.position() + Vec2(dx, dy));
    // The steps add up to 0.08 + 0.08 + 0.15 + 0.35 + 0.35 = 1.01 seconds.
    label.run(sequence(scaleTo(0.08, critical ? 3 : 2), scaleTo(0.08, 1), delay(0.15),
                       parallel(moveBy(0.35, {0, 20}), fadeOut(0.35)), delay(0.35), removeSelf()));
}

void SystemEffects::shadowEffect(Sprite& picture, Vec2 from, Vec2 to, double seconds) const {
    picture.setPosition(from);
    const auto trace = [this, &picture] {
        leaveAfterImage(mLayer.node(), picture, picture.z() - 1, kAfterImageLife)
            .setAnchor(kAnchorFoot);
    };
    // Spreads the after-images over the first two thirds of the way: a move of 0.3 seconds leaves
    // them at 0, 0.1 and 0.2.
    const Action traces =
        repeat(sequence(call(trace), delay(seconds / kAfterImages)), kAfterImages);
    picture.run(parallel(traces, moveTo(seconds, to)));
}

Sprite& leaveAfterImage(Node& parent, const Sprite& picture, int z, double life) {
    Sprite& shadow = parent.adopt(make<Sprite>(picture.image()), z);
    shadow.setAnchor(picture.anchor());
    shadow.setPosition(picture.position());
    shadow.setScale(picture.scaleX(), picture.scaleY());
    shadow.setOpacity(picture.opacity());
    // At opacity 128 a life of 1 second shrinks to about 0.5. The shadow removes itself at the
    // end, so the returned reference is good for immediate adjustments and not for keeping.
    SystemEffects::fadeAway(shadow, life * picture.opacity() / 255, [&shadow] { shadow.remove(); });
    return shadow;
}

} // namespace qz::ui_combat
