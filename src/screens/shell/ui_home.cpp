/*
 * Runs the hub: it turns the ring, lights badges and hints, and sends taps and shakes to other
 * screens. While the hub is the current state, process re-reads the player record and the message
 * tables every frame, so a badge follows its data without being told. enter decides whether the
 * announcement board covers the hub, and arms the shake only if neither the board nor the lottery
 * does; leave disarms it. The board's counter and the lottery picks live in the module state home,
 * outside the screen object.
 */
#include "screens/shell/ui_home.h"

#include "base/data_mgr.h"
#include "base/import.h"
#include "base/storage.h"
#include "base/tick_mgr.h"
#include "engine/action.h"
#include "interface/controls/motion_clip_node.h"
#include "interface/controls/novice_guide.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/scene.h"
#include "interface/shake.h"
#include "interface/zorder.h"
#include "platform/clock.h"
#include "rules/common_fun.h"
#include "rules/daily_chances.h"
#include "rules/global.h"
#include "rules/records/player.h"
#include "screens/activities/ui_active.h"
#include "screens/activities/ui_title.h"
#include "screens/activities/ui_weal.h"
#include "screens/shell/home_board.h"
#include "screens/shell/home_lottery.h"
#include "screens/shell/shortcuts.h"
#include "screens/social/ui_chat.h"
#include "screens/social/ui_friend.h"
#include "settings/player_tables.h"

