#include "interface/controls/guide_engine.h"

#include <algorithm>

#include "base/data_mgr.h"
#include "base/log.h"
#include "base/tick_mgr.h"
#include "core/trap.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "platform/clock.h"
#include "platform/profile.h"
#include "rules/records/player.h"
#include "settings/story_tables.h"

namespace qz::novice_guide {
namespace {

constexpr std::string_view kProgressRecord = "novice_guide";
/// A tap this soon after a step started doesn't count, in milliseconds.
constexpr std::int64_t kPauseTime = 400;
constexpr double kUpperBubbleY = 800;
constexpr double kMiddleBubbleY = 480;
constexpr double kLowerBubbleY = 200;

/// The finished guides. It is the player record's own table, so both show a newly finished one.
Value getStorageDb() {
    const Value progress = data_mgr::get(kProgressRecord);
    const Value saved = player().novice().value();
    return progress.empty() && saved.isTable() ? data_mgr::set(kProgressRecord, saved) : progress;
}

void setBarsTouchEnabled(bool enabled) {
    if (!layout_mgr::loaded("main"))
        return;
    for (const char* name : {"main", "status"}) {
        if (CWidget* bar = layout_mgr::get(name))
            bar->setTouchEnabled(enabled);
    }
}

void printOnDesktop(const std::string& line) {
    if (!platform::isPhone())
        log::info("%s", line);
}

} // namespace

bool isInBattle() {
    return layout_mgr::isBattlePending() || layout_mgr::state() == "combat";
}

bool CNoviceGuide::isGuided(int id) const {
    return getStorageDb()[id].truthy();
}

void CNoviceGuide::checkGuides() {
    giveWayIfStranded();
    if (mRun.guide || isInBattle() || !player().novice())
        return;
    initialize();
    if (const auto due = findDueGuide())
        startGuide(*due);
    else if (mBuzy && layout_mgr::state() == "result")
        stop();
}

void CNoviceGuide::initialize() {
    if (mOverlay)
        return;
    mOverlay = GuideOverlay::create();
    mOverlay->setTouchHandler({.began = [this](engine::Vec2 point) { return onTouchBegan(point); },
                               .ended = [this](engine::Vec2) { onTouchEnded(); }});
}

std::optional<int> CNoviceGuide::findDueGuide() {
    const Situation situation{mRun.triggers, getStorageDb(), layout_mgr::state(), player().lv()};
    std::optional<int> found;
    for (const auto& row : settings::NoviceGuide) {
        const int id = row.first;
        // Past the one found, only the guides that gave way are looked at, to free them.
        if (mBroken.contains(id) || (found && !mGaveWay.contains(id)))
            continue;
        bool due = false;
        if (!trap([&] { due = checkCondition(row.second, situation); }))
            mBroken.insert(id);
        if (!due)
            mGaveWay.erase(id);
        else if (!found && !mGaveWay.contains(id))
            found = id;
    }
    return found;
}

void CNoviceGuide::startGuide(int id) {
    printOnDesktop(format("触发引导：'%s'", settings::NoviceGuide.at(id).desc));
    mRun.guide = id;
    mRun.step = 1;
    mOverlay->setVisible(false);
    setBarsTouchEnabled(false);
    runStep();
}

void CNoviceGuide::runStep() {
    const auto* steps = settings::NoviceGuideStep.find(*mRun.guide);
    if (!steps) {
        log::error("没有配置id为%d的引导步骤数据!", *mRun.guide);
        abandon();
        return;
    }
    if (mRun.step > std::ssize(*steps)) {
        endGuide();
        return;
    }

    const Step& step = (*steps)[static_cast<std::size_t>(mRun.step - 1)];
    mRun.lastTime = platform::clock::getms();
    mRun.touchPath.clear();
    mRun.paths.clear();
    mRun.delay = step.delay > 0;
    mBuzy = step.buzy;
    mOverlay->removeAnimation();
    mOverlay->setDialogueVisible(false);

    endRegistrations(); // the drawing of a step that was passed before it was drawn
    tick_mgr::after(std::max(step.delay, 0) / 1000.0, this, [this, step] {
        if (!trap([&] { draw(step); }))
            abandon();
    });
}

void CNoviceGuide::draw(const Step& step) {
    log::info("%s %s", step.type, step.content);
    mRun.delay = false;
    mRun.wait = step.wait;
    mRun.waitShake = step.shake;
    mOverlay->setVisible(true);
    if (!drawRegions(step)) {
        abandon();
        return;
    }
    giveWayIfStranded();
    if (!mRun.guide)
        return;
    mOverlay->addAnimation(step);
    doGuideContent(step);
    if (!step.wait && !step.shake && mRun.region.empty())
        runNextStepAtOnce();
}

namespace {

/// Whether the screen that a control path starts with is shown.
bool isShown(const std::string& path) {
    const CWidget* screen = layout_mgr::loaded(path.substr(0, path.find('.')));
    return screen && screen->isVisible();
}

} // namespace

bool CNoviceGuide::drawRegions(const Step& step) {
    const auto highlight = resolveRegion(step.highLight);
    const auto touch = resolveRegion(step.touch);
    const auto touchUp = resolveRegion(step.touchup);
    if (!highlight || !touch || !touchUp)
        return false;

    mRun.region = *touch;
    mRun.regionUp = *touchUp;
    if (touch->widget)
        mRun.touchPath = step.touch;
    for (const auto& [region, text] : {std::pair{*highlight, &step.highLight},
                                       {*touch, &step.touch},
                                       {*touchUp, &step.touchup}}) {
        if (region.widget)
            mRun.paths.push_back(*text);
    }
    if (!highlight->empty())
        mOverlay->addHighlight(highlight->area);
    mOverlay->drawBackground(highlight->empty() ? touch->area : highlight->area);
    return true;
}

void CNoviceGuide::doGuideContent(const Step& step) {
    mOverlay->setDialogueVisible(false);
    if (step.type == "对话上")
        mOverlay->say(step.pos, step.content, kUpperBubbleY);
    else if (step.type == "对话中")
        mOverlay->say(step.pos, step.content, kMiddleBubbleY);
    else if (step.type == "对话下")
        mOverlay->say(step.pos, step.content, kLowerBubbleY);
    else if (step.type == "对话")
        mOverlay->setDialogueVisible(true);
    else if (step.type == "切换界面")
        layout_mgr::switchState(step.content);
    else if (step.type == "禁用主界面")
        setBarsTouchEnabled(false);
    else if (step.type == "启用主界面")
        setBarsTouchEnabled(true);
}

bool CNoviceGuide::runNextStep() {
    if (!network_mgr::isOpen()) {
        stop();
        return false;
    }
    if (!mRun.guide) {
        endGuide();
        return true;
    }
    if (mRun.lastTime && platform::clock::getms() - *mRun.lastTime < kPauseTime)
        return false;
    mOverlay->removeHighlight();
    ++mRun.step;
    runStep();
    return true;
}

bool CNoviceGuide::runNextStepAtOnce() {
    mRun.lastTime.reset();
    return runNextStep();
}

void CNoviceGuide::giveWayIfStranded() {
    // A control on a screen that has been left can't come back into sight: the step would claim
    // every touch that could go back to it, whether the player or a reply left the screen. One
    // merely hidden on the screen shown is waited for. A touch given as a rectangle is meant for
    // the screen of what the step lights, so that screen is asked about too.
    if (!mRun.guide)
        return;
    const auto left = std::find_if_not(mRun.paths.begin(), mRun.paths.end(), isShown);
    if (left == mRun.paths.end())
        return;
    log::info("The guide gives way, since the screen of %s has been left", *left);
    giveWay();
}

void CNoviceGuide::endGuide(bool mayBeDone) {
    // Cleared first, since sending can fail and stop the guide again.
    const Run ended = std::exchange(mRun, {});
    endRegistrations();
    if (mOverlay)
        mOverlay->clear();
    if (!ended.guide)
        return;

    const int id = *ended.guide;
    const auto* steps = settings::NoviceGuideStep.find(id);
    if (!steps)
        log::error("引导表里没有步骤为%d的引导，请策划检查！", id);
    else if (mayBeDone && ended.step >= std::ssize(*steps))
        setGuided(id);
    printOnDesktop("结束引导~~~");
}

/// Frees the player from a guide that cannot go on, without marking it as done. It starts again
/// from its first step when its conditions next hold.
void CNoviceGuide::giveWay() {
    if (mRun.guide)
        mGaveWay.insert(*mRun.guide);
    mBuzy = false;
    endGuide(false);
    setBarsTouchEnabled(true);
}

/// Gives way for the rest of the run: the guide's data is at fault.
void CNoviceGuide::abandon() {
    if (mRun.guide)
        mBroken.insert(*mRun.guide);
    giveWay();
}

void CNoviceGuide::setGuided(int id) {
    const Value progress = getStorageDb();
    progress.set(id, true);
    network_mgr::send("CS_SaveNovice", progress);
}

void CNoviceGuide::stop() {
    mBuzy = false;
    endGuide();
    setBarsTouchEnabled(true);
}

void CNoviceGuide::reset() {
    stop();
    mBroken.clear();
    mGaveWay.clear();
    data_mgr::cleanup(kProgressRecord);
}

} // namespace qz::novice_guide
