/*
 * Shows the tavern's heroes on offer, runs a light over their faces during a summon, and reveals
 * the card won. onSummon blocks the controls and sends the request; process moves the light until
 * the reply has named the face to stop on, and the stop effect then leads to reveal, onRevealed
 * and announce. mSummoning covers only the running light, while mEnded stays false until the
 * announcement. A safety timer started with the request calls reset, which ends a summon not yet
 * announced.
 */
#include "screens/store/ui_shop_hotel.h"

#include "base/import.h"
#include "base/tick_mgr.h"
#include "base/time_mgr.h"
#include "core/format.h"
#include "engine/particles.h"
#include "interface/common_fun_display.h"
#include "interface/controls/motion_clip_node.h"
#include "interface/controls/novice_guide.h"
#include "interface/countdown.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "interface/shake.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/common_fun.h"
#include "rules/daily_chances.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "rules/tavern.h"
#include "screens/heroes/ui_hero_info.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

using settings::ItemRow;
using tavern::kFaces;

const layout_mgr::ScreenClass<CUiShopHotel> kScreenClass("ui_shop_hotel.CUiShopHotel");

// Kept apart from the screen object, so setFlag needs no tavern screen; announce sets it back to
// false.
struct State {
    bool giftEarned = false;
};
const Module<State> state("interface.ui.ui_shop_hotel");

constexpr int kFaceCount = static_cast<int>(kFaces.size());
/// Each face's entry of `shopImageOutLine`.
constexpr int kFaceFrames[kFaceCount] = {3, 3, 1, 2};
constexpr const char* kEmptyFace = "images/heads/a/heads_a_11002.png";
constexpr double kFaceEffectScale = 1.2;

constexpr double kStepTime = 0.1;
constexpr double kSpinAfterReply = 1;
// Counted from the request, so it spans the reply, the further second of spinning and both
// animations.
constexpr double kSafetyTime = 10;
constexpr double kGiftNoticeDelay = 1;
constexpr engine::Vec2 kRevealPoint{320, 480};
/// Over the faces, and under the particles of the card's quality.
constexpr int kRevealZ = 2;
constexpr engine::Vec2 kParticlePoint{320, 530};

/// In the names of the reveal's files. A legend, which is never on offer, borrows the purple one.
const char* colourName(Quality quality) {
    switch (quality) {
    case Quality::White:
        return "white";
    case Quality::Green:
        return "green";
    case Quality::Blue:
        return "blue";
    default:
        return "purple";
    }
}

const char* faceEffectOf(const ItemRow* hero) {
    switch (hero ? hero->quality : Quality::White) {
    case Quality::White:
        return "images/effect/fubenzhongjian_02/fubenzhongjian_02.sam";
    case Quality::Green:
        return "images/effect/kapianpinzhi_01/kapianpinzhi_01.sam";
    case Quality::Blue:
        return "images/effect/kapianpinzhi_02/kapianpinzhi_02.sam";
    default:
        return "images/effect/kapianpinzhi_03/kapianpinzhi_03.sam";
    }
}

/// Null for an empty face.
const ItemRow* heroOn(int order) {
    return settings::Item.find(player().summonInfo().cards().get(kFaces.at(order).name));
}

bool isLocked(int order) {
    return player().summonInfo().locks().get(kFaces.at(order).name);
}

/// The seconds until the offer is next renewed.
time_mgr::Time getRemain() {
    constexpr int kHoursInDay = 24;
    const int period = GameSet.SummonCard.FreeRefueshTime;
    time_mgr::Time soonest = time_mgr::kDay;
    // A period of 6 tries the hours 6, 12, 18 and 24, and the nearest wins; a period of 5 tries 5,
    // 10, 15 and 20. The period must be above 0, or the loop would not end.
    for (int hour = period; hour <= kHoursInDay; hour += period)
        soonest = std::min(soonest, time_mgr::nextDayTime(hour).secondsLeft);
    return soonest;
}

void setBarsTouchable(bool touchable) {
    for (const char* name : {"main", "status"})
        if (CWidget* bar = layout_mgr::loaded(name))
            bar->setTouchEnabled(touchable);
}

} // namespace

void ui_shop_hotel::setFlag(bool flag) {
    state->giftEarned = flag;
}

