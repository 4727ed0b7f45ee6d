#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qz::assets {

/// An instrument: sine partials and filtered noise under one envelope. Times are in seconds.
struct Voice {
    struct Partial {
        double ratio;
        double level;
    };
    std::vector<Partial> partials;
    double noise = 0; ///< level of noise, band-passed around the pitch
    double attack = 0.005;
    double decay = 0;   ///< time in which it falls to a third; 0 holds
    double damping = 0; ///< how much sooner the higher partials die
    double release = 0.05;
    double vibrato = 0; ///< depth, as a fraction of the pitch
    double gain = 1;
    double pan = 0; ///< -1 left to 1 right
};

struct Note {
    double start;
    double length;
    double frequency;
    double endFrequency;
    double gain;
};

/// A stereo recording that notes are added to.
class Tape {
public:
    void play(const Voice& voice, const Note& note);
    void addReverb(double amount);
    /// Folds whatever rings on after `seconds` over the start, so that the tape loops seamlessly.
    void loopAt(double seconds);
    /// A 16-bit WAV file whose loudest sample is at `peak`.
    std::string toWav(double peak) const;

private:
    std::vector<float> mSamples; ///< left and right in turn
    std::uint32_t mNoiseState = 1;
};

} // namespace qz::assets
