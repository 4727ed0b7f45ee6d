/*
 * Checks on the iOS profile that a failed account kit login can be retried from the loading
 * screen.
 */
#include "screens/shell/ui_login.h"

#include "support/client_test.h"

namespace qz {
namespace {

class PhoneLogin : public test::ClientTest {
protected:
    PhoneLogin() { mGame.options().profile = platform::Profile::Ios; }
};

TEST_F(PhoneLogin, FailedKitLeavesTheLoadingScreenWithAButtonToTryAgain) {
    // Only the next login fails, so the tap on the button gets through to the login.
    ui_login::accountKit().failNextLogin("1");
    play(R"(wait until visible load_resource/enter
            wait 1
            expect state load_resource
            expect hidden load_resource/bar
            expect no text "正在打开登录界面"
            expect stored account nil
            tap load_resource/enter
            wait until state login)");
}

} // namespace
} // namespace qz
