/*
 * Draws what a guide shows: dimming bars with a frame around the lit rectangle, an effect, and
 * speech bubbles on a separate dialogue screen. create() has to build the overlay, because say(),
 * setDialogueVisible() and clear() go through the dialogue handle that it fills. Nothing here
 * makes the overlay itself visible; that is left to the caller, while say() shows the dialogue on
 * its own.
 */
#include "interface/controls/guide_overlay.h"

#include "engine/sprite.h"
#include "interface/common_fun_display.h"
#include "interface/scene.h"
#include "interface/zorder.h"
#include "settings/story_tables.h"

namespace qz::novice_guide {
namespace {

constexpr engine::Color kDimming{0, 0, 0, 102};
constexpr double kLeftBubbleX = 180;
constexpr double kRightBubbleX = 460;
constexpr int kNoRotation = -1;

} // namespace

GuideOverlay& GuideOverlay::create() {
    auto dialogue = engine::make<CWidget>("layouts/novice_guide.json");
    dialogue->setZOrder(zorder::NoviceGuide);
    dialogue->setVisible(false);

    // The dialogue is adopted after the overlay: both use the same z value, and the dialogue has
    // to lie over the dimming.
    auto& overlay = scene::instance().add<GuideOverlay>();
    overlay.mDialogue = scene::instance().adopt(std::move(dialogue));
    return overlay;
}

GuideOverlay::GuideOverlay() : mBackground(add<engine::DrawNode>()) {
    setName("guide");
    setZ(zorder::NoviceGuide);
    setTouchPriority(-zorder::NoviceGuide);
    setVisible(false);
}

// For a `lit` of x 100 to 150 and y 200 to 240, the side bars cover x 1 to 100 and 150 to the
// width; the other two span x 101 to 149, above 240 and below 200. An all-zero `lit` leaves just
// the right-hand bar, which then dims the whole window.
void GuideOverlay::drawBackground(const engine::Rect& lit) {
    const auto dim = [this](float left, float bottom, float right, float top) {
        // A bar without extent is dropped, as on the left when `lit.x` is 0 and the bar would run
        // from 1 to 0.
        if (right > left && top > bottom)
            mBackground.addRect({left, bottom, right - left, top - bottom}, kDimming);
    };
    const auto [width, height] = engine::kDesignSize;
    mBackground.clear();
    dim(1, 1, lit.x, height);
    dim(lit.right(), 1, width, height);
    dim(lit.x + 1, lit.top(), lit.right() - 1, height);
    dim(lit.x + 1, 1, lit.right() - 1, lit.y);
}

void GuideOverlay::addHighlight(const engine::Rect& lit) {
    auto& frame = mBackground.add<engine::NineSlice>("loadui/login/login_guide_03.png", lit.size());
    frame.setName("lit");
    frame.setAnchor(engine::kAnchorBottomLeft);
    frame.setPosition(lit.origin());
    mHighlight = frame;
}

void GuideOverlay::removeHighlight() {
    mHighlight.remove();
}

void GuideOverlay::addAnimation(const settings::NoviceGuideStepRow& step) {
    if (step.flash.find(".sam") == std::string::npos)
        return;
    mAnimation =
        common_fun::addLoopingEffect(*this, step.flash, {step.flashPos.x, step.flashPos.y});
    // A rotation of -1 in the table means that the effect keeps its own angle.
    if (step.flashPos.r != kNoRotation)
        mAnimation->setRotation(step.flashPos.r);
}

void GuideOverlay::removeAnimation() {
    mAnimation.remove();
}

void GuideOverlay::say(const std::string& side, const std::string& content, double y) {
    const auto drawBubble = [&](std::string_view name, bool speaks, double x) {
        Widget& bubble = mDialogue->at(name);
        bubble.setVisible(speaks);
        if (!speaks)
            return;
        bubble.setPosition(x, y);
        bubble.at("content").setText(content);
    };
    // Both sides are visited each time, so that the bubble of an earlier step on the other side
    // disappears.
    drawBubble("image_left", side == "左", kLeftBubbleX);
    drawBubble("image_right", side == "右", kRightBubbleX);
    setDialogueVisible(true);
}

void GuideOverlay::setDialogueVisible(bool visible) {
    mDialogue->setVisible(visible);
}

// The dimming bars stay in the drawing node, hidden with the layer, until the next
// drawBackground() replaces them.
void GuideOverlay::clear() {
    removeAnimation();
    removeHighlight();
    setVisible(false);
    setDialogueVisible(false);
}

} // namespace qz::novice_guide
