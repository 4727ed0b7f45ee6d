/*
 * Draws the listening sites and turns taps on them into requests to the server. A tap passes its
 * gates, may select a site, and then sends a message or opens another screen or dialog. No handler
 * changes a site's record itself: the new state shows when onUpdataListenNodeInfor redraws from
 * the player's list. mChooseHeroIndex links the sites to the info panel and decides which site is
 * framed and what the panel's buttons act on.
 */
#include "screens/activities/ui_listen_oracle.h"

#include <cmath>

#include "base/time_mgr.h"
#include "consts/game_set.h"
#include "core/format.h"
#include "engine/action.h"
#include "engine/animation.h"
#include "engine/sprite.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "screens/activities/ui_active.h"
#include "screens/activities/ui_listen_add_time.h"
#include "screens/activities/ui_listen_oracle_choose.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

constexpr int kSiteCount = GameSet.InitListenListCount;
// Tags by which a redraw finds the effect or the sweep that an earlier one added to the same
// image.
constexpr int kQualityEffectTag = 1;
constexpr int kSweepTag = 2;
constexpr double kQualityEffectScale = 1.2;
constexpr engine::Vec2 kQualityEffectPosition{45, 45};
constexpr double kSweepScale = 0.9;
constexpr double kSweepSeconds = 10;
constexpr double kBlinkSeconds = 0.1;

// The view tests false for a site that isn't open yet, and the handlers below rely on that.
ListenSiteView siteRecord(int site) {
    return player().listen().at(site);
}

ItemView getHeroBaseBySlotIndex(int slotIndex) {
    return bag(ItemType::Card).at(slotIndex);
}

/// Null when no card has that slot index.
const settings::ItemRow* getHeroInforBySlotIndex(int slotIndex) {
    return settings::Item.find(getHeroBaseBySlotIndex(slotIndex).typeId());
}

bool passesOracleGate() {
    return passesLevelGate(GameSet.ActivePlayerLv.Liseten, "聆听神谕%d级开放,请您尽快提升等级！");
}

bool passesOpenGate(int site) {
    if (siteRecord(site))
        return true;
    prompt::show("先开启一个聆听位吧！");
    return false;
}

void addQualityEffect(Widget& image, Quality quality, bool playing) {
    if (quality < Quality::White || quality > Quality::Purple)
        return;
    // The effect's number is one less than the quality's, padded to two digits: a quality numbered
    // 3 plays kapianpinzhi_02. Qualities outside the range above get no effect.
    const int number = toInt(quality) - 1;
    auto& effect = image.add<engine::Animation>(
        format("images/effect/kapianpinzhi_%02d/kapianpinzhi_%02d.sam", number, number));
    effect.play(common_fun::kEffectSection, engine::Animation::Playback::Loop);
    effect.setPosition(kQualityEffectPosition);
    effect.setZ(zorder::EffectLayer0);
    effect.setScale(kQualityEffectScale);
    effect.setTag(kQualityEffectTag);
    // The effect has been started by now, so a hero who isn't listening keeps it as a still
    // picture.
    if (!playing)
        effect.pause();
}

void showSweep(Widget& image, bool shown) {
    if (!shown)
        image.removeChildByTag(kSweepTag);
    // A sweep already running is kept, because each redraw passes here and a new one would jump
    // back to the start.
    if (!shown || image.childByTag(kSweepTag))
        return;
    auto& sweep = image.add<engine::ProgressSprite>("images/widgets/case_outline_background08.png",
                                                    engine::ProgressSprite::Kind::Radial);
    sweep.setSize(image.size());
    sweep.setPosition(image.size().centre());
    sweep.setScale(kSweepScale);
    sweep.setReversed(true);
    sweep.setZ(zorder::EffectLayer1);
    sweep.setTag(kSweepTag);
    // Goes round every ten seconds for as long as it exists, and says nothing about the listening
    // time left.
    sweep.run(engine::forever(engine::progressFromTo(kSweepSeconds, 0, 100)));
}

