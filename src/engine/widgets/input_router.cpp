/*
 * Turns platform events into touches, drags, wheel steps and typing for the scene's controls. One
 * touch is followed at a time: beginTouch() finds who gets it and fills mTarget, mClaimants and
 * mScrollers, moveTouch() may hand it from the target to a scroller, and endTouch() empties all of
 * these. The focused edit box outlives the touch and takes the typing until a later touch moves
 * the focus. The queries at the end walk the same tree without sending anything.
 */
#include "engine/widgets/input_router.h"

#include <algorithm>

#include "core/strings.h"
#include "core/trap.h"
#include "engine/director.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_layers.h"
#include "engine/widgets/scroller.h"

namespace qz::engine {
namespace {

/// How far a touch may stray before it is a drag.
constexpr float kDragThreshold = 12;

/// A control under the touch, or a layer with a touch handler.
struct Receiver {
    Widget* control;
    int priority;
};

struct Surroundings {
    int priority = 0;
    bool inLayer = false;
};

/// Appends the receivers at and below `node` in drawing order.
void collectReceivers(Node& node, Vec2 point, Surroundings around, std::vector<Receiver>& found) {
    // A node that clips hides its whole subtree outside its bounds, so nothing below it is asked
    // either.
    if (!node.isVisible() || (node.clipsToBounds() && !node.worldBounds().contains(point)))
        return;
    auto* control = dynamic_cast<Widget*>(&node);
    const auto* layer = dynamic_cast<Layer*>(control);
    if (layer && !layer->isTouchEnabled())
        return;
    // Whatever sets no priority of its own inherits the one around it; a layer within a layer
    // inherits even if it has set one.
    if (control && !(layer && around.inLayer))
        around.priority = control->touchPriority().value_or(around.priority);
    around.inLayer = around.inLayer || layer;

    const std::vector<Node*> children = node.children();
    auto child = children.begin();
    // Children with a negative z are drawn before their parent and so go first. A layer skips this
    // loop: all its children follow it here and, once the list is reversed, are offered the touch
    // before its handler.
    for (; child != children.end() && (*child)->z() < 0 && !layer; ++child)
        collectReceivers(**child, point, around, found);
    if (layer ? static_cast<bool>(layer->touchHandler().began)
              : control && control->isTouchEnabled() && control->containsPoint(point))
        found.push_back({control, around.priority});
    for (; child != children.end(); ++child)
        collectReceivers(**child, point, around, found);
}

/// In the order in which they are offered the touch.
std::vector<Receiver> receiversAt(const Node& root, Vec2 point) {
    std::vector<Receiver> found;
    if (!Rect({}, kDesignSize).contains(point))
        return found;
    for (Node* child : root.children())
        collectReceivers(*child, point, {}, found);
    // Reversed, the topmost comes first, and the stable sort keeps that among equal priorities.
    // Drawn as A (0), B (-1), C (0), the list becomes C, B, A and then B, C, A.
    std::reverse(found.begin(), found.end());
    std::stable_sort(found.begin(), found.end(),
                     [](const Receiver& a, const Receiver& b) { return a.priority < b.priority; });
    return found;
}

/// The views that a touch on the control may scroll, innermost first.
std::vector<Handle<Scroller>> scrollersAround(Widget& control) {
    std::vector<Handle<Scroller>> scrollers;
    for (Widget* widget = &control; widget; widget = widget->parentWidget()) {
        auto* scroller = dynamic_cast<Scroller*>(widget);
        if (scroller && scroller->isTouchEnabled() && scroller->isEnabled())
            scrollers.push_back(scroller);
        // Checked after the widget itself was considered, so a scroller that sends no event still
        // counts but ends the climb.
        if (!widget->sendsEvent())
            break;
    }
    return scrollers;
}

/// Whether nothing has happened since the touch began that would have kept it from the control.
bool stillTakesTouches(const Widget& control) {
    for (const Widget* above = control.parentWidget(); above; above = above->parentWidget()) {
        if (dynamic_cast<const Layer*>(above) && !above->isTouchEnabled())
            return false;
    }
    return control.isShown() && control.isTouchEnabled() && control.isEnabled();
}

void tellClaimants(const std::vector<Handle<Layer>>& layers,
                   std::function<void(Vec2)> Layer::TouchHandler::*step, Vec2 point) {
    for (const Handle<Layer>& layer : layers) {
        // The routine is copied, as it may replace the layer's handler while it runs.
        if (const auto routine = layer ? layer->touchHandler().*step : nullptr)
            trap([&] { routine(point); });
    }
}

template <class Visit>
void visitTree(const Node& root, const Visit& visit) {
    for (Node* child : root.children()) {
        visit(*child);
        visitTree(*child, visit);
    }
}

} // namespace

void InputRouter::handle(const platform::InputEvent& event) {
    if (const auto* wheel = std::get_if<platform::WheelEvent>(&event))
        return turnWheel(*wheel);
    const auto* touch = std::get_if<platform::TouchEvent>(&event);
    if (!touch)
        return type(event);

    const Vec2 point{touch->x, touch->y};
    switch (touch->phase) {
    case platform::TouchPhase::Began:
        return beginTouch(point);
    case platform::TouchPhase::Moved:
        return moveTouch(point);
    case platform::TouchPhase::Ended:
        return endTouch(point, true);
    case platform::TouchPhase::Cancelled:
        return endTouch(point, false);
    }
}

EditBox* InputRouter::focus() const {
    // A box can stop editing without the router, so holding its handle is not enough.
    return mFocus && mFocus->isEditing() ? mFocus.get() : nullptr;
}

void InputRouter::setFocus(EditBox* box) {
    // Touching the focused box again doesn't end its editing, but beginEditing() is still called
    // once more.
    if (mFocus && mFocus.get() != box)
        mFocus->endEditing();
    mFocus = box;
    if (mFocus)
        mFocus->beginEditing();
}

void InputRouter::beginTouch(Vec2 point) {
    endTouch(mLast, false); // in case the end of the last touch was lost
    mStart = mLast = point;
    for (const Receiver& receiver : receiversAt(Director::current().scene(), point)) {
        if (!receiver.control->isAlive())
            continue;
        auto* layer = dynamic_cast<Layer*>(receiver.control);
        // The first plain control ends the search, even when it is disabled: layers further back
        // never hear of this touch. Layers that claimed it earlier without swallowing it stay
        // claimants.
        if (!layer)
            return touchControl(*receiver.control, point);

        const Layer::TouchHandler handler = layer->touchHandler();
        bool claimed = false;
        trap([&] { claimed = handler.began && handler.began(point); });
        if (claimed)
            mClaimants.push_back(layer);
        if (claimed && handler.swallows)
            break;
    }
    // Reached when no plain control got the touch, so a tap beside the edit box ends the editing.
    setFocus(nullptr);
}

void InputRouter::touchControl(Widget& control, Vec2 point) {
    mScrollers = scrollersAround(control);
    bool caughtGlide = false;
    // The call stands before the || so that it is made for each scroller, even after one has
    // reported a glide.
    for (const Handle<Scroller>& scroller : mScrollers)
        caughtGlide = scroller->catchGlide() || caughtGlide;

    // A touch that stops a gliding list is not also a press on what lies under it. The scrollers
    // are kept, so the list can still be dragged from there.
    const bool reacts = control.isEnabled() && !caughtGlide;
    setFocus(reacts ? dynamic_cast<EditBox*>(&control) : nullptr);
    if (reacts) {
        mTarget = control;
        control.receiveTouch(WidgetEvent::Push, point);
    }
}

void InputRouter::moveTouch(Vec2 point) {
    tellClaimants(mClaimants, &Layer::TouchHandler::moved, point);
    // Both points are converted before subtracting, which gives the step in the scroller's own
    // units. mLast must still hold the previous point here.
    if (mDragged)
        mDragged->drag(mDragged->toLocal(point) - mDragged->toLocal(mLast));
    else
        startDragIfDue(point);
    mLast = point;
    if (mTarget)
        mTarget->receiveTouch(WidgetEvent::Move, point);
}

void InputRouter::startDragIfDue(Vec2 point) {
    // Measured from the start of the touch, so slow movement adds up: four steps of 3 reach 12 and
    // start the drag.
    const Vec2 movement = point - mStart;
    if (movement.length() < kDragThreshold)
        return;
    // Innermost first, but one that doesn't scroll this way is passed over: a sideways list inside
    // a vertical one leaves an upward drag to the outer list.
    for (const Handle<Scroller>& scroller : mScrollers) {
        if (!scroller || !scroller->scrollsAlong(movement))
            continue;
        mDragged = scroller;
        // The target is emptied before it hears Cancel, so it gets no Move or Release from this
        // touch afterwards.
        if (const Handle<Widget> target = std::exchange(mTarget, {}))
            target->receiveTouch(WidgetEvent::Cancel, point);
        // Tested again because the Cancel may have removed the scroller. Dragging from mStart
        // makes up for the distance covered below the threshold.
        if (scroller)
            scroller->drag(scroller->toLocal(point) - scroller->toLocal(mStart));
        return;
    }
}

void InputRouter::endTouch(Vec2 point, bool lifted) {
    mScrollers.clear();
    // Each member is emptied before its routines run; if one of them leads back here, the touch
    // isn't ended twice.
    tellClaimants(std::exchange(mClaimants, {}),
                  lifted ? &Layer::TouchHandler::ended : &Layer::TouchHandler::cancelled, point);
    if (const Handle<Scroller> dragged = std::exchange(mDragged, {}))
        dragged->endDrag();
    if (const Handle<Widget> target = std::exchange(mTarget, {})) {
        // A release counts as a tap only over a control that could still be touched now; a layer
        // above it may have been turned off since the push.
        const bool tapped = lifted && stillTakesTouches(*target) && target->containsPoint(point);
        target->receiveTouch(tapped ? WidgetEvent::Release : WidgetEvent::Cancel, point);
    }
}

void InputRouter::turnWheel(const platform::WheelEvent& wheel) {
    // The vertical turn wins and has its sign flipped, so a deltaY of 1 gives -1; deltaX counts
    // only when deltaY is 0.
    const float notches = wheel.deltaY != 0 ? -wheel.deltaY : wheel.deltaX;
    const std::vector<Receiver> receivers =
        receiversAt(Director::current().scene(), {wheel.x, wheel.y});
    // A layer that watches touches, such as the tutorial's, would not see the list move.
    if (notches == 0 || mTarget || mDragged || receivers.empty() ||
        dynamic_cast<Layer*>(receivers.front().control))
        return;
    // A scroller without room to move is passed over, so the wheel reaches the next one outwards.
    for (const Handle<Scroller>& scroller : scrollersAround(*receivers.front().control)) {
        if (scroller->maxOffset() != Vec2{})
            return scroller->wheel(notches);
    }
}

void InputRouter::type(const platform::InputEvent& event) {
    EditBox* box = focus();
    // While a box has the focus, keys go to it alone and the input layers don't hear them.
    if (!box || std::holds_alternative<platform::AccelerationEvent>(event))
        return InputLayer::broadcast(event);
    if (const auto* key = std::get_if<platform::KeyEvent>(&event))
        box->press(*key);
    else if (const auto* typed = std::get_if<platform::TextEvent>(&event))
        box->insert(typed->text);
    else if (const auto* composition = std::get_if<platform::CompositionEvent>(&event))
        box->compose(composition->text, composition->cursor);
}

Widget* controlAt(const Node& root, Vec2 point) {
    for (const Receiver& receiver : receiversAt(root, point)) {
        if (!dynamic_cast<Layer*>(receiver.control))
            return receiver.control;
    }
    return nullptr;
}

Rect visibleBounds(const Node& node) {
    if (!node.isShown())
        return {};
    Rect visible = node.worldBounds().intersection({{}, kDesignSize});
    // Climbs to the root, since any ancestor may cut the box down: x from 0 to 100 under a
    // clipping parent from 60 to 200 leaves 60 to 100.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsToBounds())
            visible = visible.intersection(above->worldBounds());
    }
    return visible;
}

