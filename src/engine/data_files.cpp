/*
 * Turns parsed data into animations and particle settings, checking each value as it is read. A
 * DataField carries its value together with the file and the place it came from; going down into
 * it extends the place, and a bad value makes reject() throw with both. Nothing half-read gets
 * out, since the exception leaves the read functions before they return. Track::at() is the part
 * used afterwards, to find a value between two keys.
 */
#include "engine/data_files.h"

#include "engine/action_run.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qz::engine {
namespace {

/// Keeps every later product and conversion of a file's numbers in range.
constexpr double kLargestNumber = 1e6;
constexpr int kMostParticles = 10000;

double linear(double t) {
    return t;
}

// The curves are plain function pointers, so the lambdas can't capture anything. At t = 0.5 "in"
// gives 0.25 and "out" gives 0.75; "hold" stays at 0, so the value jumps when the next key is
// reached.
ActionRun::Curve readEasing(const DataField& field) {
    const std::string name = field.text();
    if (name == "linear")
        return linear;
    if (name == "in")
        return [](double t) { return t * t; };
    if (name == "out")
        return [](double t) { return t * (2 - t); };
    if (name == "inOut")
        return [](double t) { return t * t * (3 - 2 * t); };
    if (name == "backOut")
        return backOutCurve;
    if (name == "hold")
        return [](double) { return 0.0; };
    field.reject("unknown easing \"" + name + "\"");
}

// Accepts either a bare number, which becomes a constant, or a list of keys [time, value, easing]
// with the easing optional. The list must have at least one key, because a track without keys
// counts as constant.
Track readTrack(const DataField& field, float fallback) {
    if (!field.value().isTable())
        return {field.number(fallback), {}};
    Track track;
    for (const DataField& item : field.items(1)) {
        const std::vector<DataField> key = item.items(2, 3);
        const float time = key[0].number();
        // Equal times are allowed and make a sudden jump: with keys [1, 0] and [1, 5] the value
        // heads for 0 until time 1 and is 5 from there on.
        if (!track.keys.empty() && time < track.keys.back().time)
            item.reject("keys must be in order of time");
        // The easing shapes the stretch from this key to the next, so that of the last key has no
        // effect.
        track.keys.push_back({time, key[1].number(), key.size() > 2 ? readEasing(key[2]) : linear});
    }
    return track;
}

// Gives each distinct image file one slot in the list. The list is shared by all sections of the
// file, so replacing one entry changes every layer that uses it.
std::size_t indexOf(const Image& image, std::vector<Image>& images) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i].file() == image.file())
            return i;
    }
    images.push_back(image);
    return images.size() - 1;
}

AnimationLayer readLayer(const DataField& field, float duration, std::vector<Image>& images) {
    AnimationLayer layer;
    const Image image = field["image"].image();
    layer.image = indexOf(image, images);
    if (field["region"].present()) {
        const std::vector<DataField> sides = field["region"].items(4, 4);
        layer.region = {sides[0].number(), sides[1].number(), sides[2].number(), sides[3].number()};
    }
    // A layer cut from a larger picture takes the size of its region by default, not that of the
    // whole picture.
    const Size natural = layer.region.empty() ? image.size() : layer.region.size();
    const Vec2 size = field["size"].pair({natural.width, natural.height});
    layer.size = {size.x, size.y};
    layer.anchor = field["anchor"].pair(kAnchorCentre);
    layer.color = field["color"].color(kWhite);
    layer.additive = field["additive"].flag(false);
    layer.from = field["from"].number(0);
    // Unless told otherwise, a layer shows for the whole section.
    layer.to = field["to"].number(duration);
    layer.x = readTrack(field["x"], 0);
    layer.y = readTrack(field["y"], 0);
    layer.scale = readTrack(field["scale"], 1);
    layer.scaleX = readTrack(field["scaleX"], 1);
    layer.scaleY = readTrack(field["scaleY"], 1);
    layer.rotation = readTrack(field["rotation"], 0);
    layer.alpha = readTrack(field["alpha"], 1);
    return layer;
}

AnimationSection readSection(const DataField& field, std::vector<Image>& images) {
    AnimationSection section;
    section.duration = field["duration"].number();
    // Looping takes a remainder by the duration, which needs it to be above 0.
    if (section.duration <= 0)
        field["duration"].reject("must be above 0");
    for (const DataField& layer : field["layers"].items())
        section.layers.push_back(readLayer(layer, section.duration, images));
    for (const DataField& event : field["events"].items())
        section.events.push_back({event["time"].number(), static_cast<int>(event["id"].number())});
    // Playback walks the events once from front to back and stops at the first that is not yet
    // due, so they must be in order. The stable sort keeps events of equal time in the order of
    // the file.
    std::stable_sort(section.events.begin(), section.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return section;
}

// A single number gets 0 as its second value, a list must have exactly two, and an absent field
// leaves the default in `varied` untouched.
void readVaried(const DataField& field, Varied& varied) {
    if (field.value().isTable()) {
        const Vec2 pair = field.pair({});
        varied = {pair.x, pair.y};
    } else if (field.present()) {
        varied = {field.number(), 0};
    }
}

} // namespace

DataField::DataField(Value value, std::string file, std::string place)
    : mValue(std::move(value)), mFile(std::move(file)), mPlace(std::move(place)) {}

// A missing key still gives a field that knows its place, so a later complaint can name it, as in
// "sections.walk.duration". Looking inside a missing field is rejected, since it is no object.
DataField DataField::operator[](const std::string& key) const {
    if (!mValue.isTable())
        reject("must be an object");
    return {mValue[key], mFile, mPlace.empty() ? key : mPlace + "." + key};
}