CUiShopHotel::CUiShopHotel(const std::string& layout) : CWidget(layout) {
    onTap("summon", &CUiShopHotel::onSummon);
    onTap("refresh", &CUiShopHotel::onRefresh);
    for (int order = 0; order < kFaceCount; ++order) {
        const char* name = kFaces[order].name;
        FaceView& face = mFaces[order];
        face.panel = &at(format("panel_%s", name));
        face.round = &at(format("face_%s_round", name));
        face.mask = &at(format("face_%s_mask", name));
        face.img = &at(format("face_%s_img", name));
        face.lock = &at(format("button_%s", name));
        face.round->setImage(global::shopImageOutLine[kFaceFrames[order]]);
        assignWidgetEvent(face.img, &CUiShopHotel::onShowInfo, order);
        onTap(face.lock, &CUiShopHotel::onLockCard, order);
    }

    // Other qualities get no particles, which is why reveal looks them up with find.
    for (const Quality quality : {Quality::Green, Quality::Blue, Quality::Purple}) {
        const char* colour = colourName(quality);
        auto& particles = root().add<engine::ParticleSystem>(
            format("images/effect/zhaomuxingguang_%s/zhaomuxingguang_%s.plist", colour, colour));
        particles.setPosition(kParticlePoint);
        particles.setZ(zorder::EffectLayer2);
        particles.setVisible(false);
        mStaticP[quality] = &particles;
    }
    common_fun::addLoopingEffect(at("circle"), "images/effect/tavern_circle/tavern_circle.sam",
                                 at("circle").size().centre());
    switchFace({});
}

void CUiShopHotel::enter(const std::string&, const std::string&) {
    shake::shakeSpecifiedNumber(1, this, [this](int) {
        // A shake counts as a tap on summon only with the switch on and no summon under way.
        // mEnded also bars it while the price box is up.
        if (at("shake").isSelected() && mEnded)
            onSummon();
        return true;
    });
    refresh();
}

void CUiShopHotel::leave(const std::string&, const std::string&) {
    shake::closeShake(this);
}

void CUiShopHotel::onVisible(bool visible) {
    // The bars are layouts of their own and would stay dead if this screen were hidden in the
    // middle of a summon.
    if (!visible && !mEnded)
        setBarsTouchable(true);
}

void CUiShopHotel::process(double nowTick) {
    if (layout_mgr::state() != "shop_hotel")
        return;
    at("time").setText(Countdown(getRemain()).text());
    if (mSummoning && mOrderTimer <= nowTick)
        stepRoulette(nowTick);
}

// Drawing

void CUiShopHotel::refresh() {
    const PlayerView me = player();
    const SummonInfoView summons = me.summonInfo();
    at("lv_count").setNumber(me.lv());
    at("energy").setText(std::to_string(me.rmb()));
    at("fight_count_hero").setNumber(common_fun::roundUp(me.fight()));
    // Uses beyond the allowance show as 0: with 3 free and 4 used, 3 - 4 = -1 is raised to 0. The
    // factor 1.0 makes the difference a double, as max needs two arguments of one type.
    at("free_times")
        .setNumber(std::max(0.0, 1.0 * GameSet.SummonCard.FreeTimes - summons.getTimes()));
    // The faces keep the old offer while the light runs; switchFace below would also light them
    // all.
    if (mSummoning)
        return;

    for (int order = 0; order < kFaceCount; ++order) {
        drawFace(order);
        // An empty face keeps its lock as it was last drawn.
        if (heroOn(order))
            drawLock(order);
    }
    at("cost_rmb").setNumber(GameSet.SummonCard.GotPrise);
    at("cost_refresh").setNumber(GameSet.SummonCard.RefreshPrise);
    at("friend_times").setNumber(summons.friendTimes());
    switchFace({});
}

void CUiShopHotel::drawFace(int order) {
    FaceView& face = mFaces.at(order);
    const ItemRow* hero = heroOn(order);
    face.img->setImage(hero ? hero->icon : kEmptyFace);
    drawStars(*face.panel, hero ? hero->star : 0);
    face.panel->at("name").setText(hero ? hero->name : "");

    const std::string_view effect = faceEffectOf(hero);
    // An unchanged effect is left running, so a refresh does not start it anew.
    if (face.anim && face.anim->path() == effect)
        return;
    face.anim.remove();
    face.anim = common_fun::addLoopingEffect(*face.panel, effect, face.round->position());
    face.anim->setScale(kFaceEffectScale);
}