void openChooser(int site) {
    layout_mgr::switchState("listen_oracle_choose");
    layout_mgr::get<CUiActive>().onSetPageViewVisible(false);
    // The chooser learns its site from this call alone, so it is made each time the screen is
    // opened.
    layout_mgr::get<CUiListenOracleChoose>().onUpdataHeroList(site);
}

} // namespace

CUiListenOracle::CUiListenOracle(const std::string& layout)
    : CWidget(layout), mlistenHeroInfor(at("listen_hero_infor")) {
    // Each handler is bound to its site's number, so the three can be shared by all the sites.
    for (int site = 1; site <= kSiteCount; ++site) {
        onTap(siteWidget(site).at("image"), &CUiListenOracle::onAddHero, site);
        onTap(siteWidget(site).at("listen"), &CUiListenOracle::onListen, site);
        onTap(siteWidget(site).at("stop"), &CUiListenOracle::onStop, site);
    }
    onTap("listen_hero_infor.add", &CUiListenOracle::onAddTime);
    onTap("listen_hero_infor.change", &CUiListenOracle::onChangeHero);
    // Both buttons open the chooser. The panel shows one or the other, depending on whether the
    // site has a hero.
    onTap("listen_hero_infor.add_hero", &CUiListenOracle::onChangeHero);
    onTap("listen_oracl_panel", &CUiListenOracle::onDisppearListenInfor);
    onReset();
}

void CUiListenOracle::enter(const std::string&, const std::string&) {
    onReset();
}

void CUiListenOracle::onUpdataListenNodeInfor() {
    // Site 0 stands for no selection, and then the panel is left as it is, hidden by onReset.
    if (mChooseHeroIndex != 0)
        onSetListenHeroInfor(mChooseHeroIndex);
    for (int site = 1; site <= kSiteCount; ++site)
        onUpdataListenNode(site);
}

Widget& CUiListenOracle::siteWidget(int site) const {
    return at(format("hero_%d", site));
}

/// A tap beside the sites closes the info panel.
void CUiListenOracle::onDisppearListenInfor() {
    onReset();
}

void CUiListenOracle::onReset() {
    // A blink may still be waiting for its last step, show(), which would bring the panel back
    // after it is hidden.
    mlistenHeroInfor.stopAllActions();
    mlistenHeroInfor.setVisible(false);
    // Has to be cleared before the redraw, which would otherwise open the panel again and frame
    // the old site.
    mChooseHeroIndex = 0;
    onUpdataListenNodeInfor();
}

void CUiListenOracle::onUpdataListenNode(int site) {
    const ListenSiteView record = siteRecord(site);
    const settings::ItemRow* hero = getHeroInforBySlotIndex(record.slotIndex());
    Widget& widget = siteWidget(site);
    Widget& image = widget.at("image");

    // Removed on each redraw, since the hero or his listening state may have changed and a second
    // effect would pile up on the first.
    image.removeChildByTag(kQualityEffectTag);
    if (hero) {
        addQualityEffect(image, hero->quality, record.isListen());
        image.setImage(hero->icon);
        widget.at("lv").setNumber(getHeroBaseBySlotIndex(record.slotIndex()).lv());
    } else {
        // No hero: an open site shows one icon and a closed site another.
        image.setImage(record ? global::iconListenUnKnow : global::iconListenUnOpen);
    }
    widget.at("lv").setVisible(hero != nullptr);
    widget.at("listen").setVisible(record && !record.isListen());
    widget.at("stop").setVisible(record.isListen());
    // Darkens the sites that are neither listening nor selected.
    widget.at("black_panel").setVisible(!record.isListen() && site != mChooseHeroIndex);
    widget.at("chosen").setVisible(site == mChooseHeroIndex);
    showSweep(image, record.isListen());
}

void CUiListenOracle::select(int site) {
    // Blinks the panel when the selection moves to another site, and not when the same site is
    // tapped again.
    if (site != mChooseHeroIndex)
        mlistenHeroInfor.run(
            engine::sequence(engine::hide(), engine::delay(kBlinkSeconds), engine::show()));
    mChooseHeroIndex = site;
    onUpdataListenNodeInfor();
}

