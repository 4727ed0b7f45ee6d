#pragma once

#include "consts/eopr.h"
#include "core/value.h"
#include "platform/websocket.h"

#include <functional>
#include <string>
#include <string_view>

/// The one link to the game server.
///
///     network_mgr::send("EquipForge", Value::table({{"idx", mSlotIndex}}));
///
/// A screen that locks itself until the reply comes uses a RequestLock.
namespace qz::network_mgr {

inline constexpr std::string_view kWaitingText = "连接服务器,请骚等...";
inline constexpr std::string_view kPoorNetworkText =
    "您现所处网络环境较差,请选择优质的网络以获得更好的游戏体验！";

/// An attempt in progress has no state of its own.
enum class LinkState { NeverOpened = 0, Open = 1, Closed = 2 };

/// Opens the link unless it is open; an earlier attempt is abandoned. False when no attempt could
/// be started.
bool init();
LinkState wsGetState();
inline bool isOpen() {
    return wsGetState() == LinkState::Open;
}

/// Whether the request went out. If the link is down, it becomes the one failed request that is
/// sent after the next reconnect; one that doesn't match its template is dropped.
bool send(std::string_view msgtype, const Value& msgdata = {});
/// Asks the server to sign the player out.
void leave();

/// Hands a message to the network client as though the server had sent it.
void recvMsg(std::string_view msgId, const Value& msgData);

// For the network client.

/// Sends the failed request, if one is kept, and forgets it.
void reSend();
void forgetFailedRequest();
/// Hides the spinner and cancels onMum and closeMum.
void stopWaiting();
/// An acknowledgement has come and ends a request: the spinner and the box wait for the oldest
/// request still out that the box has not been shown for, if any, from the time it went out.
void acknowledged();

/// The timer routines of an unacknowledged request: the spinner, and the poor-network box.
void onMum();
void closeMum();

/// Logs the traffic for each message name.
void dump();

// For the application.

/// What the link needs of the layers above it.
struct Hooks {
    std::function<void(std::string_view msgId, const Value& msgData)> recvMsg;
    /// Whether the login screen is showing, which signs in by itself when the link opens.
    std::function<bool()> isAtLogin;
    std::function<void()> goToLogin;
    std::function<std::string()> authString;
    std::function<void(std::string_view text)> showSpinner;
    std::function<void()> hideSpinner;
    std::function<void(std::string_view text)> showMessage;
    std::function<void(eopr::Code)> showOpResult;
    std::function<void()> stopTutorial;
};

/// All of the hooks must be set before the link is used.
void setHooks(Hooks hooks);
void setServer(std::string_view ip, int port);
/// Replaces the real WebSocket, for instance with an in-memory one.
void setWebSocketFactory(platform::WebSocketFactory factory);

/// Delivers the connection's events. Call it once a frame.
void poll();
void closeWebsocket();

} // namespace qz::network_mgr