std::vector<Widget*> findControls(const Node& root, std::string_view path) {
    const std::vector<std::string> names = core::split(path, ".");
    std::vector<Widget*> found;
    visitTree(root, [&](Node& node) {
        if (names.empty() || node.name() != names.front())
            return;
        auto* control = dynamic_cast<Widget*>(&node);
        // For "shop.list.buy", each node named "shop" is a starting point, and the later names
        // must lead on from it; a missing step gives null and ends the loop.
        for (std::size_t step = 1; control && step < names.size(); ++step) {
            control = dynamic_cast<Layer*>(control) ? control->find(names[step])
                                                    : control->childWidget(names[step]);
        }
        // Starting points of the same name can lead to one control, which is listed once.
        if (control && std::find(found.begin(), found.end(), control) == found.end())
            found.push_back(control);
    });
    // The tree was visited in drawing order; reversing puts the topmost first, and the stable
    // partition keeps that order within both groups.
    std::reverse(found.begin(), found.end());
    std::stable_partition(found.begin(), found.end(),
                          [](const Widget* control) { return !visibleBounds(*control).empty(); });
    return found;
}

std::vector<std::string> visibleTexts(const Node& root) {
    std::vector<std::string> texts;
    visitTree(root, [&](const Node& node) {
        std::string text = node.shownText();
        if (!text.empty() && node.opacity() > 0 && !visibleBounds(node).empty())
            texts.push_back(std::move(text));
    });
    return texts;
}

} // namespace qz::engine
