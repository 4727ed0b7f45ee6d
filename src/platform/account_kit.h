#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qz::platform {

/// Stands in for a phone platform's account kit. It asks nothing: it signs in as this device's
/// guest account, whose id and session id it makes up once and keeps, across runs, in a file of its
/// own in the writable directory that only this user may read.
class AccountKit {
public:
    static constexpr std::string_view kSuccess = "0";
    /// The device's account can't be kept (the disk is full, say), so signing in would make a new
    /// one every time.
    static constexpr std::string_view kCantKeepAccount = "2";

    struct Answer {
        std::string sessionid;
        std::string accountid;
        std::string status;
        /// The argument of login().
        std::string customstring;
    };

    /// Opens the kit's login. Its answer comes from the next poll().
    void login(std::string_view customstring);
    std::optional<Answer> poll();

    /// Ends the next login with this status instead, as when the player backs out of the kit.
    void failNextLogin(std::string status) { mNextStatus = std::move(status); }

private:
    std::string mNextStatus{kSuccess};
    std::optional<Answer> mAnswer;
};

} // namespace qz::platform
