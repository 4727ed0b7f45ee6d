/*
 * Plays one music track and overlapping effects through SDL_mixer. A path goes through the locator
 * to a file, and then to the Device, which owns the mixer and the decoded sounds. With silent
 * output or no audio device mDevice stays null, yet the music state and the list of recent effects
 * are kept as if sound were playing. Problems are logged once per path.
 */
#include "platform/audio.h"

#include "core/log_sink.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace qz::platform {
namespace {

constexpr std::string_view kLogTag = "AUDIO";
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
// Halting, pausing and resuming take -1 as every channel, but Mix_PlayChannel takes it as the
// first free one.
constexpr int kAllChannels = -1;
constexpr std::size_t kRememberedEffects = 64;

} // namespace

/// The open mixer. Its play functions return false when a file cannot be decoded.
class Audio::Device {
public:
    static std::unique_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kEffectChannels);
        return std::make_unique<Device>();
    }

    ~Device() {
        // Music and chunks must be freed while the mixer is still open; left to the members' own
        // destruction, they would go after Mix_CloseAudio.
        mMusic.reset();
        mEffects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& file, bool loop) {
        // Opened as a stream, so that the content and not the extension tells the format.
        mMusic.reset(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
        return mMusic && Mix_PlayMusic(mMusic.get(), loop ? -1 : 1) == 0;
    }

    void stopMusic() { mMusic.reset(); }

    bool playEffect(const std::string& file) {
        // A file that fails to decode stays in the map as null, so later calls fail without
        // reading it again until trimCache() drops the entry.
        const auto [entry, isNew] = mEffects.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew)
            entry->second.reset(Mix_LoadWAV(file.c_str()));
        // With all 24 channels busy the effect goes unheard, but the result is still true, since
        // it tells only of decoding.
        if (entry->second)
            Mix_PlayChannel(kAllChannels, entry->second.get(), 0);
        return entry->second != nullptr;
    }

    void trimCache() {
        // Freeing a chunk cuts off the channels that play it, so those still sounding stay.
        std::erase_if(mEffects, [](const auto& entry) { return !isSounding(entry.second.get()); });
    }

private:
    static bool isSounding(const Mix_Chunk* effect) {
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            // Mix_Playing comes first because an idle channel can still name its last chunk. A
            // paused channel counts as playing.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect)
                return true;
        }
        return false;
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> mMusic{nullptr, Mix_FreeMusic};
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> mEffects;
};

Audio::Audio(Locator locator, Output output) : mLocator(std::move(locator)) {
    if (output == Output::Silent)
        return;
    mDevice = Device::open();
    if (!mDevice)
        core::log(core::LogLevel::Info, kLogTag, "no audio device: playing without sound");
}

Audio::~Audio() = default;

void Audio::playMusic(const std::string& path, bool loop) {
    stopMusic();
    mMusic = path;
    mMusicLoops = loop;
    resumeMusic();
}

void Audio::stopMusic() {
    mMusicPlaying = false;
    if (mDevice)
        mDevice->stopMusic();
}

// Starts the remembered track from its beginning; does nothing while one counts as playing, which
// is why playMusic() stops first.
void Audio::resumeMusic() {
    if (mMusicPlaying)
        return;
    const std::string file = locate(mMusic);
    if (file.empty())
        return;
    mMusicPlaying = !mDevice || mDevice->playMusic(file, mMusicLoops);
    if (!mMusicPlaying)
        report(mMusic, std::string("cannot be decoded: ") + Mix_GetError());
}

void Audio::playEffect(const std::string& path) {
    const std::string file = locate(path);
    if (file.empty())
        return;
    if (mDevice && !mDevice->playEffect(file)) {
        report(path, std::string("cannot be decoded: ") + Mix_GetError());
        return;
    }
    // Drops the oldest, so the list never exceeds 64 paths.
    if (mRecentEffects.size() == kRememberedEffects)
        mRecentEffects.erase(mRecentEffects.begin());
    mRecentEffects.push_back(path);
}

void Audio::stopAllEffects() {
    mRecentEffects.clear();
    if (mDevice)
        Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects() {
    if (mDevice)
        Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (mDevice)
        Mix_Resume(kAllChannels);
}

void Audio::trimCache() {
    if (mDevice)
        mDevice->trimCache();
}

std::string Audio::locate(const std::string& path) {
    if (path.empty())
        return {};
    std::string file = mLocator(path);
    if (file.empty())
        report(path, "missing asset");
    return file;
}

void Audio::report(const std::string& path, const std::string& problem) {
    if (std::find(mReported.begin(), mReported.end(), path) != mReported.end())
        return;
    mReported.push_back(path);
    core::log(core::LogLevel::Error, kLogTag, path + ": " + problem);
}

} // namespace qz::platform
