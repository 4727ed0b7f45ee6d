// Every message that the client handles, with any payload, reaches a client that is signed in at
// home with its screens loaded, so that the handlers and the screens that they call run. The
// first byte chooses the message and the rest is its payload in the wire's encoding.
//
// The corpus starts, if it is empty, with the payloads that the local server sent while the
// client signed in, and with the template of each message.
#include "core/trap.h"
#include "core/value_codec.h"
#include "driver/journey.h"
#include "interface/all_message_box.h"
#include "interface/layout_mgr.h"
#include "network/msgdefine.h"
#include "network/network_mgr.h"
#include "replies/netclient.h"
#include "rules/records/player.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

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

void writeSeed(const fs::path& folder, std::uint8_t message, const Value& payload) {
    std::string bytes(1, static_cast<char>(message));
    bytes += encodeValue(payload);
    if (bytes.size() > kLargestSeed)
        return;
    std::ofstream(folder / std::to_string(std::hash<std::string>()(bytes)), std::ios::binary)
        << bytes;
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
    if (size == 0)
        return 0;
    const std::string& name = names[data[0] % names.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Value payload = decodeValue(bytes).value_or(Value(std::string(bytes)));

    // As the link delivers it, in the error trap of a callback boundary.
    trap([&] { network_mgr::recvMsg(name, payload); });
    for (int frame = 0; frame < kFramesAfterMessage; ++frame)
        game->step();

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
