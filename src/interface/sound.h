#pragma once

#include <string>

#include "platform/audio.h"

/// The client's sound, under the player's two switches.
namespace qz::sound {

/// Plays an effect, or stops all effects when the switch `openSound` is off. An empty path does
/// neither.
void playEffect(const std::string& path);
/// Plays music, or stops it when the switch `openBackMusic` is off. A state's own music is the
/// layout manager's business.
void playMusic(const std::string& path, bool loop = true);

/// The audio engine itself. It is silent until the application calls openDevice().
platform::Audio& audio();
void openDevice();

} // namespace qz::sound
