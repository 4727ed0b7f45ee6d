/*
 * Draws a random stage of the current chapter and starts its battle. A press or a shake goes
 * through the lineup and stamina checks to startDraw(), which picks the stage and hands HeadDraw a
 * script; its callbacks then lead past stars and a possible redraw to startBattle(). mPhase guards
 * this path: Ready admits a draw, Drawing and Starting refuse one. onRaidSet() restores the
 * resting screen and also opens each draw. Chapter and world ids are shared with CUiExplore, which
 * has to hear of changes made here.
 */
#include "screens/campaign/ui_challenge.h"

#include "base/log.h"
#include "base/tick_mgr.h"
#include "engine/action.h"
#include "engine/particles.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "interface/shake.h"
#include "interface/sound.h"
#include "platform/random.h"
#include "rules/campaign.h"
#include "rules/global.h"
#include "rules/records/player.h"
#include "screens/activities/ui_active.h"
#include "screens/activities/ui_dine_together.h"
#include "screens/battle/combat_mgr.h"
#include "screens/battle/ui_promoteway.h"
#include "screens/campaign/campaign_display.h"
#include "screens/campaign/ui_explore.h"
#include "screens/campaign/ui_raid.h"
#include "screens/shell/ui_potion_prompts.h"
#include "settings/item_tables.h"
#include "settings/scene_tables.h"

