/*
 * Gives network_mgr a socket with no network behind it: each request sent is unpacked, printed and
 * answered by an event that waits for the next poll().
 */
#include "showcase/offline_link.h"

#include "core/console.h"
#include "network/framing.h"
#include "network/network_mgr.h"

namespace qz::showcase {
namespace {

class OfflineSocket : public platform::WebSocket {
public:
    void send(std::string frame) override {
        algo::unpackMessage(mPieces, frame, [this](const Value& request) {
            core::print("Request\t" + request["id"].asString());
            algo::printTable(request["msg"]);
            acknowledge();
        });
    }
    void close() override { mEvents.push_back({Kind::Close}); }
    std::vector<platform::WebSocketEvent> poll() override { return std::exchange(mEvents, {}); }

private:
    using Kind = platform::WebSocketEvent::Kind;

    void acknowledge() {
        const Value result = Value::table({{"info", Value::table()}, {"result", eopr::MsgProcess}});
        // The answer is framed like a real message and only queued, so send() returns before
        // anyone handles it.
        algo::packMessage(algo::makeEnvelope("OpResult", result), [this](std::string frame) {
            mEvents.push_back({Kind::Message, std::move(frame)});
        });
    }

    // Lasts between calls of send(), since one message may arrive in several frames.
    algo::Reassembly mPieces;
    std::vector<platform::WebSocketEvent> mEvents{{Kind::Open}};
};

} // namespace

void openOfflineLink() {
    if (network_mgr::isOpen())
        return;
    // The factory has to be set before init(); the poll() afterwards collects the Open event that
    // each socket starts with.
    network_mgr::setWebSocketFactory(
        [](const std::string&) { return std::make_unique<OfflineSocket>(); });
    network_mgr::init();
    network_mgr::poll();
}

} // namespace qz::showcase
