/*
 * Performs text scores onto a tape and returns it as WAV bytes. Performer::add() runs a layer's
 * template, which hands back either score lines, for addLine(), or inner layers, for add() again.
 * Voices, tape, loop, reverb and peak are shared by all layers of a sound, while delay, gain,
 * pitch and beat are inherited downwards by copy. finish() comes last, after every layer is on the
 * tape.
 */
#include "assets/sound.h"

#include "assets/synth.h"

#include <cmath>

namespace qz::assets {

namespace {

double transpose(double frequency, double semitones) {
    return frequency * std::pow(2.0, semitones / 12);
}

/// Hertz, or a note such as A4, F#3 or Bb2.
double frequencyOf(const std::string& pitch) {
    if (const auto hertz = parseNumber(pitch))
        return *hertz;
    // The index of a letter is its distance from C in semitones, with dots holding the places of
    // the sharps. A is at 9, hence the 9 subtracted below. F#3 gives 5 - 9 + 1 - 12 = -15
    // semitones from A4, about 185 Hz.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const auto step = pitch.size() < 2 ? kScale.npos : kScale.find(pitch[0]);
    if (step == kScale.npos)
        throw Error("'" + pitch + "' is not a pitch");
    const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
    const double octave = toNumber(pitch.substr(accidental != 0 ? 2 : 1));
    return transpose(440, static_cast<double>(step) - 9 + accidental + 12 * (octave - 4));
}

Voice parseVoice(Options options) {
    Voice voice;
    if (const auto partials = options.take("partials"))
        for (const std::string& partial : split(*partials, ',')) {
            const Pair ratioAndLevel = toPair(partial, ':');
            voice.partials.push_back({ratioAndLevel.x, ratioAndLevel.y});
        }
    // The table refers to the fields themselves, and each field's present value is the fallback,
    // so an option left out keeps the default of Voice.
    const std::pair<const char*, double&> fields[] = {
        {"noise", voice.noise},     {"attack", voice.attack},   {"decay", voice.decay},
        {"damping", voice.damping}, {"release", voice.release}, {"vibrato", voice.vibrato},
        {"gain", voice.gain},       {"pan", voice.pan}};
    for (const auto& [name, field] : fields)
        field = options.takeNumber(name, field);
    // This must follow every take, because whatever is still in the options counts as unknown.
    options.expectAllTaken();
    return voice;
}

class Performer {
public:
    explicit Performer(const Templates& templates) : mTemplates(templates) {}

    /// What a template inherits from its user. Times in a score count in beats.
    struct Setting {
        double delay = 0;
        double gain = 1;
        double pitch = 0;
        double beat = 1;
    };

    void add(Layer layer, Setting setting) {
        // The delay is scaled by the user's beat, before any tempo line of the template itself:
        // delay=2 at half a second per beat adds one second. Delays and pitches add up through
        // nested templates, while gains multiply.
        setting.delay += layer.options.takeNumber("delay", 0) * setting.beat;
        setting.gain *= layer.options.takeNumber("gain", 1);
        setting.pitch += layer.options.takeNumber("pitch", 0);
        // Score lines share this call's `setting` by reference, so a tempo line affects the later
        // lines and inner layers of the same template. Inner layers get a copy, so their own tempo
        // does not come back.
        mTemplates.run(layer, {},
                       {[&](const std::string& line) { addLine(splitWords(line), setting); },
                        [&](Layer inner) { add(std::move(inner), setting); }});
    }

    std::string finish() {
        if (mReverb > 0)
            mTape.addReverb(mReverb);
        if (mLoop > 0)
            mTape.loopAt(mLoop);
        return mTape.toWav(mPeak);
    }

private:
    void addLine(const Words& words, Setting& setting) {
        if (words.size() < 2)
            throw Error("expected a word and its argument");
        // Order matters within a score. After "tempo 120" a beat is 60 / 120 = 0.5 seconds and
        // "loop 8" means 4 seconds, but a loop line ahead of the tempo is measured in the
        // inherited beat. A voice must likewise be defined before it is played.
        if (words[0] == "voice")
            mVoices[words[1]] = parseVoice(Options(words, 2));
        else if (words[0] == "play")
            play(words, setting);
        else if (words[0] == "tempo")
            setting.beat = 60 / toNumber(words[1]);
        else if (words[0] == "loop")
            mLoop = toNumber(words[1]) * setting.beat;
        else if (words[0] == "reverb")
            mReverb = toNumber(words[1]);
        else if (words[0] == "peak")
            mPeak = toNumber(words[1]);
        else
            throw Error("unknown word '" + words[0] + "'");
    }

    /// "play VOICE START NOTE...". A length holds until another is given.
    void play(const Words& words, const Setting& setting) {
        const auto voice = mVoices.find(words[1]);
        if (voice == mVoices.end() || words.size() < 4)
            throw Error("expected a known voice, a start and notes");
        double beats = toNumber(words[2]);
        double length = 1;
        // Bars are skipped and take no time; a rest "-" sounds nothing but still advances. In "0
        // C4:2 - | E4:1" the rest inherits length 2, so E4 starts at beat 4.
        for (std::size_t i = 3; i < words.size(); ++i) {
            if (words[i] == "|")
                continue;
            const Words parts = split(words[i], ':');
            if (parts.size() > 1)
                length = toNumber(parts[1]);
            if (parts[0] != "-")
                playChord(voice->second, parts[0], beats, length, setting);
            beats += length;
        }
    }

    /// "C4+E4" sounds together; "200>900" glides.
    void playChord(const Voice& voice, const std::string& chord, double start, double length,
                   const Setting& setting) {
        for (const std::string& pitch : split(chord, '+')) {
            // Without a ">" the split gives a single part, so front and back are the same and the
            // pitch stays level.
            const Words ends = split(pitch, '>');
            mTape.play(voice, {setting.delay + start * setting.beat, length * setting.beat,
                               transpose(frequencyOf(ends.front()), setting.pitch),
                               transpose(frequencyOf(ends.back()), setting.pitch), setting.gain});
        }
    }

    const Templates& mTemplates;
    std::map<std::string, Voice> mVoices;
    Tape mTape;
    // These three apply to the whole sound, so the last score line to set one wins. Zero leaves
    // out the reverb or the loop.
    double mReverb = 0;
    double mLoop = 0;
    double mPeak = 0.6;
};

} // namespace

std::string recordSound(const std::vector<Layer>& layers, const Templates& templates) {
    Performer performer(templates);
    for (const Layer& layer : layers)
        performer.add(layer, {});
    return performer.finish();
}

} // namespace qz::assets
