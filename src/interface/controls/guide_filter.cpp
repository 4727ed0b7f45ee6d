// The three gates that keep the player's input to what the current step asks for.
#include <algorithm>
#include <cctype>

#include "core/strings.h"
#include "engine/widgets/input_router.h"
#include "interface/controls/guide_engine.h"
#include "interface/layout_mgr.h"
#include "interface/zorder.h"

namespace qz::novice_guide {
namespace {

/// The one guide with steps that tick a check box, and so advance on Select.
constexpr int kCheckBoxGuide = 34;

bool isCheckBoxStep(int guide, int step) {
    return guide == kCheckBoxGuide && (step == 2 || step == 3);
}

/// "btn" and a digit: the buttons of message boxes.
bool hasNumberedButtonName(const Widget& control) {
    constexpr std::string_view kPrefix = "btn";
    const std::string& name = control.name();
    for (auto at = name.find(kPrefix); at != std::string::npos; at = name.find(kPrefix, at + 1)) {
        if (std::isdigit(static_cast<unsigned char>(name[at + kPrefix.size()])))
            return true;
    }
    return false;
}

} // namespace

bool CNoviceGuide::onTouchBegan(engine::Vec2 point) {
    giveWayIfStranded();
    if (!mRun.guide || !mOverlay->isVisible())
        return false;
    if (mRun.wait)
        return true;
    if (mRun.region.empty())
        return false;
    if (!mRun.region.contains(point)) {
        const engine::Node* cover = coverOfTarget();
        return !cover || !cover->worldBounds().contains(point);
    }
    mRun.waitClickUp = true;
    return false;
}

void CNoviceGuide::onTouchEnded() {
    if (mRun.wait && !mRun.delay && runNextStep())
        mRun.wait = false;
}

bool CNoviceGuide::onControlEvent(WidgetEvent event, Widget& control) {
    if (isInBattle())
        return false;
    giveWayIfStranded();
    if (mRun.guide)
        return !passes(event, control);
    return mBuzy && !hasNumberedButtonName(control);
}

bool CNoviceGuide::passes(WidgetEvent event, Widget& control) {
    if (liesAboveOverlay(control) || liesOnPopupOverTarget(control))
        return true;
    if (mRun.waitShake || mRun.delay)
        return false;
    if (event == WidgetEvent::Move)
        return mRun.regionUp.widget && mRun.regionUp.widget != mRun.region.widget;
    if (event == WidgetEvent::Push && !mRun.region.empty())
        return passesPush(control);
    if (isCheckBoxStep(*mRun.guide, mRun.step))
        return event == WidgetEvent::Select && passesTap(control).value_or(false);

    if (event == WidgetEvent::Release || event == WidgetEvent::Cancel) {
        if (const auto verdict = passesDrop(control))
            return *verdict;
        if (!mRun.regionUp.widget) {
            if (const auto verdict = passesTap(control))
                return *verdict;
        }
    }
    return !mOverlay->isVisible();
}

/// A message box or prompt over the guide stays usable. Popups on the guide's own layer don't.
bool CNoviceGuide::liesAboveOverlay(const Widget& control) const {
    const auto layers = mOverlay->parent()->children();
    const auto above = std::find(layers.begin(), layers.end(), mOverlay.get()) + 1;
    if (std::none_of(above, layers.end(), [](const auto* layer) { return layer->isVisible(); }))
        return false;
    for (const Widget* widget = &control; widget; widget = widget->parentWidget()) {
        if (widget->z() > zorder::NoviceGuide)
            return true;
    }
    return false;
}

namespace {

/// The child of the root scene that holds the node.
const engine::Node* layerOf(const engine::Node& node) {
    const engine::Node* layer = &node;
    while (layer->parent() && layer->parent()->parent())
        layer = layer->parent();
    return layer->parent() ? layer : nullptr;
}

bool isWithin(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* at = &node; at; at = at->parent()) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

/// The control that a path names, if its screen is built and it is there now. Nothing is logged.
const engine::Node* controlNamed(const std::string& path) {
    const auto names = core::split(path, ".");
    const CWidget* screen = layout_mgr::loaded(names.front());
    if (!screen)
        return nullptr;
    const engine::Node* control = &screen->root();
    for (std::size_t i = 1; control && i < names.size(); ++i)
        control = i == 1 ? screen->getWidgetByName(names[i]) : control->childByName(names[i]);
    return control;
}

} // namespace

/// What covers the step's target on its own screen (a detail panel, an inner popup): the branch of
/// that screen that a touch at the target's centre reaches in its place. Closing it is the only
/// way back to the target, so its touches pass.
const engine::Node* CNoviceGuide::coverOfTarget() const {
    const engine::Node* target = mRun.touchPath.empty() ? nullptr : controlNamed(mRun.touchPath);
    const engine::Node* screen = target ? layerOf(*target) : nullptr;
    if (!screen || !screen->isVisible())
        return nullptr;
    const engine::Node* cover = engine::controlAt(*screen, target->worldBounds().centre());
    if (!cover || isWithin(*cover, *target) || isWithin(*target, *cover))
        return nullptr;
    while (cover->parent() != screen && !isWithin(*target, *cover->parent()))
        cover = cover->parent();
    return cover;
}

/// A popup on the guide's own layer (the reward popup) that takes the touches meant for the step's
/// target, or every touch of a step that waits for a tap anywhere: closing it is the only way on.
/// Or a part of the target's own screen that covers it.
bool CNoviceGuide::liesOnPopupOverTarget(const Widget& control) const {
    if (const engine::Node* cover = coverOfTarget(); cover && isWithin(control, *cover))
        return true;
    const engine::Node* popup = layerOf(control);
    if (!popup || popup == mOverlay.get() || mOverlay->isDialogue(*popup) || !popup->isVisible())
        return false;
    const auto layers = mOverlay->parent()->children();
    const auto overlay = std::find(layers.begin(), layers.end(), mOverlay.get());
    if (std::find(overlay, layers.end(), popup) == layers.end())
        return false;
    const engine::Rect target =
        mRun.region.empty() ? engine::Rect{{}, engine::kDesignSize} : mRun.region.area;
    const Widget* reached = engine::controlAt(*mOverlay->parent(), target.centre());
    return reached && layerOf(*reached) == popup;
}

bool CNoviceGuide::passesPush(const Widget& control) const {
    if (!mRun.region.widget)
        return mRun.region.contains(control.touchStartPos());
    for (const Widget* widget = &control; widget; widget = widget->parentWidget()) {
        if (widget == mRun.region.widget)
            return true;
    }
    return false;
}

/// The end of a drag. No verdict when the touch-up region has nothing to say about it.
std::optional<bool> CNoviceGuide::passesDrop(const Widget& control) {
    if (mRun.regionUp.empty())
        return std::nullopt;
    if (!mRun.regionUp.containsInset(control.touchEndPos()))
        return true;
    if (!std::exchange(mRun.waitClickUp, false))
        return std::nullopt;
    return runNextStepAtOnce();
}

/// The end of a tap. No verdict when the touch region has nothing to say about it.
std::optional<bool> CNoviceGuide::passesTap(const Widget& control) {
    if (mRun.region.empty())
        return std::nullopt;
    const engine::Vec2 lifted = control.touchEndPos();
    if (!mRun.region.containsInset(lifted == engine::Vec2{} ? control.worldPosition() : lifted))
        return false;
    if (!std::exchange(mRun.waitClickUp, false))
        return std::nullopt;
    return runNextStep();
}

bool CNoviceGuide::shaked() {
    giveWayIfStranded();
    const bool expected = mRun.guide ? mRun.waitShake : !mBuzy;
    if (!expected || mRun.delay || mRun.waitClickUp || mRun.wait)
        return false;
    mRun.waitShake = false;
    return runNextStepAtOnce();
}

} // namespace qz::novice_guide
