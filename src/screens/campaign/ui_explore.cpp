/*
 * Draws the map of worlds and turns touches or a shake into the choice of one chapter. Entering
 * resets the screen to the furthest open world; setExploreId() then redraws in two passes, first
 * the world buttons, then all that belongs to the chosen world. Progress is read from the player's
 * record at each redraw, so the screen itself keeps little more than the chosen world, the count
 * of open ones and the touch in progress. That touch lives in mPress: process() turns it into a
 * long press, a release before then into a tap. Every accepted choice ends in challenge(), which
 * stores the chapter id and switches the state.
 */
#include "screens/campaign/ui_explore.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/frame_clock.h"
#include "core/format.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "interface/common_fun_display.h"
#include "interface/controls/novice_guide.h"
#include "interface/gift_bag.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "interface/shake.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "platform/random.h"
#include "rules/campaign.h"
#include "rules/global.h"
#include "rules/records/player.h"
#include "screens/campaign/campaign_display.h"
#include "settings/item_tables.h"
#include "settings/scene_tables.h"

namespace qz {
namespace {

using engine::Vec2;
using settings::SceneRow;

const layout_mgr::ScreenClass<CUiExplore> kScreenClass("ui_explore.CUiExplore");

/// Of worlds, and of the chapters in each.
constexpr int kRaidCount = 5;
// One more than the chapters of a world. drawStarBoxes() gives a prize to positions up to
// kRaidCount alone, so the sixth case is drawn as absent.
constexpr int kStarPrizeCount = 6;
constexpr int kLastLeftCase = 3;
constexpr int kPrizeCount = 8;
constexpr int kFirstChapter = 1;

// Compared with a difference of two frame clock ticks, so it must be in the same unit as nowTick.
constexpr double kLongPressTime = 0.8;
constexpr double kPrizeLingerTime = 0.5;
constexpr double kPrizePanelShift = 100;
constexpr double kStarBoxPitch = 108;

// Tags let a redraw find what an earlier one added to a button. World and chapter buttons can
// share a tag because the search is made on one button at a time.
constexpr int kEffectTag = 1000;
constexpr int kMarkerTag = 1001;
constexpr Vec2 kMarkerOffset{0, 40};
constexpr const char* kCurrentChapterEffect = "images/effect/fubentishi_01/fubentishi_01.sam";
constexpr const char* kFireflies = "images/effect/map_motes/map_motes.sam";

// The number of parts a way is cut into. Dots stand at the inner cuts alone, so 11 parts give 10
// dots and none falls on a chapter button.
constexpr int kTrailDots = 11;
constexpr double kTrailBow = 22;

// Positions count from 1 to 5 and are not checked here, so callers must stay in that range. Worlds
// 1 to 4 use the first arrangement and later ones the second: position 2 is at {445, 328} in world
// 4 and at {417, 355} in world 5.
Vec2 chapterPoint(int world, int position) {
    constexpr int kFirstWorldOfB = 5;
    constexpr Vec2 kArrangementA[] = {{236, 433}, {445, 328}, {205, 224}, {415, 118}, {446, 188}};
    constexpr Vec2 kArrangementB[] = {{236, 433}, {417, 355}, {188, 247}, {304, 100}, {446, 188}};
    return (world < kFirstWorldOfB ? kArrangementA : kArrangementB)[position - 1];
}

Value fightInfo() {
    return player().scene().value();
}

/// Whether a boss of the chapter has been beaten.
bool confirmSceneIdWin(int sceneId) {
    // Goes over the stages found in the player's record, not those in the chapter's table, so a
    // chapter without any record counts as not won. Stages without a settings row are passed over,
    // and the comparison also lets in rule types ordered after boss.
    return std::ranges::any_of(player().scene().at(sceneId).keys(), [&](int raidId) {
        const settings::RaidRow* stage = settings::Raid.find(raidId);
        return stage && stage->ruleType() >= RaidRuleType::boss &&
               isWin(campaign::gradeOf(sceneId, raidId));
    });
}

// Each recorded stage counts once if its grade is a win, however good the grade.
int wonStages(int sceneId) {
    return static_cast<int>(
        std::ranges::count_if(player().scene().at(sceneId).keys(), [&](int raidId) {
            return isWin(campaign::gradeOf(sceneId, raidId));
        }));
}

// The first chapter has nothing before it. Any later one needs a beaten boss in the chapter named
// by needScene; ordinary wins there are not enough.
bool mayEnter(const SceneRow& chapter) {
    return chapter.id <= kFirstChapter || confirmSceneIdWin(chapter.needScene);
}

// Wider than mayEnter(): one won stage is enough to draw a chapter as open. This governs looks
// alone, while a tap is still decided by mayEnter().
bool looksOpen(const SceneRow& chapter) {
    return wonStages(chapter.id) > 0 || mayEnter(chapter);
}

// An id without a row gives an empty name, so a prompt can still be built around it.
template <class Row>
std::string nameIn(const settings::Table<Row>& table, int id) {
    const Row* row = table.find(id);
    return row ? row->name : "";
}

// Gold and money become ordinary gifts under their item ids, ahead of the listed prizes. An amount
// missing from the settings enters as 0, which is why the list goes through withoutEmpty() last.
gift_bag::GiftList giftsOf(const settings::StarPrize& box) {
    gift_bag::GiftList gifts{{GameSet.GoldId, box.rmb.value_or(0)},
                             {GameSet.MoneyId, box.money.value_or(0)}};
    gifts.insert(gifts.end(), box.prize.begin(), box.prize.end());
    return gift_bag::withoutEmpty(std::move(gifts));
}

// Actions are stopped first, since a queued hide or an unfinished scaling would otherwise go on
// working on the panel that is being opened.
void popOpen(Widget& panel) {
    panel.stopAllActions();
    panel.setVisible(true);
    panel.setScale(0.1);
    panel.run(engine::scaleTo(0.1, 1));
}

// Cards and chips take their outline from the item's quality, everything else from its look. The
// badge is hidden when the look has none.
void drawPrize(Widget& slot, const settings::ItemRow& item) {
    const ItemLook look = lookOf(item);
    const bool isHero = item.itemClass == ItemType::Card || item.itemClass == ItemType::Chip;
    drawItemName(slot.at("name"), item);
    slot.at("icon").setImage(item.icon);
    slot.at("out_line").setImage(isHero ? global::qualityPathSmall[item.quality] : look.frame);
    slot.at("elemnt").setVisible(!look.badge.empty());
    slot.at("elemnt").setImage(look.badge);
}

} // namespace

// mPrizePanel has to stay declared before mPrizePanelHome: members are initialised in the order of
// declaration, and the home position is read through that reference.
CUiExplore::CUiExplore(const std::string& layout)
    : CWidget(layout), mPrizePanel(at("prize_infor")), mPrizePanelHome(mPrizePanel.position()) {
    onTap("message_panel", &CUiExplore::hidePanels);
    onTap("explore_title", &CUiExplore::onExploreTitle);
    // World buttons need only a tap. Chapter buttons get the raw events instead, because a long
    // press can be told from a tap only by seeing the push as well as the release.
    for (int position = 1; position <= kRaidCount; ++position) {
        onTap(format("scene_%d", position), &CUiExplore::onChooseExplore, position);
        assignChildEvent(format("raid_%d", position), &CUiExplore::onSceneInforAndNnter, position);
    }
    for (int position = 1; position <= kStarPrizeCount; ++position)
        onTap(format("star_prize_%d.box", position), &CUiExplore::onStarBox, position);

    Widget& background = at("message_panel");
    // Added once here and not in the redraw, where each change of world would lay another copy on
    // top.
    common_fun::addLoopingEffect(background, kFireflies, background.size().centre());
}

void CUiExplore::enter(const std::string&, const std::string&) {
    // The reset comes before the shake is armed, because a shake looks up the row of
    // mChooseExploreId, which is 0 until the first entry.
    onReset();
    shake::shakeSpecifiedNumber(1, this, [this](int) {
        onShakeExplore();
        return false;
    });
}

void CUiExplore::leave(const std::string&, const std::string&) {
    shake::closeShake(this);
}

void CUiExplore::process(double nowTick) {
    if (isVisible() && layout_mgr::state() != "explore")
        setVisible(false);
    // Clearing isEnter marks the touch as used up. The release that follows then closes the prize
    // panel instead of entering the chapter.
    if (mPress.isEnter && !mPrizePanel.isVisible() && nowTick - mPress.pushTime >= kLongPressTime) {
        mPress.isEnter = false;
        showPrizePanel(mPress.pushId);
    }
}

void CUiExplore::onReset() {
    mPress = {};
    hidePanels();
    onPlayerInfor();
    // The count serves as the number of the furthest open world, so it relies on worlds opening in
    // order. Numbers above 5 are left out and the result is at least 1: a list of 1, 2, 3 and 6
    // gives 3, an empty one gives 1. It must be set before setExploreId(), whose redraw takes the
    // locks from it.
    const auto open = std::ranges::count_if(common_fun::getExploreInfo(fightInfo()),
                                            [](int world) { return world <= kRaidCount; });
    mExploreCount = std::max(static_cast<int>(open), 1);
    setExploreId(mExploreCount);
}

void CUiExplore::hidePanels() {
    at("explore_infor").setVisible(false);
    mPrizePanel.setVisible(false);
}

// Null has three causes: no row for the world, no chapter at this position, or a chapter id
// without a row. Callers treat them alike.
const SceneRow* CUiExplore::chapterAt(int position) const {
    const auto* world = settings::ExploreScene.find(mChooseExploreId);
    if (!world || !world->scene.contains(position))
        return nullptr;
    return settings::Scene.find(world->scene.at(position));
}

// Gives the position of the first chapter whose boss is unbeaten, not its id. Positions without a
// chapter are skipped, and nothing is returned when all are won.
std::optional<int> CUiExplore::confirmCurrentSceneId() const {
    for (int position = 1; position <= kRaidCount; ++position)
        if (const SceneRow* chapter = chapterAt(position))
            if (!confirmSceneIdWin(chapter->id))
                return position;
    return std::nullopt;
}

// Drawing

void CUiExplore::setExploreId(int id) {
    mChooseExploreId = id;
    onSetExploreInfor();
    onUpdataExploreInfor();
}

void CUiExplore::onPlayerInfor() {
    campaign::drawHeader(root());
}

void CUiExplore::onSetExploreInfor() {
    for (int world = 1; world <= kRaidCount; ++world) {
        Widget& button = at(format("scene_%d", world));
        const Vec2 centre = button.size().centre();
        const bool isOpen = world <= mExploreCount;

        Widget& lock = at(format("lock_%d", world));
        lock.setVisible(!isOpen);
        lock.setImage(global::exploreLockIamge[world]);
        button.at("world_name").setGrey(!isOpen);
        // The planet effect is removed from a locked world but left alone on an open one that
        // already has it, so choosing another world does not restart its animation.
        if (!isOpen) {
            button.removeChildByTag(kEffectTag);
        } else if (!button.childByTag(kEffectTag)) {
            const auto planet =
                format("images/effect/fubentansuo0%d/fubentansuo0%d.sam", world, world);
            common_fun::addLoopingEffect(button, planet, centre, -1).setTag(kEffectTag);
        }

        // The marker is taken off every world first and then given to the chosen one, so it moves
        // with the choice.
        button.removeChildByTag(kMarkerTag);
        if (world == mChooseExploreId) {
            auto& marker = button.add<engine::Sprite>(global::exploreSitIamge);
            marker.setPosition(centre + kMarkerOffset);
            marker.setTag(kMarkerTag);
        }
    }
}

void CUiExplore::onUpdataExploreInfor() {
    const auto* world = settings::ExploreScene.find(mChooseExploreId);
    if (!world)
        return;
    at("explore_title").setImage(global::exploreTitleImage[world->id]);
    at("explore_title_image").setImage(world->icon);
    at("explore_infor.text").setText(world->desc);
    at("message_panel").setImage(global::exploreBackGroundIamge[world->id]);

    const bool isPassed = common_fun::isPassExploreInfo(fightInfo(), world->id);
    // Position 0 matches no button, so a passed world has no chapter highlighted.
    const int current = isPassed ? 0 : confirmCurrentSceneId().value_or(0);
    for (int position = 1; position <= kRaidCount; ++position) {
        Widget& button = at(format("raid_%d", position));
        const SceneRow* chapter = chapterAt(position);
        button.setVisible(chapter != nullptr);
        if (chapter)
            drawChapter(position, *chapter);
        // Removed even where it will be added again, since the buttons are reused from world to
        // world and would keep the highlight of the last one.
        button.removeChildByTag(kEffectTag);
        if (position == current)
            common_fun::addLoopingEffect(button, kCurrentChapterEffect, button.size().centre(),
                                         zorder::EffectLayer0)
                .setTag(kEffectTag);
    }
    drawTrail();
    drawStarBoxes(*world);
}

void CUiExplore::drawChapter(int position, const SceneRow& chapter) {
    Widget& button = at(format("raid_%d", position));
    const bool isOpen = looksOpen(chapter);
    const auto& skins = isOpen ? global::exploreSceneOpenIamge : global::exploreSceneCloseIamge;
    button.setPosition(chapterPoint(mChooseExploreId, position));
    button.setImage(skins[mChooseExploreId]);
    button.at("image").setImage(chapter.icon);
    button.at("landmark").setImage(global::sceneLandmark[chapter.id]);
    button.at("image").setVisible(isOpen);
    button.at("landmark").setVisible(isOpen);
    // Held as a double so that the share is not cut down to a whole number: 3 wins in 4 stages
    // give 75. A chapter without stages shows 0 instead of dividing by zero.
    const double stages = static_cast<double>(chapter.raid.size());
    button.at("percent").setPercent(stages > 0 ? wonStages(chapter.id) / stages * 100 : 0);
}

/// A bow of lights leads from each chapter to the next, bright as far as the player has come.
void CUiExplore::drawTrail() {
    Widget& trail = at("trail");
    trail.removeChildren();
    // Starts at 2 because each trail is drawn by the chapter it leads to, and that chapter decides
    // whether it is lit.
    for (int position = 2; position <= kRaidCount; ++position) {
        const SceneRow* chapter = chapterAt(position);
        if (!chapter)
            continue;
        const char* light =
            looksOpen(*chapter) ? "loadui/chapter/trail_lit.png" : "loadui/chapter/trail_dim.png";
        const Vec2 from = chapterPoint(mChooseExploreId, position - 1);
        const Vec2 way = chapterPoint(mChooseExploreId, position) - from;
        for (int dot = 1; dot < kTrailDots; ++dot) {
            // The sine is 0 at both ends and 1 halfway, so the dots leave the straight line and
            // return to it. Dot 1 has a share of 1/11 and is shifted by about -6.2 in y, dot 5 by
            // about -21.8.
            const double share = static_cast<double>(dot) / kTrailDots;
            const Vec2 bow{0, -kTrailBow * std::sin(share * std::numbers::pi)};
            trail.add<engine::Sprite>(light).setPosition(from + way * share + bow);
        }
    }
}

void CUiExplore::drawStarBoxes(const settings::ExploreSceneRow& world) {
    const int stars = common_fun::getStarNum(world.id, fightInfo());
    at("current_star").setImage(global::starIcon.Light);
    at("current_star.count").setNumber(stars);

    const auto& cases = global::exploreStarSelectImage;
    // Used only to centre the row. The smaller of the two counts is taken because a box is shown
    // only where there is both a prize and a chapter.
    const int boxCount = std::min(world.star.size(), static_cast<int>(world.scene.size()));
    for (int position = 1; position <= kStarPrizeCount; ++position) {
        Widget& boxCase = at(format("star_prize_%d", position));
        const settings::StarPrize* prize =
            position <= kRaidCount && chapterAt(position) ? world.star.find(position) : nullptr;
        Widget& box = boxCase.at("box");
        box.setVisible(prize != nullptr);
        boxCase.at("star").setVisible(prize != nullptr);
        if (!prize) {
            boxCase.setImage(cases.Disppear);
            continue;
        }

        const bool isEarned = stars >= prize->needStar;
        // The record is consulted only once the stars suffice. A box therefore has three looks:
        // grey and closed, closed, and open once claimed.
        const bool isClaimed = isEarned && player().getStarPrize().at(world.id).get(position);
        boxCase.setX(campaign::centredX(at("star_boxes"), position, boxCount, kStarBoxPitch));
        boxCase.setImage(position <= kLastLeftCase ? cases.ExistLeft : cases.ExistRight);
        box.setImage(isClaimed ? global::starBox[position].open : global::starBox[position].close);
        box.setGrey(!isEarned);
        boxCase.at("star").setImage(global::starIcon.Light);
        boxCase.at("star.count").setNumber(prize->needStar);
    }
}

void CUiExplore::showPrizePanel(int position) {
    const SceneRow* chapter = chapterAt(position);
    if (!chapter)
        return;
    // Positions 1 and 3 lie on the left in both arrangements of chapterPoint(), so the panel moves
    // right for them and left for the rest. The shift is added to the home position, not the
    // current one, so repeated openings do not add up.
    const bool chapterIsLeft = position == 1 || position == 3;
    mPrizePanel.setPosition(mPrizePanelHome +
                            Vec2{chapterIsLeft ? kPrizePanelShift : -kPrizePanelShift, 0});
    popOpen(mPrizePanel);

    for (int number = 1; number <= kPrizeCount; ++number) {
        Widget& slot = mPrizePanel.at(format("prize_%d", number));
        // The prizes are keyed by slot number, so a missing number or an item without a row leaves
        // its own slot hidden and the others where they are.
        const auto shown = chapter->showPrize.find(number);
        const settings::ItemRow* item =
            shown == chapter->showPrize.end() ? nullptr : settings::Item.find(shown->second);
        slot.setVisible(item != nullptr);
        if (item)
            drawPrize(slot, *item);
    }
}

// Reacting

void CUiExplore::onExploreTitle() {
    Widget& panel = at("explore_infor");
    // Read before hidePanels(), which would make the answer false each time and keep a second tap
    // from closing the panel.
    const bool wasOpen = panel.isVisible();
    hidePanels();
    if (!wasOpen)
        popOpen(panel);
}

void CUiExplore::onChooseExplore(int world) {
    hidePanels();
    if (world > mExploreCount)
        prompt::show(format("%s 还没有开启，努力吧骚年！", nameIn(settings::ExploreScene, world)));
    else
        setExploreId(world);
}

void CUiExplore::onSceneInforAndNnter(Widget&, WidgetEvent event, int position) {
    // While the guide is running, a release goes straight to the chapter, without the press
    // tracking and without asking mayEnter().
    if (novice_guide::isGuidedBuzy()) {
        if (const SceneRow* chapter = chapterAt(position); chapter && event == WidgetEvent::Release)
            challenge(chapter->id);
        return;
    }

    // A further push is ignored while a touch is being followed or the prize panel is up, so a
    // second finger cannot replace pushId.
    if (event == WidgetEvent::Push && !mPress.isEnter && !mPrizePanel.isVisible()) {
        mPress = {.isEnter = true, .pushTime = main_frame::nowTick(), .pushId = position};
        at("explore_infor").setVisible(false);
    }
    if (event != WidgetEvent::Release && event != WidgetEvent::Cancel)
        return;
    // A touch that outlives the map, as when the player is signed out under it, opens nothing.
    if (!isVisible()) {
        mPress = {};
        return;
    }

    // isEnter is still set only if the long press has not fired, and the position must be that of
    // the button first pushed.
    if (mPress.isEnter && mPress.pushId == position) {
        mPress = {};
        onChapterTap(position);
        return;
    }
    // After a long press the panel lingers briefly before it hides. The old actions are stopped so
    // that the wait starts afresh instead of running twice.
    mPrizePanel.stopAllActions();
    mPrizePanel.run(engine::sequence(engine::delay(kPrizeLingerTime), engine::hide(),
                                     engine::call([this] { mPress = {}; })));
}

void CUiExplore::onChapterTap(int position) {
    const SceneRow* chapter = chapterAt(position);
    if (!chapter)
        return;
    if (mayEnter(*chapter))
        challenge(chapter->id);
    else
        prompt::show(
            format("前置关卡 %s 未通过,努力吧骚年！", nameIn(settings::Scene, chapter->needScene)));
}

void CUiExplore::onStarBox(int position) {
    hidePanels();
    const int world = mChooseExploreId;
    // These lookups count on a prize at this position, which drawStarBoxes() also requires before
    // it shows a box. The contents are shown in every case; the checks below decide only whether
    // the prize is requested.
    const settings::StarPrize& prize = settings::ExploreScene.at(world).star.at(position);
    gift_bag::show(giftsOf(prize), global::giftFont.starCollectGift[position]);

    if (common_fun::getStarNum(world, fightInfo()) < prize.needStar)
        prompt::show("星星数量还不够,继续收集吧！");
    else if (player().getStarPrize().at(world).get(position))
        prompt::show("已经领取这个宝箱了！");
    else
        network_mgr::send("CS_GetStarPrize",
                          Value::table({{"exploreId", world}, {"idx", position}}));
}

void CUiExplore::onGetStarPrizeRet(int) {
    // From the record, since another world may be on show by now.
    if (const auto* world = settings::ExploreScene.find(mChooseExploreId))
        drawStarBoxes(*world);
    prompt::show("恭喜获得星星礼包！");
}

void CUiExplore::onShakeExplore() {
    const auto& chapters = settings::ExploreScene.at(mChooseExploreId).scene;
    if (!chapters.empty() && common_fun::isPassExploreInfo(fightInfo(), mChooseExploreId)) {
        // The upper bound is size - 1 so that the iterator never steps to the end: with 5
        // chapters, 0 to 4 are skipped. In a world not yet passed, the chapter comes from
        // getBattleSpeed() instead, or is 0 when it has none.
        const int skipped = platform::random::between(0, static_cast<int>(chapters.size()) - 1);
        challenge(std::next(chapters.begin(), skipped)->second);
    } else {
        challenge(common_fun::getBattleSpeed(fightInfo()).value_or(0));
    }
}

void CUiExplore::challenge(int sceneId) {
    // Stored before the switch, so that whatever runs during the change of state already finds the
    // new chapter in getSceneId().
    mSceneId = sceneId;
    layout_mgr::switchState("challenge");
}

} // namespace qz
