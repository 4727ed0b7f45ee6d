/*
 * Plays effects and music through one audio engine, and checks the player's stored switch at each
 * call. A call made with the switch off also stops what is already playing.
 */
#include "interface/sound.h"

#include "base/import.h"
#include "base/storage.h"
#include "platform/files.h"

namespace qz::sound {
namespace {

using platform::Audio;

std::string locate(const std::string& path) {
    return platform::files::findAsset(path).value_or("");
}

struct State {
    std::unique_ptr<Audio> audio = std::make_unique<Audio>(locate, Audio::Output::Silent);
};

const Module<State> state("interface.sound");

} // namespace

void playEffect(const std::string& path) {
    if (path.empty())
        return;
    if (storage::isOn("openSound"))
        audio().playEffect(path);
    else
        audio().stopAllEffects();
}

void playMusic(const std::string& path, bool loop) {
    if (storage::isOn("openBackMusic"))
        audio().playMusic(path, loop);
    else
        audio().stopMusic();
}

Audio& audio() {
    return *state->audio;
}

void openDevice() {
    // This destroys the earlier engine, so a reference obtained from audio() must not be kept
    // across the call.
    state->audio = std::make_unique<Audio>(locate, Audio::Output::Device);
}

} // namespace qz::sound
