/*
 * Keeps the current profile in one process-wide variable, Desktop until setProfile() is called,
 * and matches exact lower-case names to profiles, giving nothing for other text.
 */
#include "platform/profile.h"

namespace qz::platform {
namespace {

Profile currentProfile = Profile::Desktop;

} // namespace

Profile profile() {
    return currentProfile;
}

void setProfile(Profile profile) {
    currentProfile = profile;
}

std::optional<Profile> parseProfile(std::string_view name) {
    if (name == "desktop")
        return Profile::Desktop;
    if (name == "android")
        return Profile::Android;
    if (name == "ios")
        return Profile::Ios;
    return std::nullopt;
}

} // namespace qz::platform