std::vector<DataField> DataField::items(std::size_t least, std::size_t most) const {
    // The two counts differ when a table has entries outside its list part, as an object does. An
    // absent field passes as an empty list and fails below if `least` is above 0.
    if (present() && (!mValue.isTable() || mValue.length() != mValue.size()))
        reject("must be a list");
    std::vector<DataField> fields;
    for (const Value& item : mValue.sequence())
        fields.emplace_back(item, mFile, mPlace + "[" + std::to_string(fields.size()) + "]");
    if (fields.size() < least || fields.size() > most)
        reject("has the wrong number of items");
    return fields;
}

float DataField::number() const {
    // Written as a negation so that NaN, for which every comparison is false, is rejected too. The
    // limit holds in both directions and keeps the later casts to int in range.
    if (!mValue.isNumber() || !(std::abs(mValue.asNumber()) <= kLargestNumber))
        reject("must be a number of at most a million");
    return static_cast<float>(mValue.asNumber());
}

bool DataField::flag(bool fallback) const {
    // Numbers and texts are refused rather than converted; only an absent field gets the fallback.
    if (present() && !mValue.isBool())
        reject("must be true or false");
    return mValue.asBool(fallback);
}

std::string DataField::text() const {
    if (!mValue.isString())
        reject("must be a text");
    return mValue.asString();
}

Vec2 DataField::pair(Vec2 fallback) const {
    if (!present())
        return fallback;
    const std::vector<DataField> parts = items(2, 2);
    return {parts[0].number(), parts[1].number()};
}

Color DataField::color(Color fallback) const {
    if (!present())
        return fallback;
    const std::vector<DataField> parts = items(3, 4);
    const auto channel = [&](std::size_t i) { return static_cast<int>(parts[i].number()); };
    // Three parts make an opaque colour: [255, 128, 0] gets an alpha of 255.
    return {channel(0), channel(1), channel(2), parts.size() > 3 ? channel(3) : 255};
}

Image DataField::image() const {
    const std::string name = text();
    if (name.find('/') != std::string::npos)
        return Image(name);
    // A bare name is looked up beside the data file: "arm.png" in "fx/hero.sam" becomes
    // "fx/arm.png". If the file's path has no slash, rfind() gives npos, adding 1 wraps to 0, and
    // the prefix is empty.
    return Image(mFile.substr(0, mFile.rfind('/') + 1) + name);
}

void DataField::reject(const std::string& problem) const {
    // Gives, for example, "fx/hero.sam: sections.walk.duration: must be above 0". Assets::report()
    // relies on the path coming first.
    throw std::runtime_error(mFile + ": " + (mPlace.empty() ? "" : mPlace + ": ") + problem);
}

float Track::at(float time) const {
    if (keys.empty())
        return constant;
    // Finds the first key later than `time`. Before the first key its value holds, and from the
    // last key on the last value does.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin())
        return next->value;
    const Key& key = *std::prev(next);
    if (next == keys.end())
        return key.value;
    // The next key is strictly later than this one, so the division is never by 0. From 10 at time
    // 0 to 20 at time 2 with "inOut", time 0.5 gives 0.25, eased to 0.15625, and so 11.5625. A
    // progress above 1 carries the value past the next key's, which is how backOut overshoots.
    const double progress = key.easing((time - key.time) / (next->time - key.time));
    return std::lerp(key.value, next->value, static_cast<float>(progress));
}

AnimationFile readAnimation(const DataField& root) {
    AnimationFile file;
    const Vec2 size = root["size"].pair({});
    file.size = {size.x, size.y};
    const DataField sections = root["sections"];
    for (const Value& key : sections.value().keys())
        file.sections[key.toString()] = readSection(sections[key.toString()], file.images);
    // Makes an empty map a sure sign of a file that did not load, which Animation uses to avoid a
    // second report.
    if (file.sections.empty())
        sections.reject("must hold a section");
    return file;
}

ParticleSettings readParticles(const DataField& root) {
    ParticleSettings settings;
    if (root["image"].present())
        settings.image = root["image"].image();
    // The fraction is cut off before the range is checked, so -0.5 counts as 0. The defaults of
    // ParticleSettings serve as fallbacks here and below, so a file needs to name just what
    // differs.
    settings.count = static_cast<int>(root["count"].number(static_cast<float>(settings.count)));
    if (settings.count < 0 || settings.count > kMostParticles)
        root["count"].reject("must be from 0 to " + std::to_string(kMostParticles));
    settings.duration = root["duration"].number(settings.duration);
    settings.rate = root["rate"].number(settings.rate);
    settings.additive = root["additive"].flag(settings.additive);
    settings.followsEmitter = root["followsEmitter"].flag(settings.followsEmitter);
    settings.area = root["area"].pair(settings.area);
    settings.gravity = root["gravity"].pair(settings.gravity);
    readVaried(root["life"], settings.life);
    readVaried(root["angle"], settings.angle);
    readVaried(root["radius"], settings.radius);
    readVaried(root["speed"], settings.speed);
    readVaried(root["radialAccel"], settings.radialAccel);
    readVaried(root["tangentialAccel"], settings.tangentialAccel);
    readVaried(root["startSize"], settings.startSize);
    readVaried(root["endSize"], settings.endSize);
    readVaried(root["spin"], settings.spin);
    readVaried(root["endRadius"], settings.endRadius);
    readVaried(root["orbitSpeed"], settings.orbitSpeed);
    settings.facesFlight = root["facesFlight"].flag(settings.facesFlight);
    settings.startColor = root["startColor"].color(settings.startColor);
    settings.endColor = root["endColor"].color(settings.endColor);
    settings.colorSpread = root["colorSpread"].color(settings.colorSpread);
    return settings;
}

} // namespace qz::engine
