// Oracle listening: a hero on a site gains experience for each whole minute, also while the player
// is away. Every day tops the sites' time up and renews their purchases.
//
// The client has a handler for one reply only; it learns all else from the pushed `listen` list.

#include <algorithm>

#include "base/time_mgr.h"
#include "consts/game_set.h"
#include "platform/clock.h"
#include "rules/heroes.h"
#include "server/area.h"
#include "server/cards.h"

namespace qz::server {
namespace {

// Each role has a list of sites, and a site holds a hero's slot, the listening time left, the
// purchases left and the experience gained so far. Requests open a site, seat a hero, buy time and
// switch listening on or off; the experience itself is paid in listenFor, which the time hook
// calls with the seconds that have passed. Seconds short of a minute wait in the role's "oracle"
// memory, under the site's number. Other hooks create the first sites, renew all of them daily and
// empty those whose hero is gone.
constexpr int kMinute = time_mgr::kMinute;

// Time is raised to the daily amount, not added to it, and the larger value wins so that bought
// time above that amount survives the day.
void renew(const ListenSiteView& site) {
    site.setBuyCount(GameSet.addListenTiemCount);
    site.setLastTime(std::max(site.lastTime(), GameSet.Listen.giveTime));
}

// Slot 0 stands for an empty site. The remaining time and purchases stay, since they belong to the
// site and not to the hero.
void seat(const ListenSiteView& site, int slotIndex) {
    site.setSlotIndex(slotIndex);
    site.setIsListen(false);
    site.setGetExp(0);
    site.setStartTime(0);
}

void addSite(const PlayerView& player) {
    const ListenSiteView site = player.listen().append();
    seat(site, 0);
    renew(site);
    player.setListenCount(player.listen().size());
}

// Marks the list for resending, which is how the client sees the result of requests that have no
// reply of their own.
ListenSiteView siteOf(const Request& request) {
    const ListenSiteView site = request.role.player().listen().at(request.number("listenId"));
    expect(site.exists());
    request.role.resend(PlayerView::kListen);
    return site;
}

void openFirstSites(Role& role) {
    for (int count = 0; count < GameSet.openListenCount; ++count)
        addSite(role.player());
}

void renewSites(Role& role) {
    for (const ListenSiteView& site : role.player().listen().all())
        renew(site);
}

// Without this, listenFor would look up a hero who is no longer in the bag.
void vacateSitesOfLostHeroes(Role& role) {
    for (const ListenSiteView& site : role.player().listen().all()) {
        if (site.slotIndex() > 0 && !role.bag(ItemType::Card).at(site.slotIndex()))
            seat(site, 0);
    }
}

void listenFor(Role& role, std::int64_t seconds) {
    const Value oddSeconds = role.memory("oracle");
    for (const auto& [number, site] : role.player().listen().entries()) {
        if (!site.isListen())
            continue;
        const std::int64_t listened = oddSeconds[number].asInt() + seconds;
        // Neither the time passed nor the time left may be exceeded. With 50 odd seconds, 80 new
        // ones and 90 left, the smaller of 130 and 90 gives one minute.
        const auto minutes =
            static_cast<int>(std::min<std::int64_t>(listened, site.lastTime()) / kMinute);
        const int exp = minutes * GameSet.Listen.addExpPerMin;
        addCardExp(role.item(ItemType::Card, site.slotIndex()), exp);
        site.setGetExp(site.getExp() + exp);
        site.setLastTime(site.lastTime() - minutes * kMinute);
        // Less than a minute left can earn nothing more, so listening ends; in the example above
        // 30 seconds remain.
        site.setIsListen(site.lastTime() >= kMinute);
        // The remainder counts towards the next minute: 130 seconds with ample time left pay two
        // minutes and keep 10.
        oddSeconds.set(number, site.isListen() ? listened % kMinute : 0);
    }
}

void openSite(Request& request) {
    Role& role = request.role;
    role.expectLevel(GameSet.ActivePlayerLv.Liseten);
    // The price depends on the number the new site will have: with two sites open, row 3 is looked
    // up. A number without a row means that no more can be opened.
    const int* price = GameSet.openListenSiteRmb.find(role.player().listen().size() + 1);
    expect(price != nullptr, "LimitReached");
    role.payRmb(*price);
    addSite(role.player());
}

void changeHero(Request& request) {
    const Value fields = Value::table({{"listenId", request.number("listenId")}});
    request.refuseInReply(fields);
    Role& role = request.role;
    role.expectLevel(GameSet.ActivePlayerLv.Liseten);
    const int slotIndex = role.item(ItemType::Card, request.number("slotIndex")).slotIndex();
    expect(!holdsOracleSite(role.player(), slotIndex), "ItemInUse");
    seat(siteOf(request), slotIndex);
    request.replyOk("SC_ChangeListenHeroRet", fields);
}

void addTime(Request& request) {
    request.role.expectLevel(GameSet.ActivePlayerLv.Liseten);
    const ListenSiteView site = siteOf(request);
    const int count = request.number("count", 1);
    expect(count <= site.buyCount(), "LimitReached");
    request.role.payRmb(count * GameSet.addListenTimeRmb);
    site.setBuyCount(site.buyCount() - count);
    site.setLastTime(site.lastTime() + count * GameSet.addListenTime);
}

void startListening(Request& request) {
    const ListenSiteView site = siteOf(request);
    expect(site.slotIndex() > 0 && site.lastTime() > 0, "ConditionNotMet");
    site.setIsListen(true);
    site.setStartTime(platform::clock::now());
}

// The time left and the experience shown stay as they are, so a later start goes on from them.
void stopListening(Request& request) {
    siteOf(request).setIsListen(false);
}

const AreaRegistration
    area({.name = "oracle",
          .requests = {{"CS_OpenListenSite", openSite},
                       {"CS_ChangeListenHero", {changeHero, "SC_ChangeListenHeroRet"}},
                       {"CS_AddListenTime", addTime},
                       {"CS_Listen", startListening},
                       {"CS_ListenStop", stopListening}},
          .onCreate = openFirstSites,
          .onNewDay = renewSites,
          .onTime = listenFor,
          .onChange = vacateSitesOfLostHeroes});

} // namespace
} // namespace qz::server