void CUiShopHotel::drawLock(int order) {
    FaceView& face = mFaces.at(order);
    face.lock->setImage(isLocked(order) ? global::shopLock.lock : global::shopLock.unlock);
    if (!isLocked(order))
        face.lockAnim.remove();
    else if (!face.lockAnim)
        face.lockAnim = common_fun::addLoopingEffect(
            *face.panel, "images/effect/zhaomusuoding/zhaomusuoding.sam", face.round->position(),
            1);
}

void CUiShopHotel::switchFace(std::optional<int> order) {
    for (int each = 0; each < kFaceCount; ++each) {
        const FaceView& face = mFaces[each];
        // Without an order all faces are lit. With order 2 only face 2 is, and faces 0, 1 and 3
        // show their round and mask.
        const bool isLit = !order || order == each;
        face.round->setVisible(!isLit);
        face.mask->setVisible(!isLit);
        // Still empty when the constructor lights the faces, before the first drawFace.
        if (face.anim)
            face.anim->setVisible(isLit);
    }
}

void CUiShopHotel::setControlsBlocked(bool blocked) {
    setBarsTouchable(!blocked);
    at("summon").setEnabled(!blocked);
    at("refresh").setEnabled(!blocked);
    // The lock buttons are not blocked, so a lock can be asked for in the middle of a summon.
    for (const FaceView& face : mFaces)
        face.img->setTouchEnabled(!blocked);
}

// A summon

void CUiShopHotel::onSummon() {
    if (!daily_chances::canSummonForFree() && !canPay(GameSet.SummonCard.GotPrise))
        return;
    // mOrder is left alone, so the light goes on from the face where it last stood.
    mSummoning = true;
    mEnded = false;
    mEndOrder.reset();
    setControlsBlocked(true);
    tick_mgr::after(kSafetyTime, this, &CUiShopHotel::reset);
    network_mgr::send("CS_SummonCard", Value::table({{"refresh", false}}));
}

void CUiShopHotel::onSummonCardRet(int gotCard, int newCard) {
    mGotCard = gotCard;
    mNewCard = newCard;
    // Looked up now, since the next offer follows the reply.
    for (int order = 0; order < kFaceCount; ++order) {
        // The first matching face wins. If none matches, mEndOrder stays empty and the light runs
        // on until reset.
        if (const ItemRow* hero = heroOn(order); hero && hero->id == gotCard) {
            tick_mgr::after(kSpinAfterReply, this, [this, order] { mEndOrder = order; });
            return;
        }
    }
}

void CUiShopHotel::stepRoulette(double nowTick) {
    // Lit before the test, so the light stands on the final face when it stops. From face 3 to an
    // end at 2 it passes 3, 0, 1 and 2, the step after 3 being (3 + 1) % 4 = 0. An empty mEndOrder
    // equals no face, so the light keeps moving.
    switchFace(mOrder);
    if (mOrder != mEndOrder) {
        mOrder = (mOrder + 1) % kFaceCount;
        mOrderTimer = nowTick + kStepTime;
        return;
    }
    mEndOrder.reset();
    // Ends the stepping in process; mEnded remains false, since the stop effect and the reveal are
    // still to come.
    mSummoning = false;
    const FaceView& face = mFaces.at(mOrder);
    mSummonEffect = common_fun::playOnce(
        motion_clip_node::effectOnce("images/effect/zhaomu_01/zhaomu_01.sam", [this] { reveal(); }),
        *face.panel, face.img->position(), zorder::EffectLayer3);
}

void CUiShopHotel::reveal() {
    const ItemRow& hero = settings::Item.at(mGotCard);
    const char* colour = colourName(hero.quality);
    engine::Animation& card =
        common_fun::playOnce(motion_clip_node::effectOnce(
                                 format("images/effect/zhaomu_%s/zhaomu_%s.sam", colour, colour),
                                 [this] { onRevealed(); }),
                             root(), kRevealPoint, kRevealZ);
    card.setName("reveal");
    // Takes the place of the stop effect, so endSignIn removes whichever of the two is playing.
    mSummonEffect = card;
    card.replaceImage(format("images/effect/zhaomu_%s/zhaomu_%s_360x417.png", colour, colour),
                      hero.image);
    if (const auto particles = mStaticP.find(hero.quality); particles != mStaticP.end()) {
        particles->second->setVisible(true);
        particles->second->start();
    }
}

