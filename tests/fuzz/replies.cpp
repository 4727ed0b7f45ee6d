// Every message that the client handles, with any payload, reaches a client that is signed in at
// home with its screens loaded, so that the handlers and the screens that they call run. The
// first byte chooses the message, the second a screen that shows the player's record to draw after
// it (or none), and the rest is its payload in the wire's encoding.
//
// The corpus starts, if it is empty, with the payloads that the local server sent while the
// client signed in, with the template of each message, with player updates that put every
// number of the record at an extreme, one for each screen, and with syncs of the bags (cards,
// souls and items) and of the mail, as they are and with every number at an extreme, one for
// each screen that shows them.
#include "core/trap.h"
#include "core/value_codec.h"
#include "driver/journey.h"
#include "interface/all_message_box.h"
#include "interface/layout_mgr.h"
#include "network/msgdefine.h"
#include "network/network_mgr.h"
#include "replies/netclient.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "rules/records/social.h"
#include "support/record_screens.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

namespace fs = std::filesystem;
using namespace qz;

constexpr std::size_t kLargestSeed = 16 * 1024;
constexpr int kFramesAfterMessage = 3;

driver::HeadlessClient* game = nullptr;
std::vector<std::string> names;

void signIn() {
    game->log().clear();
    driver::Journey journey(*game);
    journey.allowError("");
    journey.play("include veteran");
    game->log().clear();
}

bool isSignedInAtHome() {
    return layout_mgr::state() == "home" && player().has(PlayerView::kLv) &&
           game->link().isConnected();
}

/// The parts of the screens that the second byte chooses from: those of the player record, then
/// those of the bags and of the mail.
const std::array<std::span<const test::RecordScreen>, 3> kScreenParts{
    test::kRecordScreens, test::kItemScreens, test::kMailScreens};

const std::vector<test::RecordScreen>& screens() {
    static const std::vector<test::RecordScreen> all = [] {
        std::vector<test::RecordScreen> list;
        for (const std::span<const test::RecordScreen> part : kScreenParts)
            list.insert(list.end(), part.begin(), part.end());
        return list;
    }();
    return all;
}

/// The second byte's choices: none, then the screens.
std::size_t screenChoices() {
    return screens().size() + 1;
}

/// The second bytes that choose the screens of a part.
std::vector<std::uint8_t> choicesOf(std::size_t part) {
    std::size_t first = 1;
    for (std::size_t before = 0; before < part; ++before)
        first += kScreenParts[before].size();
    std::vector<std::uint8_t> choices;
    for (std::size_t choice = first; choice < first + kScreenParts[part].size(); ++choice)
        choices.push_back(static_cast<std::uint8_t>(choice));
    return choices;
}

void writeSeed(const fs::path& folder, std::uint8_t message, const Value& payload,
               std::uint8_t screen = 0) {
    std::string bytes{static_cast<char>(message), static_cast<char>(screen)};
    bytes += encodeValue(payload);
    if (bytes.size() > kLargestSeed)
        return;
    std::ofstream(folder / std::to_string(std::hash<std::string>()(bytes)), std::ios::binary)
        << bytes;
}

/// A copy with every number at `extreme`.
Value withEvery(const Value& table, double extreme) {
    const Value copy = table.clone();
    for (const auto& [key, field] : copy.entries()) {
        if (field.isNumber())
            copy.set(key, extreme);
        else if (field.isTable())
            copy.set(key, withEvery(field, extreme));
    }
    return copy;
}

/// The signed-in record's fields, but for the tables too large for a seed.
Value seedRecord() {
    constexpr std::size_t kLargestTable = 1024;
    const Value fields = Value::table();
    for (const auto& [key, field] : player().value().entries())
        if (!field.isTable() || encodeValue(field).size() <= kLargestTable)
            fields.set(key, field);
    return fields;
}

using Limits = std::numeric_limits<double>;
const std::vector<double> kExtremes{
    -2147483648.0,         2147483647.0,        -9223372036854775808.0,
    9223372036854775808.0, -9007199254740992.0, -1.0,
    Limits::quiet_NaN(),   Limits::infinity(),  -Limits::infinity()};

