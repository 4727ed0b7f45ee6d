#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qz::platform {

/// Looped background music and sound effects. It keeps track of what should be heard whether or
/// not there is a device, so a machine without one is no error and tests can listen in.
class Audio {
public:
    /// Turns an asset's path into the name of the file on disk; empty when there is none.
    using Locator = std::function<std::string(const std::string& path)>;
    enum class Output { Device, Silent };

    Audio(Locator locator, Output output);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Replaces the music. For music and effects alike, a missing or broken file is logged once
    /// and an empty path plays nothing.
    void playMusic(const std::string& path, bool loop = true);
    void stopMusic();
    /// Plays the last music again if it was stopped.
    void resumeMusic();

    void playEffect(const std::string& path);
    void stopAllEffects();
    /// Holds the effects that are sounding, until resumeAllEffects.
    void pauseAllEffects();
    void resumeAllEffects();

    /// Frees the decoded effects that are not sounding.
    void trimCache();

    bool hasDevice() const { return mDevice != nullptr; }
    /// The music last started, even if it is stopped now.
    const std::string& music() const { return mMusic; }
    bool isMusicPlaying() const { return mMusicPlaying; }
    /// The latest effects since stopAllEffects, oldest first.
    const std::vector<std::string>& recentEffects() const { return mRecentEffects; }

private:
    class Device;

    std::string locate(const std::string& path);
    void report(const std::string& path, const std::string& problem);

    Locator mLocator;
    std::unique_ptr<Device> mDevice;
    std::string mMusic;
    bool mMusicLoops = true;
    bool mMusicPlaying = false;
    std::vector<std::string> mRecentEffects;
    std::vector<std::string> mReported;
};

} // namespace qz::platform