void CUiListenOracle::onSetListenHeroInfor(int site) {
    Widget& panel = mlistenHeroInfor;
    panel.setVisible(true);
    const ListenSiteView record = siteRecord(site);
    if (!record)
        return;

    // Rounds up, so that a minute already begun still counts: a minute and a half shows as 2, and
    // 0 appears when no time is left.
    const double minutes = std::ceil(record.lastTime() / static_cast<double>(time_mgr::kMinute));
    panel.at("last_time_count").setText(minutes > 0 ? format("%d分钟", minutes) : "0");
    panel.at("add_exp_per_min_count").setNumber(GameSet.Listen.addExpPerMin);
    panel.at("get_exp_count").setNumber(record.getExp());

    const bool hasHero = getHeroInforBySlotIndex(record.slotIndex()) != nullptr;
    panel.at("add_hero").setVisible(!hasHero);
    panel.at("change").setVisible(hasHero);
    // The same two conditions that onAddTime tests. They change just the look: the button can
    // still be tapped, and onAddTime then tells the player what is lacking.
    const bool canBuy = record.buyCount() > 0 && record.slotIndex() > 0;
    panel.at("add").setImage(global::ListenAddButton.look(canBuy));
    panel.at("add_image").setImage(global::ListenAddButtonImage.look(canBuy));
}

void CUiListenOracle::onAddHero(int site) {
    if (!passesOracleGate())
        return;
    if (siteRecord(site))
        select(site);
    else
        offerNextSite();
}

void CUiListenOracle::offerNextSite() {
    // The table is indexed by the number of the site to be opened: with two sites open, the price
    // is entry 3. The request names no site either.
    const int price = GameSet.openListenSiteRmb[player().listen().size() + 1];
    message::show("该卡位尚未开启", format("是否需要花费%d星元开启", price), "yes+no", this,
                  [price](const std::string& answer) {
                      // The balance is tested when the answer comes, not when the question is
                      // asked.
                      if (answer == "yes" && canAffordRmb(price, "星元不足 %d ,是否前往充值?"))
                          network_mgr::send("CS_OpenListenSite", Value::table());
                  });
}

void CUiListenOracle::offerChooser(int site) {
    message::confirm("还没放置聆听英雄,是否放置一个？", this, [site] { openChooser(site); });
}

void CUiListenOracle::onListen(int site) {
    if (!passesOracleGate() || !passesOpenGate(site))
        return;
    // An open site may have no hero, which its record marks with slot index 0. There is nothing to
    // start then, so the player is led to the chooser.
    if (siteRecord(site).slotIndex() == 0) {
        offerChooser(site);
        return;
    }
    // Comes before the test of the time, so that the panel with the time left and its add button
    // is open beside the toast.
    select(site);
    if (siteRecord(site).lastTime() <= 0)
        prompt::show("聆听时间不够,可以加时哦！");
    else
        network_mgr::send("CS_Listen", Value::table({{"listenId", site}}));
}

void CUiListenOracle::onStop(int site) {
    // Stopping has no level gate, unlike the other actions on a site.
    if (!passesOpenGate(site))
        return;
    select(site);
    network_mgr::send("CS_ListenStop", Value::table({{"listenId", site}}));
}

void CUiListenOracle::onAddTime() {
    const int site = mChooseHeroIndex;
    if (!passesOracleGate() || !passesOpenGate(site))
        return;
    const ListenSiteView record = siteRecord(site);
    // The day's limit is tested first, then the hero, then the price of a single purchase. The
    // dialog checks the price of larger counts and takes buyCount as its upper limit.
    if (record.buyCount() <= 0)
        prompt::show("该聆听位今天添加时间次数用完了！");
    else if (record.slotIndex() <= 0)
        offerChooser(site);
    else if (canAffordRmb(GameSet.addListenTimeRmb, "星元不足 ,是否商城充值？"))
        prompt::listenAddTimePrompt(site, record.buyCount());
}

void CUiListenOracle::onChangeHero() {
    if (passesOracleGate())
        openChooser(mChooseHeroIndex);
}

} // namespace qz
