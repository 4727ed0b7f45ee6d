/*
 * Keeps a registry that ties each button to its animation, its section labels and its event
 * callbacks. A touch on the button becomes a control event, which first plays the matching section
 * and then runs the callback subscribed to it; the end of a section leads the look back to normal.
 * The registry holds handles, not ownership, so entries can outlast their buttons for a while.
 */
#include "interface/controls/animbutton_mgr.h"

#include "base/import.h"
#include "core/trap.h"
#include "interface/controls/motion_clip_node.h"

namespace qz::animbutton_mgr {
namespace {

using engine::Widget;
using engine::WidgetEvent;

constexpr const char* kBackground = "scripts/showcase/images/null.png";

struct Subscription {
    // Without a value the callback has no holder and runs for as long as it is registered; with an
    // expired one it is skipped.
    std::optional<std::weak_ptr<const void>> holder;
    Callback callback;
};

struct Entry {
    std::string owner;
    engine::Handle<Widget> btnCtrl;
    engine::Handle<CMotionClipNode> animCtrl;
    Actions actions;
    std::map<ControlEvent, Subscription> subscriptions;
};

struct State {
    // Raised before use, so ids start at 1 and 0 is free to mean "no id" in getAnimButtonActions.
    int mAnimId = 0;
    std::vector<Entry> mAnimButtons;
};

const Module<State> state("interface.animbutton_mgr");

// The pointer goes into a vector, so it must not be kept across adding or removing a button.
Entry* entryOf(const Widget& button) {
    for (Entry& entry : state->mAnimButtons) {
        if (entry.btnCtrl.get() == &button)
            return &entry;
    }
    return nullptr;
}

// Down is 2 and reads index 1. With only two labels, Up reads index 2 and gives the empty label,
// which setNodeAction ignores.
std::string labelOf(const Actions& actions, ButtonState actionId) {
    const auto index = static_cast<std::size_t>(actionId) - 1;
    return index < actions.size() ? actions[index] : "";
}

// After Down the animation rests until the release plays Up, if there is an Up section. Without
// one it returns to the Normal loop straight away, as it does when Up ends.
void onAnimSectionEnd(CMotionClipNode& animation, const std::string& label) {
    const Actions actions = getAnimButtonActions(&animation);
    const std::string up = labelOf(actions, ButtonState::Up);
    const bool downEnded = label == labelOf(actions, ButtonState::Down);
    if (downEnded && !up.empty())
        animation.pause();
    else if (downEnded || label == up)
        setNodeAction(animation, labelOf(actions, ButtonState::Normal), true);
}

void onControlEvent(Widget& button, ControlEvent event) {
    const Entry* entry = entryOf(button);
    if (!entry)
        return;
    if (event == ControlEvent::TouchDown)
        setActionId(button, ButtonState::Down, false);
    else if (event >= ControlEvent::TouchUpInside)
        setActionId(button, ButtonState::Up, false);

    const auto found = entry->subscriptions.find(event);
    if (found == entry->subscriptions.end())
        return;
    // A copy, since the callback may change the registry.
    const Subscription subscription = found->second;
    if (!subscription.holder || !subscription.holder->expired())
        trap([&] { subscription.callback(button); });
}

/// Tells the eight control events apart.
class AnimButton : public Widget {
protected:
    void onTouch(WidgetEvent event) override { onControlEvent(*this, controlEventOf(event)); }

private:
    // Compares where the touch is with where it last was. After a push, the first move outside
    // gives DragExit and flips `mInside`; the next one outside gives DragOutside.
    ControlEvent controlEventOf(WidgetEvent event) {
        switch (event) {
        case WidgetEvent::Push:
            mInside = true;
            return ControlEvent::TouchDown;
        case WidgetEvent::Move:
            if (containsPoint(touchMovePos()) == mInside)
                return mInside ? ControlEvent::DragInside : ControlEvent::DragOutside;
            mInside = !mInside;
            return mInside ? ControlEvent::DragEnter : ControlEvent::DragExit;
        case WidgetEvent::Release:
            return ControlEvent::TouchUpInside;
        // An end that is no Release counts as cancelled inside the button and as TouchUpOutside
        // beyond it.
        default:
            return containsPoint(touchEndPos()) ? ControlEvent::TouchCancel
                                                : ControlEvent::TouchUpOutside;
        }
    }

    bool mInside = false;
};

} // namespace

engine::Owned<Widget> addAnimButton(std::string_view owner, std::string_view samfile,
                                    Actions actions) {
    engine::Owned<Widget> button = engine::make<AnimButton>();
    button->setImage(kBackground);
    button->setAnchor(engine::kAnchorBottomLeft);
    button->setTouchByDefault(true);

    auto& animation = button->add<CMotionClipNode>(
        samfile, ++state->mAnimId, CMotionClipNode::Listener{.onAnimSectionEnd = onAnimSectionEnd});
    animation.setAnchor(engine::kAnchorBottomLeft);
    animation.setZ(-1);
    animation.setTag(mAnimTag);
    // Needs `actions` before it is moved into the entry below.
    setNodeAction(animation, labelOf(actions, ButtonState::Normal), true);
    button->setFixedSize(animation.size());

    // Entries of destroyed buttons are cleared out here, whoever owned them, so the registry
    // doesn't grow with every screen.
    std::erase_if(state->mAnimButtons, [](const Entry& entry) { return !entry.btnCtrl; });
    state->mAnimButtons.push_back({std::string(owner), *button, animation, std::move(actions)});
    return button;
}

// A button taken out still exists, but its touches no longer change its look or reach a callback.
// An empty owner removes nothing.
void removeAnimButton(std::string_view owner, const Widget* button) {
    if (owner.empty())
        return;
    std::erase_if(state->mAnimButtons, [&](const Entry& entry) {
        return entry.owner == owner && (!button || entry.btnCtrl.get() == button);
    });
}

bool checkAnimButton(const Widget& button) {
    return !entryOf(button);
}

void EventCallBack(const Widget& button, ControlEvent event, const Holder* holder,
                   Callback callback) {
    Entry* entry = entryOf(button);
    // An empty callback is ignored, so it can't be used to end an earlier subscription.
    if (entry && callback) {
        entry->subscriptions[event] = {holder ? std::optional(holder->lifetime()) : std::nullopt,
                                       std::move(callback)};
    }
}

void setAction(const Widget& button, std::string_view action, bool isLoop) {
    if (const Entry* entry = entryOf(button); entry && entry->animCtrl)
        setNodeAction(*entry->animCtrl, action, isLoop);
}

void setActionId(const Widget& button, ButtonState actionId, bool isLoop) {
    if (const Entry* entry = entryOf(button))
        setAction(button, labelOf(entry->actions, actionId), isLoop);
}

// An empty action leaves the current section playing.
void setNodeAction(engine::Animation& animation, std::string_view action, bool isLoop) {
    using Playback = engine::Animation::Playback;
    if (!action.empty())
        animation.play(action, isLoop ? Playback::Loop : Playback::Hold);
}

Actions getAnimButtonActions(const engine::Animation* animation, int animId) {
    for (const Entry& entry : state->mAnimButtons) {
        const CMotionClipNode* own = entry.animCtrl.get();
        // An id above 0 decides alone, and `animation` is then not looked at. Entries whose
        // animation is gone never match, not even a null `animation`.
        if (own && (animId > 0 ? own->id() == animId : own == animation))
            return entry.actions;
    }
    return {};
}

} // namespace qz::animbutton_mgr