namespace qz {
namespace {

using engine::Vec2;

constexpr std::string_view kHintGlow = "images/effect/zhuti_tishiguang/zhuti_tishiguang.sam";
constexpr std::string_view kChatGlow = "images/effect/liaotian_01/liaotian_01.sam";
constexpr std::string_view kTransition = "images/effect/jiemianqiehuan/jiemianqiehuan.sam";
constexpr int kFirstGuide = 1;
constexpr int kHaloZ = 0;
constexpr int kCentreZ = 2;
constexpr Vec2 kFloatOffset{0, 10};
constexpr double kFloatSeconds = 3;

const layout_mgr::ScreenClass<CUiHome> kScreenClass("ui_home.CUiHome");

struct State {
    /// The entries into the hub that still show the announcement board: 0 or 1.
    int gameBoardCount = 0;
    /// The picks that the player may still make in the open login lottery.
    int lotteryCount = 0;
};

const Module<State> home("interface.ui.ui_home");

int warSoulLevel() {
    return settings::PlayerBuffer.at(1).lv;
}

/// Unlike the meal page, the ring glows for meals only while the daily one is left.
bool isActivityWaiting() {
    const PlayerView me = player();
    const platform::clock::LocalTime now = platform::clock::localTime();
    const bool hasLunch = me.noonTimeDine() > 0;
    const bool hasDinner = me.afterNoonTimeDine() > 0;
    // With both meals left, any hour will do; with one left, the hour must lie in that meal's own
    // period. A player with only dinner left therefore gets no meal glow until nightTime holds the
    // hour, and dayTimeDine at 0 rules it out at all hours.
    const bool isMealDue = (hasLunch && hasDinner) ||
                           (hasLunch && GameSet.DineTime.noonTime.holds(now.hour)) ||
                           (hasDinner && GameSet.DineTime.nightTime.holds(now.hour));
    return (me.dayTimeDine() > 0 && isMealDue) || daily_chances::canShakeMoneyTree();
}

// The ring's buttons

void onActive() {
    openActivity(ActiveType::LuckyCharm);
}

void onWormhole() {
    if (passesLevelGate(GameSet.ActivePlayerLv.WormHole, "虫洞%d级开放，请您尽快提升等级！"))
        openActivity(ActiveType::WormHole);
}

void onOracle() {
    if (passesLevelGate(GameSet.ActivePlayerLv.Liseten, "神谕%d级开放，请您尽快提升等级！"))
        openActivity(ActiveType::Liseten);
}

void onConquer() {
    if (passesLevelGate(global::Slave.LimitLv, "征服%d级开放，请您尽快提升等级！"))
        openActivity(ActiveType::Conquer);
}

void onSoul() {
    if (passesLevelGate(warSoulLevel(), "战魂%d级开放，请您尽快提升等级！"))
        layout_mgr::switchState("war_soul");
}

void onMap() {
    layout_mgr::get<CUiTitle>().onSwithState("icon_hero");
}

void onAchievement() {
    layout_mgr::switchState("ach_title");
}

void onRecruit() {
    layout_mgr::switchState("shop_hotel");
}

// The fixed buttons

void onFriend() {
    layout_mgr::get<CUiFriend>().onSwitchPanel("friend");
}

void onChat() {
    layout_mgr::switchState("chat");
    layout_mgr::get<CUiChat>().Init();
}

void onSign() {
    layout_mgr::switchState("weal");
    layout_mgr::get<CUiWeal>().onNote();
}

void onMsgMail() {
    layout_mgr::switchState("msg_mail");
}

void onHelp() {
    layout_mgr::switchState("help_list");
}

void onSetUp() {
    layout_mgr::switchState("set_up");
}

void onCharge() {
    layout_mgr::switchState("shop_purchase");
}

} // namespace

int& ui_home::lotteryCount() {
    return home->lotteryCount;
}

CUiHome::ClockSeed::ClockSeed() {
    common_fun::seedFromClock();
}

// Members are built in the order in which the class declares them, and this list relies on it:
// mMain must exist before mCentre is taken from its position, and both before the ball and the
// hints. mCentre is the screen's centre less mMain's position: with a centre of (300, 500) and
// mMain at (100, 50) it is (200, 450).
CUiHome::CUiHome(const std::string& layout)
    : CWidget(layout), mMain(at("main")), mCentre(engine::kDesignSize.centre() - mMain.position()),
      mRing(mMain), mWaterBall(mMain, mCentre), mMailHint(addHint(kHintGlow, {0, 288})),
      mSignHint(addHint(kHintGlow, {-250, 288})), mFriendHint(addHint(kHintGlow, {125, 288})),
      mChatHint(addHint(kChatGlow, {253, -268})),
      mLoadLottery(at("main.view").add<HomeLottery>([this] { armShake(false); })),
      mGameBoard(at("main.view").add<HomeBoard>([this] { armShake(mLoadLottery.isVisible()); })) {
    bindRingButtons();
    bindFixedButtons();
    assignWidgetEvent(mMain, &CUiHome::onRingTouch);
    addCentrePieces();
}

void CUiHome::bindRingButtons() {
    onTap("active", onActive);
    onTap("wormhole", onWormhole);
    onTap("Oracle", onOracle);
    onTap("conquer", onConquer);
    onTap("soul", onSoul);
    onTap("map", onMap);
    onTap("title", onAchievement);
    onTap("recruit", onRecruit);
}

void CUiHome::bindFixedButtons() {
    bindCaptioned("friend", "words_friend03", onFriend);
    bindCaptioned("mail", "words_mail", onMsgMail);
    bindCaptioned("help", "words_help", onHelp);
    bindCaptioned("sign", "words_sign05", onSign);
    bindCaptioned("set_up", "words_set_up", onSetUp);
    onTap("chat", onChat);
    onTap("Button1", onCharge);
}

/// For a button whose caption lights up under the finger.
void CUiHome::bindCaptioned(const std::string& button, const std::string& caption,
                            std::function<void()> action) {
    Widget& label = at(button + "_image");
    const std::string stem = "loadui/widgets/" + caption;
    label.setImage(stem + ".png");
    // The handler outlives this call, so stem and action are copied; label is a widget of this
    // screen and is held by reference. A push lights the caption, a move changes nothing, and any
    // other event puts the plain picture back, but only a release runs the action.
    assignChildEvent(button, [&label, stem, action](Widget&, WidgetEvent event) {
        if (event == WidgetEvent::Move)
            return;
        label.setImage(stem + (event == WidgetEvent::Push ? "_x.png" : ".png"));
        if (event == WidgetEvent::Release)
            action();
    });
}

void CUiHome::addCentrePieces() {
    using common_fun::addLoopingEffect;
    addLoopingEffect(mMain, "images/effect/zhuti_guangquan/zhuti_guangquan.sam", mCentre, kHaloZ);
    // The ring is wider than the screen, so the player is told that it turns.
    addLoopingEffect(mMain, "images/effect/ring_hint/ring_hint.sam", mCentre, kHaloZ);
    Node& runes = addLoopingEffect(mMain, "images/effect/zhuti_fuwen_03/zhuti_fuwen_03.sam",
                                   mCentre, kCentreZ);
    mWaterBall.water().setZ(kCentreZ);
    Node& glass = addLoopingEffect(mMain, "images/effect/zhuti_01/zhuti_01.sam", mCentre, kCentreZ);

    // Three seconds out by 10 and three seconds back: each round ends where it began, so the
    // pieces don't drift. The runes, the glass and the water start the same action together and
    // float as one.
    const engine::Action floating = engine::forever(engine::sequence(
        engine::moveBy(kFloatSeconds, kFloatOffset), engine::moveBy(kFloatSeconds, -kFloatOffset)));
    for (Node* piece : {&runes, &glass, &mWaterBall.water()})
        piece->run(floating);
}

engine::Animation& CUiHome::addHint(std::string_view path, Vec2 offset) {
    auto& hint = common_fun::addLoopingEffect(mMain, path, mCentre + offset, zorder::EffectLayer3);
    hint.setVisible(false);
    return hint;
}

void CUiHome::enter(const std::string&, const std::string&) {
    const PlayerView me = player();
    // The field must be present before its value counts; at 0 or below the lottery is dealt anew.
    if (me.has(PlayerView::kLotteryTimes) && me.lotteryTimes() <= 0)
        mLoadLottery.reSetLottery();
    if (home->gameBoardCount >= 1) {
        // The entry is used up even when the novice guide is running or novice() lacks
        // kFirstGuide, so a board held back here doesn't appear on the next entry by itself.
        --home->gameBoardCount;
        mGameBoard.setVisible(!novice_guide::running() && me.novice().get(kFirstGuide));
    }
    armShake(mLoadLottery.isVisible() || mGameBoard.isVisible());
}

void CUiHome::endSignIn() {
    mLoadLottery.reSetLottery();
    ui_home::lotteryCount() = 0;
    // A shake's shortcut, due in the next frame, would lead out of the login.
    tick_mgr::unregister(this);
}

void CUiHome::leave(const std::string&, const std::string&) {
    // The shake belongs to the hub; left armed, it would lead the player out of another screen.
    shake::closeShake(this);
}

void CUiHome::process(double) {
    // The flag flips on every call, in whatever state. Starting from false, the first call makes
    // it true and skips the ring, the second turns it: the ring moves every other frame at the
    // hub, and process leaves it still while the novice guide runs.
    mIsOddFrame = !mIsOddFrame;
    if (layout_mgr::state() == "home") {
        if (!mIsOddFrame && !novice_guide::running())
            surroundArray();
        SetActiveState();
    }
    mWaterBall.process();
}

void CUiHome::InitSatellite() {
    mRing.resetAngles();
    mIsChatHint = false;
}

void CUiHome::surroundArray() {
    mRing.surroundArray();
}

void CUiHome::onSetChatHint(bool flag) {
    mIsChatHint = flag;
}

void CUiHome::onLoadLottery() {
    mLoadLottery.open();
}

void CUiHome::onChooseLotteryRet(const Value& msg) {
    mLoadLottery.onChooseLotteryRet(msg);
}

void CUiHome::onSetGameBoardCount() {
    // Set, not added to, so several logins before the hub opens still show the board once.
    home->gameBoardCount = 1;
}

// The second argument is whether the player's level opens the entry, and the third, where given,
// whether something waits there. The levels are those that the tap handlers test, so an entry that
// is given another limit needs it in both places.
void CUiHome::SetActiveState() {
    using Entry = HomeRing::Entry;
    constexpr auto kLevels = GameSet.ActivePlayerLv;
    const PlayerView me = player();
    mRing.setBadges(Entry::Map, true);
    mRing.setBadges(Entry::Title, true);
    mRing.setBadges(Entry::Active, true, isActivityWaiting());
    mRing.setBadges(Entry::Recruit, true, daily_chances::canSummonForFree());
    mRing.setBadges(Entry::Conquer, me.reaches(global::Slave.LimitLv),
                    daily_chances::canLootSlave());
    mRing.setBadges(Entry::Wormhole, me.reaches(kLevels.WormHole), me.energy() > 0);
    mRing.setBadges(Entry::Oracle, me.reaches(kLevels.Liseten));
    mRing.setBadges(Entry::Soul, me.reaches(warSoulLevel()));

    mSignHint.setVisible(me.wealInfo().isWealGet() || !daily_chances::hasSignedToday());
    mMailHint.setVisible(data_mgr::get("ismail")["isNew"].asBool());
    mFriendHint.setVisible(!data_mgr::get("msg_friend_list").empty());
    mChatHint.setVisible(mIsChatHint);
}

void CUiHome::onRingTouch(Widget& sender, WidgetEvent event) {
    // onTouch has to see every event, so it stands first: behind the test for Release, the ring
    // would miss pushes and moves. The ball hears of a release only when onTouch returns true.
    if (mRing.onTouch(event) && event == WidgetEvent::Release)
        mWaterBall.onRelease(sender.touchStartPos(), sender.touchEndPos());
}

/// For one shake, unless the player has turned it off or a panel covers the hub.
void CUiHome::armShake(bool isCovered) {
    if (isCovered || !storage::isOn("openShake"))
        return shake::closeShake(this);
    shake::shakeSpecifiedNumber(1, this, [this](int) {
        onShake();
        return false;
    });
}

void CUiHome::onShake() {
    const std::optional<global::Route> route = mShakeShortcuts.draw(player().lv());
    if (!route)
        return;
    // The switch waits for a tick registered under this, which is what lets endSignIn cancel it.
    // The route is copied, as onShake has returned by then, and the transition plays in the scene,
    // not in the hub that follow leaves.
    tick_mgr::after(0, this, [route] {
        common_fun::playOnce(motion_clip_node::effectOnce(kTransition, {}), scene::instance(),
                             engine::kDesignSize.centre(), zorder::Notify);
        follow(*route);
    });
}

} // namespace qz