void writeExtremeSeeds(const fs::path& folder, std::uint8_t updateIndex) {
    for (const double extreme : kExtremes) {
        const Value update = withEvery(seedRecord(), extreme);
        for (std::uint8_t screen = 1; screen <= test::kRecordScreens.size(); ++screen)
            writeSeed(folder, updateIndex, update, screen);
    }
}

/// Syncs of a few items of each bag, cards and souls among them, and of the mail: as they are, and
/// with every number at each extreme, for each screen that shows them.
void writeRecordSeeds(const fs::path& folder, std::uint8_t itemsIndex, std::uint8_t mailIndex,
                      std::uint8_t mailOpIndex) {
    constexpr int kItemsOfABag = 6;
    constexpr int kAdd = 1;
    std::vector<Value> syncs;
    for (const auto& [itemClass, items] : bags().entries()) {
        const Value some = Value::table();
        for (const auto& [slot, item] : items.entries())
            if (some.size() < kItemsOfABag)
                some.set(slot, item.value().clone());
        syncs.push_back(Value::table({{itemClass, some}}));
    }
    const Value mail = mails().value().clone();
    const auto write = [&](const auto& change) {
        for (const Value& sync : syncs)
            for (const std::uint8_t screen : choicesOf(1))
                writeSeed(folder, itemsIndex, change(sync), screen);
        for (const std::uint8_t screen : choicesOf(2)) {
            writeSeed(folder, mailIndex, change(mail), screen);
            writeSeed(folder, mailOpIndex, Value::table({{kAdd, change(mail[1])}}), screen);
        }
    };
    write([](const Value& payload) { return payload.clone(); });
    for (const double extreme : kExtremes)
        write([extreme](const Value& payload) { return withEvery(payload, extreme); });
}

void writeSeeds(const fs::path& folder) {
    const auto indexOf = [](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    for (const driver::Message& message : game->link().received)
        if (const auto index = indexOf(message.name); index < std::ssize(names))
            writeSeed(folder, index, message.payload);
    for (const msgdefine::Template& entry : msgdefine::catalogue())
        if (const auto index = indexOf(entry.name); index < std::ssize(names))
            writeSeed(folder, index, entry.shape);
    writeExtremeSeeds(folder, indexOf("UpdatePlrInfo"));
    writeRecordSeeds(folder, indexOf("SyncItemInfo"), indexOf("SC_SyncMailInfo"),
                     indexOf("SC_SyncMailOp"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    core::setConsoleLogging(false);
    game = new driver::HeadlessClient;
    game->link().setVeteran(true);
    signIn();
    names = netclient::names();
    std::sort(names.begin(), names.end());
    // The first folder that is named is the corpus.
    for (int index = 1; index < *argc; ++index) {
        const fs::path folder = (*argv)[index];
        if ((*argv)[index][0] == '-' || !fs::is_directory(folder))
            continue;
        if (fs::is_empty(folder))
            writeSeeds(folder);
        break;
    }
    game->link().received.clear();
    game->link().sent.clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string& name = names[data[0] % names.size()];
    const std::size_t screen = data[1] % screenChoices();
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const Value payload = decodeValue(bytes).value_or(Value(std::string(bytes)));

    // As the link delivers it, in the error trap of a callback boundary.
    trap([&] { network_mgr::recvMsg(name, payload); });
    for (int frame = 0; frame < kFramesAfterMessage; ++frame)
        game->step();
    if (screen > 0 && player().has(PlayerView::kLv) && game->link().isConnected())
        trap([&] { test::drawRecordScreen(*game, screens()[screen - 1]); });

    // Back to where the next message starts.
    all_message_box::dropWaiting();
    if (!isSignedInAtHome() && player().has(PlayerView::kLv) && game->link().isConnected()) {
        trap([] { layout_mgr::switchState("home"); });
        game->step();
    }
    if (!isSignedInAtHome()) {
        game->stop();
        signIn();
    }
    game->link().received.clear();
    game->link().sent.clear();
    game->log().clear();
    return 0;
}