void CUiShopHotel::onRevealed() {
    // Left due, the safety end could cut short a summon started soon after this one.
    tick_mgr::unregister(this, &CUiShopHotel::reset);
    setControlsBlocked(false);
    novice_guide::notifyCard(mGotCard);
    announce(settings::Item.at(mGotCard).name);
    // Draws the next offer and lights all faces; stepRoulette has already cleared mSummoning, so
    // refresh gets that far.
    refresh();
}

void CUiShopHotel::announce(const std::string& heroName) {
    prompt::show("恭喜你，获得卡牌:" + heroName);
    mEnded = true;
    tick_mgr::after(kGiftNoticeDelay, this, [] {
        // Read when the delay is over, so a flag set meanwhile still counts. The exchange clears
        // it, and one flag gives one notice.
        if (std::exchange(state->giftEarned, false))
            prompt::show("你已经抽10次了，获得了一次赠送好友抽卡次数");
    });
}

void CUiShopHotel::reset() {
    if (mEnded)
        return;
    // Must precede refresh, which leaves the faces alone while mSummoning is true.
    mSummoning = false;
    mEndOrder.reset();
    mEnded = true;
    setControlsBlocked(false);
    refresh();
}

/// Whoever signs in next has not summoned this card, and finds the tavern idle: the summon ends
/// where it is, with no reveal and no announcement.
void CUiShopHotel::endSignIn() {
    // Takes away the safety end, a stop face still to be set and a gift notice still to come,
    // which would otherwise reach the next player.
    tick_mgr::unregister(this);
    mSummonEffect.remove();
    for (const auto& [quality, particles] : mStaticP)
        particles->setVisible(false);
    mSummoning = false;
    mEndOrder.reset();
    mOrder = 0;
    mEnded = true;
    setControlsBlocked(false);
    switchFace({});
}

// The offer

/// If not, a box leads to the top-up screen.
bool CUiShopHotel::canPay(int price) {
    if (player().rmb() >= price)
        return true;
    // Keeps a shake from summoning while the box is up.
    mEnded = false;
    message::show("提示", "星元不足，请充值！", "ok", this, [this](const std::string&) {
        layout_mgr::switchState("shop_purchase");
        // A lock may be asked for in the middle of a summon, whose safety end is then still due.
        mEnded = !tick_mgr::isRegistered(this, &CUiShopHotel::reset);
    });
    return false;
}

void CUiShopHotel::onRefresh() {
    // The same message as a summon, told apart by its refresh value.
    if (canPay(GameSet.SummonCard.RefreshPrise))
        network_mgr::send("CS_SummonCard", Value::table({{"refresh", true}}));
}

void CUiShopHotel::onLockCard(int order) {
    const tavern::Face& face = kFaces.at(order);
    const bool locks = !isLocked(order);
    const std::string question =
        locks ? format("花费%d星元锁定此位置卡牌？", face.lockPrice) : "确定要解除此位置卡牌";
    // Whether to lock or unlock is fixed when the question is asked. Unlocking costs nothing, and
    // a lock's price is checked only after yes. face refers into kFaces, not to a local, so it
    // outlasts this call.
    const auto onAnswer = [this, &face, order, locks](const std::string& answer) {
        if (answer != "yes" || (locks && !canPay(face.lockPrice)))
            return;
        network_mgr::send(locks ? "CS_SummonLock" : "CS_SummonUnLock",
                          Value::table({{"name", face.name}}));
        // Changed at once, without waiting for a reply; the lock's animation waits for drawLock.
        mFaces.at(order).lock->setImage(locks ? global::shopLock.lock : global::shopLock.unlock);
    };
    message::show(locks ? "锁卡" : "解卡", question, "yes+no", this, onAnswer);
}

void CUiShopHotel::onShowInfo(Widget&, WidgetEvent event, int order) {
    // mSummoning is tested here as well as the blocked touch, and an empty face opens nothing.
    if (event != WidgetEvent::Push || mSummoning || novice_guide::running())
        return;
    if (const ItemRow* hero = heroOn(order))
        hero_info::openPreview(hero->id, "shop_hotel");
}

} // namespace qz
