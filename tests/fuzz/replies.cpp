// Every message that the client handles, with any payload, reaches a client that is signed in at
// home with its screens loaded, so that the handlers and the screens that they call run. The
// first byte chooses the message, the second a screen that shows the player's record to draw after
// it (or none), and the rest is its payload in the wire's encoding.
//
// The corpus starts, if it is empty, with the payloads that the local server sent while the
// client signed in, with the template of each message, and with player updates that put every
// number of the record at an extreme, one for each screen.
#include "core/trap.h"
#include "core/value_codec.h"
#include "driver/journey.h"
#include "interface/all_message_box.h"
#include "interface/layout_mgr.h"
#include "network/msgdefine.h"
#include "network/network_mgr.h"
#include "replies/netclient.h"
#include "rules/records/player.h"
#include "support/record_screens.h"

#include <algorithm>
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

/// The second byte's choices: none, then the screens.
constexpr std::size_t kScreenChoices = test::kRecordScreens.size() + 1;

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

void writeExtremeSeeds(const fs::path& folder, std::uint8_t updateIndex) {
    using Limits = std::numeric_limits<double>;
    for (const double extreme : {-2147483648.0, 2147483647.0, -9223372036854775808.0,
                                 9223372036854775808.0, -9007199254740992.0, -1.0,
                                 Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
        const Value update = withEvery(seedRecord(), extreme);
        for (std::size_t screen = 1; screen < kScreenChoices; ++screen)
            writeSeed(folder, updateIndex, update, static_cast<std::uint8_t>(screen));
    }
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
    const std::size_t screen = data[1] % kScreenChoices;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const Value payload = decodeValue(bytes).value_or(Value(std::string(bytes)));

    // As the link delivers it, in the error trap of a callback boundary.
    trap([&] { network_mgr::recvMsg(name, payload); });
    for (int frame = 0; frame < kFramesAfterMessage; ++frame)
        game->step();
    if (screen > 0 && player().has(PlayerView::kLv) && game->link().isConnected())
        trap([&] { test::drawRecordScreen(*game, test::kRecordScreens[screen - 1]); });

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
