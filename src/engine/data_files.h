#pragma once

#include "core/value.h"
#include "engine/particles.h"

#include <map>

/// The readers of the animation and particle files described in docs/animation-format.md.
namespace qz::engine {

/// A value of a JSON file that knows its place, so that every complaint can name it.
class DataField {
public:
    DataField(Value value, std::string file, std::string place = {});

    bool present() const { return !mValue.isNil(); }
    const Value& value() const { return mValue; }
    DataField operator[](const std::string& key) const;
    /// The items of a list, none when the field is absent.
    std::vector<DataField> items(std::size_t least = 0, std::size_t most = SIZE_MAX) const;

    float number() const;
    float number(float fallback) const { return present() ? number() : fallback; }
    bool flag(bool fallback) const;
    std::string text() const;
    Vec2 pair(Vec2 fallback) const;
    Color color(Color fallback) const;
    /// A name without a folder lies beside the file.
    Image image() const;

    [[noreturn]] void reject(const std::string& problem) const;

private:
    Value mValue;
    std::string mFile;
    std::string mPlace;
};

/// A property of a layer over time.
struct Track {
    struct Key {
        float time;
        float value;
        double (*easing)(double);
    };

    float at(float time) const;

    float constant = 0; ///< the value when there are no keys
    std::vector<Key> keys;
};

struct AnimationLayer {
    std::size_t image = 0; ///< into AnimationFile::images
    Rect region;
    Size size;
    Vec2 anchor;
    Color color;
    bool additive = false;
    float from = 0;
    float to = 0;
    Track x, y, scale, scaleX, scaleY, rotation, alpha;
};

struct AnimationSection {
    struct Event {
        float time;
        int id;
    };

    float duration = 0;
    std::vector<AnimationLayer> layers;
    std::vector<Event> events; ///< in order of time
};

struct AnimationFile {
    Size size;
    std::vector<Image> images;
    std::map<std::string, AnimationSection, std::less<>> sections;
};

/// Both throw std::runtime_error naming the file and the place of a fault.
AnimationFile readAnimation(const DataField& root);
ParticleSettings readParticles(const DataField& root);

} // namespace qz::engine
