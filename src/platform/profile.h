#pragma once

#include <optional>
#include <string_view>

namespace qz::platform {

/// The kind of device that the client behaves as. It is chosen at run time, so
/// that the phones' roads can be played and tested anywhere.
enum class Profile { Desktop, Android, Ios };

Profile profile();
void setProfile(Profile profile);

inline bool isPhone() {
    return profile() != Profile::Desktop;
}

/// Reads "desktop", "android" or "ios".
std::optional<Profile> parseProfile(std::string_view name);

} // namespace qz::platform
