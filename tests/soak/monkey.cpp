/*
 * Plays at random: each act() picks a habit, aims it, sends the input to the client and lets time
 * pass. Aiming goes through the visible controls, favours those seldom tried or leading to
 * little-visited states, and confirms that a touch would land on the one drawn. act() feeds this
 * choice by storing where a tap led. Time moves in pass(), which also copies the sent requests to
 * the diary, so gestures call it rather than stepping the game themselves. tapOn, typeInto and
 * followGuide take a given target instead of a random one.
 */
#include "soak/monkey.h"

#include "core/format.h"
#include "driver/probe.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroller.h"
#include "interface/controls/guide_overlay.h"
#include "interface/layout_mgr.h"

#include <algorithm>

namespace qz::soak {
namespace {

using engine::Node;
using engine::Vec2;
using platform::Key;
using platform::TouchPhase;

constexpr double kFrame = driver::HeadlessClient::kFrame;
/// Short ones make taps race replies and animations; long ones let the game get on.
constexpr double kPauses[] = {kFrame, kFrame, 0.05, 0.1, 0.2, 0.3, 0.5, 0.5};

constexpr const char* kTexts[] = {
    "小星",
    "a",
    "老将1",
    "0",
    "99",
    "-1",
    "99999999999999999999",
    " ",
    "%s%d%n",
    "<color=red>[b]",
    "'\";--",
    "😀é",
    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
    "\n\t",
};
constexpr Key kKeys[] = {Key::Backspace, Key::Delete, Key::Left,     Key::Right, Key::Home,
                         Key::End,       Key::Enter,  Key::Escape,   Key::Tab,   Key::Copy,
                         Key::Cut,       Key::Paste,  Key::SelectAll};

struct Candidate {
    const Widget* control;
    const Node* screen;
    Vec2 point;
    std::string name;
    double weight = 0;
};

// Text boxes and scrollers deal with touches themselves, so they count even without an event
// handler.
bool reactsToTouches(const Widget& control) {
    return control.isTouchEnabled() && control.isEnabled() &&
           (control.hasEventHandler() || dynamic_cast<const engine::EditBox*>(&control) ||
            dynamic_cast<const engine::Scroller*>(&control));
}

/// In drawing order.
void collectControls(const Node& node, const Node& screen, std::vector<Candidate>& found) {
    if (!node.isVisible())
        return;
    const auto* control = dynamic_cast<const Widget*>(&node);
    if (control && reactsToTouches(*control)) {
        if (const engine::Rect box = engine::visibleBounds(node); !box.empty())
            found.push_back({control, &screen, box.centre(), control->path()});
    }
    for (const Node* child : node.children())
        collectControls(*child, screen, found);
}

// Needs at least one candidate. With weights 1 and 3, a draw of 2.5 leaves 1.5 after the first and
// -1.5 after the second, so the second is taken; if rounding leaves a rest at the end, the last
// one is.
Candidate drawByWeight(const std::vector<Candidate>& candidates, Dice& dice) {
    double total = 0;
    for (const Candidate& candidate : candidates)
        total += candidate.weight;
    double left = dice.between(0, total);
    for (const Candidate& candidate : candidates)
        if ((left -= candidate.weight) < 0)
            return candidate;
    return candidates.back();
}

/// The middle of what a guide has lit up.
std::optional<Vec2> litPoint(const Node& scene) {
    for (const Node* layer : scene.children()) {
        if (!layer->isVisible() || !dynamic_cast<const novice_guide::GuideOverlay*>(layer))
            continue;
        // The first child of the overlay holds the lit frames. The first frame is used, and
        // without one the search goes on to the next layer.
        for (const Node* frame : layer->children().front()->children())
            return frame->worldBounds().centre();
    }
    return std::nullopt;
}

} // namespace

std::string Monkey::act() {
    struct Habit {
        const char* name;
        void (Monkey::*perform)();
        std::size_t percent;
    };
    static constexpr Habit kHabits[] = {
        {"type", &Monkey::type, 1},  {"tap", &Monkey::tap, 73},    {"hold", &Monkey::hold, 2},
        {"drag", &Monkey::drag, 9},  {"wheel", &Monkey::wheel, 1}, {"shake", &Monkey::shake, 3},
        {"wait", &Monkey::wait, 11},
    };
    // After a tap on a text box, two acts in three keep to typing, which is why type stands first.
    // Otherwise a roll is used up by the percentages in turn: 80 becomes 79, then 6, then 4, which
    // is below 9, so drag. They must add up to 100, or the walk could leave the table.
    const Habit* habit = kHabits;
    if (!mTyping || mDice.oneIn(3))
        for (std::size_t roll = mDice.below(100); roll >= habit->percent; ++habit)
            roll -= habit->percent;

    const std::string state = layout_mgr::state();
    ++mActionsByState[state];
    // Cleared so that an act that aims at no control does not credit an earlier one.
    mLastTried = nullptr;
    (this->*habit->perform)();
    pass(mDice.among(kPauses));
    if (mLastTried && habit->perform == &Monkey::tap)
        mLastTried->leadsTo = layout_mgr::state() == state ? "" : layout_mgr::state();
    return habit->name;
}

void Monkey::pass(double seconds) {
    driver::MemoryLink& link = mGame.link();
    mGame.step(seconds);
    // Taking the list empties it, so no request is noted twice. The received messages and the log
    // are dropped below so that they do not pile up over a long run.
    for (const driver::Message& request : std::exchange(link.sent, {})) {
        mDiary.note("    sent " + request.name);
        mDiary.count("requests", request.name);
    }
    link.received.clear();
    mGame.log().clear();
}

void Monkey::note(const std::string& action) {
    mDiary.note(layout_mgr::state() + ": " + action);
}

/// Numbered controls, such as the rows of a list, count as one.
Monkey::Memory& Monkey::memoryOf(std::string control) {
    std::erase_if(control, [](char c) { return c >= '0' && c <= '9'; });
    return mControls[control];
}

// A control tried once has novelty 1/2. If it leads from a state with 99 acts to one with 9, the
// ratio 100/10 is cut to 5 and the appeal is 2.5; the other way round, 0.1 is raised to 0.3 and
// gives 0.15, so the way back stays possible.
double Monkey::appealOf(const Memory& control) {
    const double novelty = 1.0 / (1 + control.timesTried);
    if (control.leadsTo.empty())
        return novelty;
    const double here = 1 + mActionsByState[layout_mgr::state()];
    const double there = 1 + mActionsByState[control.leadsTo];
    return novelty * std::clamp(here / there, 0.3, 5.0);
}

Monkey::Aim Monkey::anywhere() {
    const Vec2 point{mDice.between(0, platform::kDesignWidth),
                     mDice.between(0, platform::kDesignHeight)};
    return {point, format("%d,%d", point.x, point.y)};
}

Monkey::Aim Monkey::aim() {
    // While a guide shows, half the aims go to what it has lit. Of the others, one in ten ignores
    // the controls, and so does an aim that finds none within reach.
    if (const std::optional<Vec2> lit = litPoint(mGame.scene()); lit && mDice.oneIn(2))
        return {*lit, "the lit region"};
    const std::optional<Aim> control = mDice.oneIn(10) ? std::nullopt : aimAtControl();
    return control ? *control : anywhere();
}

std::optional<Monkey::Aim> Monkey::aimAtControl() {
    std::vector<Candidate> candidates;
    for (const Node* screen : mGame.scene().children())
        collectControls(*screen, *screen, candidates);
    for (Candidate& candidate : candidates)
        candidate.weight = appealOf(memoryOf(candidate.name));

    while (!candidates.empty()) {
        const Candidate chosen = drawByWeight(candidates, mDice);
        // What takes the touch may be another control that covers the choice. A part inside the
        // chosen control will do, and it decides whether typing can follow.
        const Widget* taker = engine::controlAt(mGame.scene(), chosen.point);
        if (taker && taker->isWithin(*chosen.control)) {
            mLastTried = &memoryOf(chosen.name);
            ++mLastTried->timesTried;
            return Aim{chosen.point, chosen.name,
                       dynamic_cast<const engine::EditBox*>(taker) != nullptr};
        }
        // What covers one control of another screen covers its neighbours too.
        const bool foreignCover = taker && !taker->isWithin(*chosen.screen);
        std::erase_if(candidates, [&](const Candidate& other) {
            return other.control == chosen.control ||
                   (foreignCover && other.screen == chosen.screen &&
                    taker->containsPoint(other.point));
        });
    }
    return std::nullopt;
}

std::optional<Monkey::Aim> Monkey::aimAt(const std::string& target) {
    const Node* node = driver::probe::find(mGame.scene(), target);
    if (!node)
        return std::nullopt;
    const driver::probe::Reach reach = driver::probe::reach(mGame.scene(), *node);
    return reach.obstacle.empty() ? std::optional(Aim{reach.point, target}) : std::nullopt;
}

bool Monkey::canReach(const std::string& target) {
    return aimAt(target).has_value();
}

bool Monkey::tapOn(const std::string& target) {
    const std::optional<Aim> found = aimAt(target);
    if (found)
        tapAt(*found);
    return found.has_value();
}

bool Monkey::typeInto(const std::string& target, const std::string& text) {
    if (!tapOn(target))
        return false;
    // Selecting all first makes the text replace what the box held.
    mGame.client().handle(platform::KeyEvent{Key::SelectAll});
    mGame.client().handle(platform::TextEvent{text});
    return true;
}

void Monkey::tapAt(const Aim& target) {
    note("tap " + target.name);
    mGame.touch(TouchPhase::Began, target.point);
    mGame.touch(TouchPhase::Ended, target.point);
    mTyping = target.takesText;
}

void Monkey::tap() {
    const Aim target = aim();
    tapAt(target);
    if (!mDice.oneIn(20))
        return;
    // Taps the same point one frame later, whatever the first tap has brought up there.
    pass(kFrame);
    tapAt(target);
}

void Monkey::hold() {
    const Aim target = aim();
    note("hold " + target.name);
    mGame.touch(TouchPhase::Began, target.point);
    for (std::size_t frames = 1 + mDice.below(3); frames > 0; --frames)
        pass(mDice.among(kPauses));
    mGame.touch(mDice.oneIn(5) ? TouchPhase::Cancelled : TouchPhase::Ended, target.point);
}

bool Monkey::followGuide() {
    const std::optional<Vec2> lit = litPoint(mGame.scene());
    if (!lit)
        return false;
    // One lesson is known by its words and asks for a drag instead of a tap. Its two points are
    // fixed, so they have to follow the layout of the lineup.
    const engine::Node* words = driver::probe::find(mGame.scene(), "novice_guide/content");
    if (words && driver::probe::isOnScreen(*words) &&
        driver::probe::textOf(*words).find("拖到中间") != std::string::npos)
        // From the first place of the lineup to the second, which the guide lights together.
        dragAlong({{120, 650}, "the first place"}, {{320, 650}, "the second place"});
    else
        tapAt({*lit, "the lit region"});
    return true;
}

void Monkey::drag() {
    const Aim from = aim();
    dragAlong(from, mDice.oneIn(2) ? aim() : anywhere());
}

void Monkey::dragAlong(const Aim& from, const Aim& to) {
    constexpr int kMoves = 3;
    note(format("drag %s to %s", from.name, to.name));
    mGame.touch(TouchPhase::Began, from.point);
    for (int move = 1; move <= kMoves; ++move) {
        // The steps go to 1/3, 2/3 and the whole way; 1.0 keeps the division from being done in
        // integers, which would give 0, 0 and 1.
        mGame.touch(TouchPhase::Moved,
                    from.point + (to.point - from.point) * (1.0 * move / kMoves));
        pass(mDice.among(kPauses) / kMoves);
    }
    mGame.touch(mDice.oneIn(20) ? TouchPhase::Cancelled : TouchPhase::Ended, to.point);
}

void Monkey::wheel() {
    const Aim target = aim();
    note("wheel over " + target.name);
    const auto notches = static_cast<float>(mDice.between(-30, 30));
    mGame.client().handle(platform::WheelEvent{target.point.x, target.point.y, 0, notches});
}

void Monkey::type() {
    if (mDice.oneIn(2)) {
        const Key key = mDice.among(kKeys);
        note(format("key %d", key));
        mGame.client().handle(platform::KeyEvent{key, mDice.oneIn(3)});
        return;
    }
    const std::string text = mDice.among(kTexts);
    note("type " + Value(text).dump());
    // One text in five arrives as an input method's unfinished composition instead of as typed
    // text.
    if (mDice.oneIn(5))
        mGame.client().handle(platform::CompositionEvent{text, 1});
    else
        mGame.client().handle(platform::TextEvent{text});
}

void Monkey::shake() {
    constexpr double kStillSeconds = 0.55;
    note("shake");
    for (std::size_t jolts = 2 + mDice.below(6); jolts > 0; --jolts) {
        // Flipping the sign gives each jolt the opposite direction, and the member carries it over
        // to the next shake.
        mTilt = -mTilt;
        mGame.client().handle(platform::AccelerationEvent{mTilt, -1, 0});
    }
    pass(kFrame);
    pass(kStillSeconds);
}

void Monkey::wait() {
    note("wait");
    for (std::size_t frames = 1 + mDice.below(6); frames > 0; --frames)
        pass(mDice.between(0.2, 1));
}

} // namespace qz::soak
