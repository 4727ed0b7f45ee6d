#pragma once

#include "engine/widgets/edit_box.h"
#include "interface/widget.h"
#include "network/request_lock.h"
#include "platform/account_kit.h"

namespace qz {

/// The login screen: it opens the link and sends `Login`. The network client does the rest.
class CUiLogins : public CWidget {
public:
    explicit CUiLogins(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;

    /// Shows or hides the cover that takes all touches while a login is under way.
    void setTouch(bool covered);
    void onChangeSeverlName(std::string_view name);

private:
    void onEnterGame();
    void onChooseSever();
    bool pollConnection();
    void sendLogin();
    void onLoginFailed();

    engine::EditBox& mAccount;
    engine::EditBox& mPassWord;
    Widget& mView;
    RequestLock mLogin;
};

namespace ui_login {

/// The id of this installation, made on first use.
std::string getAuthString();

/// Goes to where a login begins: the login screen on the desktop, the account kit on a phone.
void showLogin();
/// Shows the loading screen and opens the account kit over it.
void switchSdkLogin();
platform::AccountKit& accountKit();

/// The timer routines of entering the game: the spinner for two seconds, and giving up on it.
void onMum();
void closeMum();
void cancelSpinnerTimers();

/// Fills the label of the layout component `VersionLabel`.
void showVersion(CWidget& screen);

} // namespace ui_login
} // namespace qz
