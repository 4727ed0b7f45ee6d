/*
 * Renders notes into a stereo buffer of floats at 32000 frames a second and turns it into WAV
 * bytes. A note starts as a mono wave of sine partials and filtered noise, which is then shaped by
 * its envelope, panned and added to the tape. Reverberation and looping work on what the tape
 * holds at that moment, so notes come first, then the reverberation, then the loop that folds its
 * tail back.
 */
#include "assets/synth.h"

#include "assets/expression.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qz::assets {

namespace {

constexpr int kRate = 32000;
constexpr std::size_t kChannels = 2;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestSeconds = 300;

// Rounds to the nearest frame: 0.05 seconds gives 1600. The negated condition also refuses a NaN,
// which fails both comparisons.
std::size_t framesIn(double seconds) {
    if (!(seconds >= 0 && seconds <= kLongestSeconds))
        throw Error("a time is out of range");
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

/// A table look-up: music calls it some hundred million times.
float sineOfTurns(double turns) {
    constexpr std::size_t kSteps = 16384;
    static const std::vector<float> table = [] {
        std::vector<float> values(kSteps);
        for (std::size_t i = 0; i < kSteps; ++i)
            values[i] = static_cast<float>(std::sin(kTurn * static_cast<double>(i) / kSteps));
        return values;
    }();
    // Whole turns drop out in the remainder: 1.25 turns is step 20480, which lands on entry 4096,
    // the crest. Negative turns wrap correctly too, because the table size is a power of two.
    return table[static_cast<std::size_t>(static_cast<std::int64_t>(turns * kSteps)) % kSteps];
}

double fallPerFrame(double decay) {
    return decay > 0 ? std::exp(-1 / (decay * kRate)) : 1;
}

// An equal ratio per frame: from 440 to 880 in one second, each of 32000 frames multiplies by
// 2^(1/32000). Tape::play has already refused values that are not above 0.
double pitchStep(const Note& note) {
    return std::pow(note.endFrequency / note.frequency, 1 / (note.length * kRate));
}

void addPartial(std::vector<float>& wave, const Voice& voice, Voice::Partial partial,
                const Note& note) {
    constexpr double kVibratoHertz = 5.2;
    // Above half the frame rate, 16000 Hz, a partial would fold back as a false lower tone. The
    // higher end of the glide decides for the whole note.
    if (partial.ratio * std::max(note.frequency, note.endFrequency) > kRate / 2.0)
        return;
    // A decay of 1, a damping of 0.5 and a ratio of 3 give 1 / (1 + 0.5 * 2) = 0.5 seconds.
    const double fall =
        fallPerFrame(voice.decay / (1 + voice.damping * std::max(0.0, partial.ratio - 1)));
    const double glide = pitchStep(note);
    const std::size_t glideFrames = framesIn(note.length);
    double step = note.frequency * partial.ratio / kRate;
    double phase = 0;
    for (std::size_t i = 0; i < wave.size() && partial.level > 1e-5; ++i) {
        wave[i] += static_cast<float>(partial.level) * sineOfTurns(phase);
        const double wobble = sineOfTurns(static_cast<double>(i) * (kVibratoHertz / kRate));
        phase += step * (1 + voice.vibrato * wobble);
        partial.level *= fall;
        if (i < glideFrames)
            step *= glide;
    }
}

/// White noise through a state-variable band-pass filter.
void addNoise(std::vector<float>& wave, const Voice& voice, const Note& note,
              std::uint32_t& state) {
    const double fall = fallPerFrame(voice.decay);
    const double glide = pitchStep(note);
    const std::size_t glideFrames = framesIn(note.length);
    double tuning = kTurn * note.frequency / kRate;
    double level = voice.noise;
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // Too large a step would make the filter's feedback grow without limit, so its tuning
        // stops rising at about 5600 Hz.
        const double stable = std::min(tuning, 1.1);
        low += stable * band;
        band += stable * (nextRandom(state) * 2 - 1 - low - band);
        wave[i] += static_cast<float>(level * band / std::sqrt(stable));
        level *= fall;
        if (i < glideFrames)
            tuning *= glide;
    }
}

/// One damped echo loop of the reverberation.
void addComb(const std::vector<float>& dry, std::vector<float>& mix, std::size_t channel,
             std::size_t delay, float level) {
    constexpr float kFeedback = 0.8F;
    constexpr float kBrightness = 0.55F;
    std::vector<float> loop(delay);
    float smoothed = 0;
    for (std::size_t frame = 0; frame < dry.size() / kChannels; ++frame) {
        // Read before it is overwritten, so it holds what went in `delay` frames ago, or silence
        // on the first round.
        float& slot = loop[frame % delay];
        const std::size_t i = frame * kChannels + channel;
        mix[i] += slot * level;
        smoothed += kBrightness * (slot - smoothed);
        slot = dry[i] + smoothed * kFeedback + 1e-12F; // keeps clear of slow denormal numbers
    }
}

// Lowest byte first: 258 in two bytes becomes 2, 1. A negative sample arrives as a wrapped
// unsigned value whose low bytes are its two's complement.
void appendNumber(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

} // namespace

void Tape::play(const Voice& voice, const Note& note) {
    if (note.length <= 0 || note.frequency <= 0 || note.endFrequency <= 0)
        throw Error("a note needs a length and a pitch above 0");
    std::vector<float> wave(framesIn(note.length + voice.release));
    for (const Voice::Partial& partial : voice.partials)
        addPartial(wave, voice, partial, note);
    if (voice.noise > 0)
        addNoise(wave, voice, note, mNoiseState);

    const std::size_t first = framesIn(note.start);
    mSamples.resize(std::max(mSamples.size(), (first + wave.size()) * kChannels));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // The 1 in both divisors prevents a division by zero when the attack or the release is 0.
        const double rising = std::min(1.0, static_cast<double>(i) / (voice.attack * kRate + 1));
        const double ending =
            std::min(1.0, static_cast<double>(wave.size() - i) / (voice.release * kRate + 1));
        const double sample = wave[i] * rising * ending * ending * voice.gain * note.gain;
        mSamples[(first + i) * kChannels] += static_cast<float>(sample * (1 - voice.pan));
        mSamples[(first + i) * kChannels + 1] += static_cast<float>(sample * (1 + voice.pan));
    }
}