namespace qz {
namespace {

using settings::RaidRow;

const layout_mgr::ScreenClass<CUiChallenge> kScreenClass("ui_challenge.CUiChallenge");

bool isShownState() {
    return layout_mgr::state() == "challenge";
}

constexpr int kBarSlots = 12;
constexpr double kBarPitch = 50;
constexpr int kDropSlots = 4;
constexpr int kStarCount = 3;
constexpr double kStarScales[kStarCount] = {1, 1.2, 1};
constexpr double kStarPopTime = 0.4;
constexpr double kBlinkTime = 2.4;
constexpr int kBlinks = 6;
/// Up to this level the first draw stands.
constexpr int kLastLevelWithoutRedraw = 5;
constexpr double kShakeRearmDelay = 1;

constexpr const char* kSkin = "loadui/widgets/icon_round_01.png";
constexpr const char* kGreySkin = "loadui/widgets/icon_round_01g.png";
constexpr const char* kCaption = "loadui/widgets/words_tz.png";
constexpr const char* kGreyCaption = "loadui/widgets/words_tz_g.png";
constexpr const char* kRedrawCaption = "loadui/widgets/words_reelect.png";

std::string effectPath(std::string_view name) {
    return format("images/effect/%s/%s.sam", name, name);
}

std::string qualityRingOf(const RaidRow& stage) {
    switch (stage.ruleType()) {
    case RaidRuleType::elite:
        return effectPath("kapianpinzhi_02");
    case RaidRuleType::boss:
        return effectPath("kapianpinzhi_03");
    default:
        return effectPath("kapianpinzhi_00");
    }
}

int starsOf(const RaidRow& stage) {
    return AssessStar(campaign::gradeOf(stage.sceneId, stage.id));
}

const std::string& starImage(bool lit) {
    return lit ? global::starIcon.Light : global::starIcon.black;
}

const std::string& barImageOf(const RaidRow& stage) {
    const auto& images = global::sceneStateImage;
    if (stage.ruleType() == RaidRuleType::elite)
        return images.Elite;
    if (stage.ruleType() == RaidRuleType::boss)
        return images.Boss;
    return player().scene().at(stage.sceneId).has(stage.id) ? images.Have : images.Not;
}

/// Any stage of the same chapter, for a head that is not the chosen one.
const RaidRow& decoyFor(const RaidRow& stage) {
    const auto& ladder = settings::Scene.at(stage.sceneId).raid;
    if (ladder.empty())
        return stage;
    // The bounds are inclusive, so this draws an index from 0 to size - 1, and the empty ladder
    // had to be ruled out before. The chosen stage itself can come up as well.
    const int skipped = platform::random::between(0, static_cast<int>(ladder.size()) - 1);
    const RaidRow* decoy = settings::Raid.find(std::next(ladder.begin(), skipped)->second);
    return decoy ? *decoy : stage;
}

void drawDrops(Widget& box, const RaidRow& stage) {
    const auto& drops = stage.prize.item;
    for (int number = 1; number <= kDropSlots; ++number) {
        Widget& slot = box.at(format("prop_%d", number));
        const settings::ItemRow* item =
            number <= std::ssize(drops) ? settings::Item.find(drops[number - 1].id) : nullptr;
        slot.setVisible(item != nullptr);
        if (!item)
            continue;
        slot.setImage(item->icon);
        slot.at("image").setImage(global::chellengeRewardQualityIcon[item->quality]);
    }
}

// The fill routines hold a reference to the stage and run later, so it has to outlive the draw, as
// a row of the settings table does. The boxes follow at steps of 0.25 s, the last at 1.25 s and so
// well ahead of the rush at 3 s.
std::vector<HeadDraw::Reveal> revealsOf(const RaidRow& stage) {
    const auto drawName = [&stage](Widget& box) {
        box.at("raid_name").setText(stage.name);
        box.at("name_desc").setText(stage.desc);
    };
    return {
        {0.5, "fight", effectPath("kuangkuang_34"),
         [&stage](Widget& box) { box.at("fight_count").setText(stage.fight); }},
        {0.75, "fall", effectPath("kuangkuang_30"),
         [&stage](Widget& box) { drawDrops(box, stage); }},
        {1, "name", effectPath("kuangkuang_33"), drawName},
        {1.25, "Lv", effectPath("kuangkuang_35"),
         [&stage](Widget& box) { box.at("lv_count").setNumber(stage.lv); }},
    };
}

// Asks and also acts: without heroes it opens a message that leads to the lineup, so call it only
// when a draw is really wanted.
bool hasLineup() {
    if (!player().lineupInfo().empty())
        return true;
    message::show("", "没有上阵的英雄,请上阵！", "ok", nullptr,
                  [](const std::string&) { layout_mgr::switchState("lineup"); });
    return false;
}

bool isShowing(std::string_view layoutName) {
    const CWidget* screen = layout_mgr::loaded(layoutName);
    return screen && screen->isVisible();
}

} // namespace

CUiChallenge::CUiChallenge(const std::string& layout)
    : CWidget(layout), mDraw(root(), HeadDraw::kStageFlight) {
    onTap("enter", &CUiChallenge::onChallenge);
    onTap("explore_back", &CUiChallenge::onExploreBack);
    onTap("raid_change", [] { layout_mgr::get<CUiRaid>().displayBox(); });

    Widget& panel = at("challenge_panel");
    mParticles = {
        &panel.add<engine::ParticleSystem>("images/effect/fubenheidong_02/fubenheidong_02.plist"),
        &panel.add<engine::ParticleSystem>("images/effect/fubenheidong_03/fubenheidong_03.plist")};
    for (engine::ParticleSystem* particles : mParticles)
        particles->setPosition(HeadDraw::kStageFlight.origin);

    common_fun::addLoopingEffect(at("anmi"), effectPath("fuben_xuanzhekuang_01"),
                                 at("anmi").size().centre());
    common_fun::addLoopingEffect(at("countdown"), effectPath("fubendaojishi"),
                                 at("countdown").size().centre(), -1);
}

void CUiChallenge::enter(const std::string&, const std::string&) {
    for (engine::ParticleSystem* particles : mParticles)
        particles->start();

    const CUiExplore& map = layout_mgr::get<CUiExplore>();
    // A pending chapter is announced once, as exchange() clears it before setNewSceneId() runs.
    // Otherwise the map's current chapter is taken over.
    if (mWillSceneId && mWillSceneId != mSceneId)
        setNewSceneId(*std::exchange(mWillSceneId, std::nullopt));
    else
        mSceneId = map.getSceneId();
    // A new world is only offered. Until the player agrees, mChooseExploreId keeps its value, and
    // onRaidSet() below draws the old world.
    if (mWillExploreId && mWillExploreId != mChooseExploreId)
        setNewExploreId(*std::exchange(mWillExploreId, std::nullopt));
    else
        mChooseExploreId = map.getExploreId();

    onRaidSet();
    // A refused battle enters the screen also while another one shows, which keeps the shake.
    if (isShownState())
        armShake();
}

void CUiChallenge::leave(const std::string&, const std::string&) {
    for (engine::ParticleSystem* particles : mParticles)
        particles->stop();
    // Drops a shake that is waiting to be armed. HeadDraw registers its timers under its own
    // object, so it is stopped separately.
    tick_mgr::unregister(this);
    mDraw.stop();
    root().stopAllActionsInTree();
    shake::closeShake(this);
    at("raid_change").setEnabled(true);
}

void CUiChallenge::process(double) {
    if (!isShownState()) {
        if (isVisible())
            setVisible(false);
        return;
    }
    const bool counts = CUiRaid::isRanid() && !isShowing("raid") && mPhase != Phase::Starting;
    at("countdown").setVisible(counts);
    if (counts)
        at("timer").setText(layout_mgr::get<CUiRaid>().timeText());
}

void CUiChallenge::setNewSceneId(int sceneId) {
    mSceneId = sceneId;
    // The map is told too, because the next enter() without a pending chapter takes the id from
    // there.
    layout_mgr::get<CUiExplore>().setSceneId(sceneId);
    prompt::show(format("恭喜开启 %s！", settings::Scene.at(sceneId).name));
}

void CUiChallenge::setNewExploreId(int exploreId) {
    const settings::ExploreSceneRow& world = settings::ExploreScene.at(exploreId);
    // The callback refers to the world's table row, and a refusal changes nothing here. On consent
    // the chapter under key 1 of the new world is chosen, and both ids go to the map before the
    // redraw.
    message::confirm(format("恭喜开启 %s ,是否切换挑战？", world.name), this, [this, &world] {
        mChooseExploreId = world.id;
        mSceneId = world.scene.at(1);
        CUiExplore& map = layout_mgr::get<CUiExplore>();
        map.setExploreId(mChooseExploreId);
        map.setSceneId(mSceneId);
        onRaidSet();
    });
}

void CUiChallenge::armShake() {
    shake::shakeSpecifiedNumber(1, this, [this](int) {
        onShakeRaid();
        return false;
    });
}

// The one-second timer belongs to this screen, so leave() drops it and no shake is armed for a
// screen that was left meanwhile.
void CUiChallenge::armShakeSoon() {
    // The stamina prompt outlasts the state that opened it.
    if (isVisible())
        tick_mgr::after(kShakeRearmDelay, this, &CUiChallenge::armShake);
}

// Drawing the screen

void CUiChallenge::onPlayerInfor() {
    campaign::drawHeader(root(), "_hero");
}

// Brings the screen back to rest from any phase: it stops a running draw, removes its effects and
// enables the button. The chapter is drawn only once both ids are set, while the rest happens in
// any case.
void CUiChallenge::onRaidSet() {
    onPlayerInfor();
    if (mChooseExploreId > 0 && mSceneId > 0)
        drawChapter();

    mPhase = Phase::Ready;
    mDraw.reset();
    mRankEffect.remove();
    setEnterButton(true, kSkin, kCaption);
    // A draw turned the sweep off; only leaving the screen turns it on again.
    showSurroundings(true);
}

void CUiChallenge::drawChapter() {
    at("backdrop").setImage(global::exploreBackGroundIamge[mChooseExploreId]);
    at("explore_image").setImage(settings::ExploreScene.at(mChooseExploreId).icon);
    at("chapter_name").setImage(settings::Scene.at(mSceneId).icon);
    drawStageBar();

    mVortex.remove();
    mVortex = common_fun::addLoopingEffect(at("challenge_panel"),
                                           effectPath(format("xuanwo_0%d", mChooseExploreId)),
                                           HeadDraw::kStageFlight.origin, -1);
}

void CUiChallenge::drawStageBar() {
    const auto& ladder = settings::Scene.at(mSceneId).raid;
    // Centring uses the number of stages, capped at 12: five of them stand at -100, -50, 0, 50 and
    // 100 from the middle of the bar. A position without a key or a stage row is hidden.
    const int count = std::min(static_cast<int>(ladder.size()), kBarSlots);
    for (int position = 1; position <= kBarSlots; ++position) {
        Widget& slot = at(format("raid_%d", position));
        const RaidRow* stage =
            ladder.contains(position) ? settings::Raid.find(ladder.at(position)) : nullptr;
        slot.setVisible(stage != nullptr);
        if (!stage)
            continue;
        slot.setX(campaign::centredX(at("stage_bar"), position, count, kBarPitch));
        slot.setImage(barImageOf(*stage));
        slot.at("state").stopAllActions();
        slot.at("state").setVisible(false);
        for (int star = 1; star <= kStarCount; ++star)
            slot.at(format("star_%d", star)).setImage(starImage(star <= starsOf(*stage)));
    }
}

void CUiChallenge::setEnterButton(bool enabled, const char* skin, const char* caption) {
    at("enter").setTouchEnabled(enabled);
    at("enter").setImage(skin);
    at("enter_image").setImage(caption);
}

/// All that gives way to the battle. The big stars wait for the next draw in either case.
void CUiChallenge::showSurroundings(bool shown) {
    at("get_message").setVisible(!shown);
    for (const char* name : {"select", "explore_back", "raid_change", "infor", "challenge_panel"})
        at(name).setVisible(shown);
    for (int number = 1; number <= kStarCount; ++number) {
        Widget& star = at(format("stars.star_%d", number));
        // Also breaks the chain of onStar(), where the next star is called by the action of the
        // previous one.
        star.stopAllActions();
        star.setVisible(false);
    }
    // While another state shows, as it may after a refused battle, "main" is left as that state
    // has it.
    if (!isShownState())
        return;
    if (shown)
        layout_mgr::show("main");
    else
        layout_mgr::hide("main");
}

// Drawing a stage

void CUiChallenge::onChallenge() {
    if (hasLineup() && mayDraw())
        startDraw(true);
}

void CUiChallenge::onShakeRaid() {
    // The phase is tested before hasLineup() and mayDraw(), since these open messages and a shake
    // during a draw must stay silent.
    if (CUiPromoteWay::isUp() || mPhase != Phase::Ready || !hasLineup() || !mayDraw())
        return;
    if (!startDraw(false))
        armShakeSoon();
}

bool CUiChallenge::mayDraw() {
    if (mPhase != Phase::Ready)
        return false;
    // One point is enough here; the cost of a stage is not compared. With none left, the offer
    // opens as a side effect.
    if (player().stamina() > 0)
        return true;
    offerStamina();
    return false;
}

void CUiChallenge::offerStamina() {
    const auto onGotoDiner = [] {
        if (!CUiDineTogether::getCanEat()) {
            prompt::show("聚餐时间还没到,要不试试喝体力药水吧！");
            return false;
        }
        openActivity(ActiveType::DineTogether);
        return true;
    };
    const auto onClose = [this] {
        armShakeSoon();
        return true;
    };
    // Copies onClose, since the prompt may call this after offerStamina() has returned. It ends
    // like a plain close and arms the shake again, which onGotoDiner does not do because it leads
    // away to an activity.
    const auto onGotoUse = [onClose] {
        offerItemShop("缺少道具：体力药水！是否前往商城购买？");
        return onClose();
    };
    prompt::staminaNonePrompt(this, {onGotoDiner, onGotoUse, onClose});
}

bool CUiChallenge::startDraw(bool pressed) {
    // A shake turns the sweep off before it draws, whatever it finds; a press once it has a stage.
    if (!pressed)
        turnSweepOff();
    // Clears the previous draw first, which makes a redraw possible. It also enables the button,
    // so the lines that disable it have to follow.
    onRaidSet();
    if (pressed)
        setEnterButton(false, kGreySkin, kGreyCaption);
    else
        at("enter").setTouchEnabled(false);
    const auto raidId =
        common_fun::getRandomRaidId(player().id(), player().scene().value(), mSceneId);
    const RaidRow* stage = raidId ? settings::Raid.find(*raidId) : nullptr;
    if (!stage) {
        // The chapter's rows are broken: say so, and let the player try again.
        log::error("战斗随机id出错,请重试！");
        setEnterButton(true, kSkin, kCaption);
        return false;
    }
    // Set once a stage is certain: on the failure above the phase is still Ready from onRaidSet(),
    // so another try passes mayDraw().
    mPhase = Phase::Drawing;
    turnSweepOff();
    mDraw.start(scriptFor(*stage));
    return true;
}

void CUiChallenge::turnSweepOff() {
    layout_mgr::hide("raid");
    at("raid_change").setEnabled(false);
}

// Callbacks hold a reference to the stage, which startDraw() takes from the settings table, so
// they may run long after this returns. Each of the four other heads asks for a decoy of its own,
// so pictures can repeat.
HeadDraw::Script CUiChallenge::scriptFor(const RaidRow& stage) {
    const auto dress = [&stage](Widget& head, bool chosen) {
        const RaidRow& shown = chosen ? stage : decoyFor(stage);
        head.setImage(shown.icon);
        head.at("out_line").setImage(global::raidImageOutLine[shown.rule]);
    };
    return {
        .dress = dress,
        .onLanded = [this] { onLanded(); },
        .headEffect = qualityRingOf(stage),
        .onArrived = [this, &stage] { onArrived(stage); },
        .reveals = revealsOf(stage),
        .onRush = [this] { onCombat(); },
        .onFinished = [this, id = stage.id] { startBattle(id); },
    };
}

void CUiChallenge::onLanded() {
    // Up to level 5 the phase stays Drawing, so the draw can't be repeated. From level 6 it is
    // Ready again while the draw goes on, and a press restarts it until onCombat() ends the choice
    // 3.5 s later: 0.1 s pause, 0.4 s return, 3 s at the centre.
    if (player().lv() <= kLastLevelWithoutRedraw)
        return;
    mPhase = Phase::Ready;
    setEnterButton(true, kSkin, kRedrawCaption);
}

void CUiChallenge::onArrived(const RaidRow& stage) {
    if (stage.ruleType() == RaidRuleType::elite || stage.ruleType() == RaidRuleType::boss) {
        const bool isBoss = stage.ruleType() == RaidRuleType::boss;
        mRankEffect = common_fun::playEffectOnce(
            at("heads"), effectPath(isBoss ? "fubenzhongjian_05" : "fubenzhongjian_04"),
            HeadDraw::kStageFlight.origin, -1);
    }

    for (const auto& [position, raidId] : settings::Scene.at(mSceneId).raid) {
        if (raidId != stage.id || position > kBarSlots)
            continue;
        Widget& state = at(format("raid_%d.state", position));
        state.setImage(global::sceneStateImage.Ing);
        state.setVisible(true);
        state.run(engine::blink(kBlinkTime, kBlinks));
    }
    onStar(1, starsOf(stage));
}

/// Pops in one of the big stars, and then the next.
void CUiChallenge::onStar(int number, int earned) {
    // Ends the chain after the third star. Star 2 starts at 2.4 and shrinks to 1.2 in 0.4 s, and
    // its end calls star 3. With two earned, star 3 pops in dark and without a sound.
    if (number > kStarCount)
        return;
    const bool isLit = number <= earned;
    const double scale = kStarScales[number - 1];
    Widget& star = at(format("stars.star_%d", number));
    star.setImage(starImage(isLit));
    star.setVisible(true);
    star.setScale(2 * scale);
    star.run(engine::sequence(engine::scaleTo(kStarPopTime, scale),
                              engine::call([=, this] { onStar(number + 1, earned); })));
    if (isLit)
        onPlayStarSound();
}

void CUiChallenge::onPlayStarSound() {
    sound::playEffect(global::SoundEffect.star);
}

// Leaving

void CUiChallenge::onCombat() {
    // Starting closes the time for a redraw and hides the countdown. The head is still rushing
    // now; the battle follows when it has faded, 0.35 s later.
    mPhase = Phase::Starting;
    mDraw.centreEffect().setVisible(false);
    showSurroundings(false);
}

void CUiChallenge::startBattle(int raidId) {
    mRankEffect.remove();
    // A refused battle leaves the surroundings hidden and the phase at Starting, so onRaidSet()
    // has to restore both.
    if (!combat_mgr::combat(CombatType::Duplicate, raidId))
        onRaidSet();
}

void CUiChallenge::onExploreBack() {
    layout_mgr::switchState("explore");
    // An id below 1, as before a world was chosen, opens world 1.
    layout_mgr::get<CUiExplore>().setExploreId(std::max(mChooseExploreId, 1));
}

} // namespace qz
