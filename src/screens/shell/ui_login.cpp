/*
 * Opens the link to the server, sends the player's credentials and covers the screen while the
 * login is under way. onEnterGame engages mLogin and starts a poll; pollConnection waits for the
 * link, empties the old records and sends Login; a failure reported through mLogin runs
 * onLoginFailed, which ends the waiting. On a phone the fields are hidden and the credentials come
 * from storage instead. The timer routines in ui_login are registered without an owner, so code
 * outside the screen can cancel them too.
 */
#include "screens/shell/ui_login.h"

#include "base/data_mgr.h"
#include "base/import.h"
#include "base/storage.h"
#include "base/tick_mgr.h"
#include "base/version.h"
#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/controls/ui_helper.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/mum.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "network/sign_ins.h"
#include "platform/clock.h"
#include "platform/profile.h"
#include "platform/random.h"
#include "rules/global_resources.h"
#include "screens/battle/ui_combat.h"
#include "screens/shell/ui_home.h"
#include "screens/shell/ui_sever.h"

namespace qz {
namespace {

constexpr int kMaxAccountLength = 8;
constexpr int kMaxPasswordLength = 15;
constexpr engine::Vec2 kLogoPosition{321, 770};
constexpr double kPollPeriod = 0.1;
constexpr double kConnectingSpinnerSeconds = 2;
constexpr double kAccountKitSpinnerSeconds = 5;

const Module<platform::AccountKit> kit("interface.ui.ui_login");
const layout_mgr::ScreenClass<CUiLogins> kScreenClass("ui_login.CUiLogins");

} // namespace

CUiLogins::CUiLogins(const std::string& layout)
    : CWidget(layout),
      mAccount(ui_helper::createEditBox(at("account1"), "请输入账号:", "", kMaxAccountLength)),
      mPassWord(
          ui_helper::createEditBox(at("password"), "请输入密码:", "", kMaxPasswordLength, true)),
      mView(at("login.view")) {
    at("login").setImage(global::loginBackground);
    for (const char* desktopOnly : {"accountbox", "passwordbox", "player_id"})
        at(desktopOnly).setVisible(!platform::isPhone());
    setTouch(false);
    common_fun::addLoopingEffect(at("login"), "images/effect/LOGO/LOGO.sam", kLogoPosition,
                                 zorder::EffectLayer1);
    ui_login::showVersion(*this);

    onTap("enter_game", &CUiLogins::onEnterGame);
    onTap("sever_id", &CUiLogins::onChooseSever);
}

void CUiLogins::enter(const std::string&, const std::string&) {
    // The screen starts with no login under way: the lock is released and the cover is off, so the
    // buttons can be reached.
    mLogin.release();
    setTouch(false);
    onChangeSeverlName(CUiSever::kDefaultName);

    const Value account = storage::get("account");
    // The fields are filled only on the desktop, and only from a stored table; otherwise they keep
    // what they hold.
    if (platform::isPhone() || !account.isTable())
        return;
    mAccount.setText(account["userName"].asString());
    mPassWord.setText(account["password"].asString());
    at("player_id.account").setText(account["userName"].asString());
}

void CUiLogins::leave(const std::string&, const std::string&) {
    mLogin.release();
    // An earlier sign-in that was answered late got there first; another would empty its records.
    tick_mgr::unregister(this, &CUiLogins::pollConnection);
}

void CUiLogins::setTouch(bool covered) {
    mView.setVisible(covered);
}

void CUiLogins::onChangeSeverlName(std::string_view name) {
    at("sever_name").setText(name);
}

void CUiLogins::onEnterGame() {
    setTouch(true);
    mLogin.engage([this] { onLoginFailed(); });
    layout_mgr::update(&CUiHome::onSetGameBoardCount);
    // A second attempt would otherwise add its timer to those of the first.
    ui_login::cancelSpinnerTimers();
    tick_mgr::registerTimer(0, kPollPeriod, ui_login::onMum);
    tick_mgr::registerTimer(0, kPollPeriod, this, &CUiLogins::pollConnection);
    // What was sent on a link that has closed is never answered.
    if (!network_mgr::isOpen())
        sign_ins::forget();
    if (!network_mgr::init())
        message::showOpResult(eopr::ConnectionClose);
}

void CUiLogins::onChooseSever() {
    layout_mgr::switchState("sever");
    layout_mgr::get<CUiSever>().onUpdateSever();
}

bool CUiLogins::pollConnection() {
    if (!network_mgr::isOpen())
        return true;
    // The old records go before Login is sent, so that they can't mix with what the answer brings.
    // Returning true keeps the timer polling, ten times a second; false ends it once Login is out.
    data_mgr::clear();
    ui_combat::resetScene();
    sendLogin();
    return false;
}

void CUiLogins::sendLogin() {
    const Value login = Value::table({{"auth", ui_login::getAuthString()}});
    if (platform::isPhone()) {
        // The account boxes are hidden on a phone, so the stored account is sent, marked with
        // isSdk.
        const Value account = storage::get("account");
        login.set("isSdk", true);
        login.set("userName", account["userName"]);
        login.set("password", account["password"]);
    } else {
        login.set("userName", mAccount.text());
        login.set("password", mPassWord.text());
    }
    network_mgr::send("Login", login);
}

void CUiLogins::onLoginFailed() {
    // Takes back the waiting that onEnterGame began: the cover, the poll for the link, then the
    // spinner. Were the poll left running, Login would go out as soon as a link opened.
    setTouch(false);
    tick_mgr::unregister(this, &CUiLogins::pollConnection);
    ui_login::cancelSpinnerTimers();
}

namespace ui_login {

std::string getAuthString() {
    if (const Value stored = storage::get("auth"); stored.isString())
        return stored.asString();
    // The three numbers are joined without separators or padding: 1000, 25 and 7 give 1000257. The
    // result is stored at once, so later calls return it instead of drawing another.
    const std::string auth = format("%d%d%d", platform::clock::now(), platform::clock::getms(),
                                    platform::random::between(1, 99999));
    storage::set("auth", auth);
    return auth;
}

void showLogin() {
    // Every screen ends what the game that is over left running in it, shown or not.
    layout_mgr::endSignIn();
    if (platform::isPhone())
        switchSdkLogin();
    else
        layout_mgr::switchState("login");
}

void switchSdkLogin() {
    layout_mgr::switchState("load_resource");
    mum::show("正在打开登录界面,请稍候...", kAccountKitSpinnerSeconds);
    accountKit().login("test login");
}

platform::AccountKit& accountKit() {
    return *kit;
}

void onMum() {
    mum::show(network_mgr::kWaitingText, kConnectingSpinnerSeconds);
}

void closeMum() {
    mum::hide();
    message::show("", network_mgr::kPoorNetworkText, "ok");
    // onMum goes too, or it could bring the spinner back over the message.
    cancelSpinnerTimers();
}

void cancelSpinnerTimers() {
    tick_mgr::unregister(onMum);
    tick_mgr::unregister(closeMum);
}

void showVersion(CWidget& screen) {
    screen.at("version").setText("Ver " + version::current().toString());
}

} // namespace ui_login
} // namespace qz