void Tape::addReverb(double amount) {
    constexpr double kTailSeconds = 1.4;
    constexpr std::size_t kStereoSpread = 37;
    mSamples.resize(mSamples.size() + framesIn(kTailSeconds) * kChannels);
    // Every echo loop reads this copy while writing to the tape, so none echoes another's output.
    const std::vector<float> dry = mSamples;
    for (std::size_t channel = 0; channel < kChannels; ++channel)
        for (const std::size_t delay : {947U, 1103U, 1277U, 1429U, 1613U, 1789U})
            addComb(dry, mSamples, channel, delay + channel * kStereoSpread,
                    static_cast<float>(amount / 4));
}

void Tape::loopAt(double seconds) {
    // At least one frame, since this is a divisor below, and whole frames, so that left folds onto
    // left. A shorter tape is padded with silence.
    const std::size_t length = std::max<std::size_t>(1, framesIn(seconds)) * kChannels;
    for (std::size_t i = length; i < mSamples.size(); ++i)
        mSamples[i % length] += mSamples[i];
    mSamples.resize(length);
}

std::string Tape::toWav(double peak) const {
    float loudest = 0;
    for (const float sample : mSamples)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0)
        throw Error("the sound is silent");

    constexpr std::size_t kSampleBytes = 2;
    constexpr std::size_t kHeaderBytes = 36;
    std::string bytes = "RIFF";
    appendNumber(bytes, kHeaderBytes + mSamples.size() * kSampleBytes, 4);
    bytes += "WAVEfmt ";
    appendNumber(bytes, 16, 4); // length of the format chunk
    appendNumber(bytes, 1, 2);  // PCM
    appendNumber(bytes, kChannels, 2);
    appendNumber(bytes, kRate, 4);
    appendNumber(bytes, kRate * kChannels * kSampleBytes, 4);
    appendNumber(bytes, kChannels * kSampleBytes, 2);
    appendNumber(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    appendNumber(bytes, mSamples.size() * kSampleBytes, 4);
    // A loudest sample of 2 and a peak of 0.5 give a scale of 8191.75. The clamp keeps the results
    // within 16 bits.
    const double scale = std::clamp(peak, 0.0, 1.0) * 32767 / loudest;
    for (const float sample : mSamples)
        appendNumber(bytes, static_cast<std::size_t>(std::lround(sample * scale)), 2);
    return bytes;
}

} // namespace qz::assets
