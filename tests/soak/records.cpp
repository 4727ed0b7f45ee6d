#include "soak/records.h"

#include "base/time_mgr.h"
#include "core/format.h"
#include "platform/clock.h"
#include "rules/shop.h"
#include "server/role.h"

#include <algorithm>

namespace qz::soak {
namespace {

/// What the client keeps for itself: the seconds that it counts, which items it has shown, and
/// the flag that the welfare screen leaves each frame for the home screen's badge.
constexpr std::string_view kOwnFields[] = {
    ".timeStamina",        ".timeEnergy",         ".wealInfo.time", ".wealInfo.IsWealGet",
    ".swipeInfo.stopTime", ".swipeInfo.recvTime", ".isNew",
};

void compare(const Value& client, const Value& server, const std::string& path,
             std::vector<std::string>& differences) {
    const auto isOwn = [&path](std::string_view field) { return path.ends_with(field); };
    if (client == server || std::any_of(std::begin(kOwnFields), std::end(kOwnFields), isOwn))
        return;
    // A table that is absent reads as an empty one.
    const auto isTable = [](const Value& value) { return value.isTable() || value.isNil(); };
    if (!isTable(client) || !isTable(server)) {
        differences.push_back(
            format("%s\nis %s, but %s on the server", path, client.dump(), server.dump()));
        return;
    }
    for (const auto& [key, value] : client.entries())
        compare(value, server[key], path + "." + key.toString(), differences);
    for (const auto& [key, value] : server.entries())
        if (!client.has(key))
            compare({}, value, path + "." + key.toString(), differences);
}

/// A purchase counts toward the day on which the client reads its reply, and the server counts it
/// toward the day on which it made it: until the next login brings the server's count, a record
/// that the client counted on a later day than the server is the server's.
void takeCountsOfLaterDays(const PlayerView& client, const PlayerView& server) {
    for (const auto& [id, limit] : client.shopLimits().entries())
        if (const ShopLimitView made = server.shopLimits().at(id);
            made && time_mgr::getDayByTime(limit.tm()) > time_mgr::getDayByTime(made.tm())) {
            limit.setTimes(made.times());
            limit.setTm(made.tm());
        }
}

/// The client stamps a welfare bag's claim with its own clock when it reads the reply, the server
/// with its own when it grants the bag: a reply that was slow makes the client's time later, but
/// never later than the client's clock.
void takeClaimTimesReadLater(const PlayerView& client, const PlayerView& server) {
    const WideNumberMap claimed = client.wealInfo().get();
    const WideNumberMap granted = server.wealInfo().get();
    for (const auto& [id, time] : claimed.entries())
        if (const std::optional<std::int64_t> made = granted.find(id);
            made && time >= *made && time <= platform::clock::now())
            claimed.set(id, *made);
}

Value snapshot(const Value& player, const Value& bags, const Value& collection,
               const Value& serverPlayer = {}) {
    const Value records =
        Value::table({{"player", player}, {"bags", bags}, {"collection", collection}}).clone();
    if (!serverPlayer.isNil()) {
        takeCountsOfLaterDays(PlayerView(records["player"]), PlayerView(serverPlayer));
        takeClaimTimesReadLater(PlayerView(records["player"]), PlayerView(serverPlayer));
    }
    // Each side rolls the purchases of earlier days over in its own time.
    for (const ShopLimitView& limit : PlayerView(records["player"]).shopLimits().all()) {
        shop::countPurchase(limit, 0);
        limit.setTm(0);
    }
    return records;
}

} // namespace

std::vector<std::string> differencesFromServer(driver::HeadlessClient& game) {
    Value server;
    Value serverPlayer;
    game.link().editRole([&server, &serverPlayer](server::Role& role) {
        role.sync();
        serverPlayer =
            Value::table({{PlayerView::kShopLimits, role.record()[PlayerView::kShopLimits]},
                          {PlayerView::kWealInfo, role.record()[PlayerView::kWealInfo]}})
                .clone();
        server = snapshot(role.record(), role.bags().value(), role.collection().value());
    });
    game.step(0);

    std::vector<std::string> differences;
    compare(snapshot(player().value(), bags().value(), collection().value(), serverPlayer), server,
            "records", differences);
    return differences;
}

} // namespace qz::soak
