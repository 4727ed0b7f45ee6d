#include "replies/session.h"

#include "base/data_mgr.h"
#include "base/log.h"
#include "base/storage.h"
#include "base/tick_mgr.h"
#include "interface/all_message_box.h"
#include "interface/controls/novice_guide.h"
#include "interface/gift_bag.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/mum.h"
#include "interface/prompt.h"
#include "network/request_lock.h"
#include "network/sign_ins.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "screens/battle/combat_mgr.h"
#include "screens/campaign/ui_challenge.h"
#include "screens/items/ui_pack.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_login.h"
#include "screens/shell/ui_main.h"
#include "screens/shell/ui_union_name.h"
#include "screens/shell/ui_up_grade_tips.h"
#include "screens/store/ui_shop_hotel.h"

namespace qz::netclient {
namespace {

void startRoleCreation() {
    layout_mgr::update(&CUiUnionName::loadAnim);
    layout_mgr::switchState("union_name");
    for (const char* key : {"openSound", "openBackMusic", "openShake"})
        storage::set(key, true);
}

void saveAccount(const Value& msg) {
    const Value account = Value::table();
    for (const char* field : {"accountId", "userName", "password"})
        account.set(field, msg[field]);
    storage::set("account", account);
}

void onLoginRet(const Value& msg) {
    const eopr::Code result = resultOf(msg);
    // One pushed in the middle of a game would empty its bags and replace the stored account.
    if (!sign_ins::waiting()) {
        log::warn("LoginRet %u is dropped: no sign-in waits for it", result);
        return;
    }
    // Those two come before the rest of the answer; any other is a sign-in's last LoginRet.
    const bool last = result != eopr::Ok && result != eopr::LoginSaveAccPw;
    // A retry sent before the game was entered: its refusal would show over the game.
    if (last && result != eopr::LoginPlayerNoPlayer && sign_ins::ofNoGame()) {
        sign_ins::answered();
        log::info("LoginRet %u is dropped: the game was entered meanwhile", result);
        return;
    }
    if (last)
        sign_ins::answered();
    // The answers to an earlier Login can come after the next one was sent, and they fill the
    // store with the other role's records: each sign-in that the server begins starts from none.
    if (result == eopr::Ok || result == eopr::LoginSaveAccPw || result == eopr::LoginPlayerNoPlayer)
        data_mgr::clear();
    if (result == eopr::LoginPlayerNoPlayer)
        startRoleCreation();
    else
        onOpResult(msg);
    if (result == eopr::LoginSaveAccPw)
        saveAccount(msg);
}

void onLoginMsgRet(const Value& msg) {
    onOpResultCode(resultOf(msg));
}

void onLoginPlayerRet(const Value& msg) {
    sign_ins::answered();
    if (accepted(msg))
        instance().setLogining(true);
}

void onReConnectRet(const Value& msg) {
    if (isOk(msg))
        network_mgr::reSend();
}

void onLeaveGame(const Value& msg) {
    if (isOk(msg))
        returnToLogin();
}

void onReLoadPlayer(const Value&) {
    // A guide left running would cover the login with its dimming layer and take every touch.
    returnToLogin();
    onOpResultCode(eopr::LoginReLoad);
}

const Replies kReplies{
    {"LoginRet", onLoginRet},
    {"LoginMsgRet", onLoginMsgRet},
    {"LoginPlayerRet", onLoginPlayerRet},
    {"SC_ReConnectRet", onReConnectRet},
    {"LeaveGameRet", onLeaveGame},
    {"SC_ReLoadPlayer", onReLoadPlayer},
};

/// The popups of the game that is over, waiting or open: their answers would lead back into it.
void closeTheGamesPopups() {
    all_message_box::dropWaiting();
    prompt::closeDialogs();
    gift_bag::close();
}

/// Whoever signs in next has not earned these; then the login.
void forgetTheGameThatIsOver() {
    layout_mgr::update(&CUiUpGradeTips::SetUpGrade, false, 0, 0);
    layout_mgr::update(&CUiMain::setNew, false);
    layout_mgr::update(&CUiPack::clearBadges);
    layout_mgr::update(&CUiChallenge::setWillId, std::nullopt);
    layout_mgr::update(&CUiChallenge::setWillSceneId, std::nullopt);
    ui_shop_hotel::setFlag(false);
    ui_login::showLogin();
}

/// A sign-in that is never answered would keep the login covered for good: like an error box, the
/// box's OK makes the login screen usable again.
void showWaitMessage(std::string_view text) {
    message::show("", text, "ok", nullptr, [](const std::string&) {
        if (layout_mgr::state() == "login")
            layout_mgr::update(&CUiLogins::enter, "login", "login");
    });
}

} // namespace

network_mgr::Hooks linkHooks() {
    return {
        .recvMsg = [](std::string_view name, const Value& msg) { instance().recvMsg(name, msg); },
        .isAtLogin = [] { return layout_mgr::state() == "login"; },
        // The link's own return keeps the timers and the records, but not the game.
        .goToLogin =
            [] {
                combat_mgr::reset();
                closeTheGamesPopups();
                forgetTheGameThatIsOver();
            },
        .authString = ui_login::getAuthString,
        .showSpinner = mum::showUntilHidden,
        .hideSpinner = mum::hide,
        .showMessage = showWaitMessage,
        .showOpResult = [](eopr::Code code) { message::showOpResult(code); },
        .stopTutorial = novice_guide::stop,
    };
}

void completeLogin() {
    instance().setLogining(false);
    sign_ins::gameEntered();
    layout_mgr::switchState("home");
    ui_login::cancelSpinnerTimers();
    layout_mgr::update(&CUiHome::InitSatellite);
    layout_mgr::update(&CUiHome::surroundArray);
}

void returnToLogin() {
    // First, since a screen that unlocks itself may read records and start timers.
    RequestLock::failAll();
    RequestLock::gameEnded();
    network_mgr::forgetFailedRequest();
    network_mgr::stopWaiting();
    combat_mgr::reset();
    instance().setLogining(false);

    tick_mgr::unregisterAll();
    novice_guide::stop();
    closeTheGamesPopups();
    data_mgr::clear();
    forgetTheGameThatIsOver();
}

} // namespace qz::netclient
