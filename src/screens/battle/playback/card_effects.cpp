/*
 * Turns effect numbers into short engine actions on a slot. Some move the whole slot widget and
 * others only the card's image, so executeArr() checks both for running actions before it starts
 * any.
 */
#include "screens/battle/playback/card_effects.h"

namespace qz::ui_combat {
namespace {

using namespace engine;

// A number with no entry here, such as 5 or 8, passes through the switch without a match.
enum class CardEffect {
    Hop = 1,
    Flicker = 2,
    Sway = 3,
    Shrink = 4,
    Blink = 6,
    Appear = 7,
    Bounce = 9,
    Jolt = 10,
    Redden = 11,
    Swell = 15,
};

// Reads the resting scale when it is built: at 0.5 with a factor of 0.8 it goes to 0.4 and back to
// 0.5. Built during another scaling, it would settle on a passing value.
Action throb(const Node& node, double factor) {
    return sequence(scaleTo(0.2, node.scale() * factor), scaleTo(0.2, node.scale()));
}

void cardEffect(CardEffect effect, Slot& slot) {
    Node& whole = slot.widget();
    Node& image = slot.card();
    switch (effect) {
    case CardEffect::Hop:
        return whole.run(repeat(thereAndBack(0.1, {0, 20}), 2));
    case CardEffect::Flicker:
        return image.run(sequence(fadeOut(0.2), fadeIn(0.2)));
    case CardEffect::Sway:
        // 30 degrees in 0.2 seconds and 60 in 0.4 keep one even pace.
        return whole.run(sequence(rotateTo(0.2, -30), rotateTo(0.4, 30), rotateTo(0.2, 0)));
    case CardEffect::Shrink:
        return whole.run(throb(whole, 0.8));
    case CardEffect::Blink:
        return whole.run(blink(0.4, 5), kBlinkTag);
    case CardEffect::Appear:
        return whole.run(fadeTo(1, 255));
    case CardEffect::Bounce:
        return whole.run(bounce(false));
    case CardEffect::Jolt:
        return image.run(thereAndBack(0.05, {0, slot.getCamp() ? -30 : 30}));
    case CardEffect::Redden:
        return image.run(repeat(sequence(tintTo(0.08, {255, 0, 0}), tintTo(0.08, kWhite)), 2));
    case CardEffect::Swell:
        return whole.run(throb(whole, 1.2));
    }
}

} // namespace

void executeArr(Slot& slot, const std::set<int>& effects) {
    // Asked once, ahead of the loop: inside it, the first effect would block the others.
    if (slot.widget().hasRunningActions() || slot.card().hasRunningActions())
        return;
    for (const int number : effects)
        cardEffect(static_cast<CardEffect>(number), slot);
}

void resize(Node& card, double seconds, double scale) {
    card.run(scaleTo(seconds, scale));
}

Action bounce(bool ownSide) {
    return thereAndBack(0.15, {0, ownSide ? -40 : 40});
}

// Relative moves, so the node ends where it began, after twice `seconds`.
Action thereAndBack(double seconds, Vec2 offset) {
    return sequence(moveBy(seconds, offset), moveBy(seconds, -offset));
}

} // namespace qz::ui_combat
