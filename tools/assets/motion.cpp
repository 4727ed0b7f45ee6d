/*
 * Compiles motion and particle templates into the JSON of an effect, together with the images it
 * uses and the recipes for those that must be drawn. For animations, an Animator receives the
 * template lines one by one, collects sprites, keys and events by section, and writes the JSON in
 * finish, once the length of every section is known. Order matters there: an image must be named
 * before a layer uses it, and keys go to the latest layer of their section. Particle files are
 * simpler, with all lines merged into one flat object.
 */
#include "assets/motion.h"

#include <algorithm>

namespace qz::assets {

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// Maps the property names of key lines to those of the written file; other names are refused.
const Variables kTrackNames = {{"x", "x"},        {"y", "y"},       {"scale", "scale"},
                               {"sx", "scaleX"},  {"sy", "scaleY"}, {"turn", "rotation"},
                               {"alpha", "alpha"}};
const Variables kEasings = {{"linear", "linear"}, {"in", "in"},        {"out", "out"},
                            {"inout", "inOut"},   {"back", "backOut"}, {"hold", "hold"}};

const std::string& lookUp(const Variables& names, const std::string& name, const char* what) {
    const auto found = names.find(name);
    if (found == names.end())
        throw Error(std::string("unknown ") + what + " '" + name + "'");
    return found->second;
}

// Backslashes go first, or those added for the quotes would be doubled.
std::string jsonText(std::string text) {
    replaceAll(text, "\\", "\\\\");
    replaceAll(text, "\"", "\\\"");
    return '"' + text + '"';
}

std::string jsonList(const Words& items, std::string_view separator = ",") {
    return "[" + join(items, separator) + "]";
}

// Quotes the keys but inserts the values as they are, so callers must pass finished JSON.
std::string jsonObject(const Members& members) {
    Words items;
    for (const auto& [key, value] : members)
        items.push_back(jsonText(key) + ":" + value);
    return "{" + join(items, ",") + "}";
}

std::string jsonPair(Pair pair) {
    return jsonList({toText(pair.x), toText(pair.y)});
}

/// "3" as a number, "3,4" as a list; "#rrggbb" stands for three numbers.
std::string jsonNumbers(const std::string& text) {
    // A colour adds its numbers to the same flat list, so "#rrggbb,0.5" yields four numbers and
    // not a nested list.
    Words numbers;
    for (const std::string& item : split(text, ',')) {
        if (item.starts_with('#'))
            for (const int channel : channels(item))
                numbers.push_back(std::to_string(channel));
        else
            numbers.push_back(toText(toNumber(item)));
    }
    return numbers.size() == 1 ? numbers[0] : jsonList(numbers);
}

/// The path for a path or an image recipe. Equal recipes share one file among all effects.
std::string addImage(Effect& effect, const Words& words) {
    if (words.empty())
        throw Error("expected a path or an image recipe");
    // A first word ending in ".png" is used as the path. Anything else is a recipe, whose path
    // comes from a fingerprint of its words, so the same words lead to the same file.
    std::string path = words[0];
    if (!path.ends_with(".png")) {
        path = "images/parts/" + fingerprint(join(words, "\n")).substr(0, 12) + ".png";
        // Keeps the recipe beside the path, since the path alone does not tell how to draw the
        // image.
        effect.parts[path] = words;
    }
    return path;
}

/// Turns the lines of motion templates into sections of key-framed layers.
class Animator {
public:
    explicit Animator(const Templates& templates) : mTemplates(templates) {}

    /// Where and when a template plays.
    struct Stage {
        std::string section = "effect";
        double delay = 0;
        Pair offset;
    };

    // Stage is a copy that adds up on the way down: a delay of 0.5 inside one of 1 starts at 1.5,
    // and offsets sum likewise. Changes made for an inner layer therefore do not reach its
    // siblings. A section named by an inner layer replaces the inherited one.
    void add(Layer layer, Stage stage) {
        stage.section = layer.options.take("section").value_or(stage.section);
        stage.delay += layer.options.takeNumber("delay", 0);
        const Pair offset = toPair(layer.options.take("at").value_or("0,0"));
        stage.offset = {stage.offset.x + offset.x, stage.offset.y + offset.y};
        if (const auto event = layer.options.take("event"))
            addEvent(toPair(*event, '@'), stage);
        mTemplates.run(layer, {},
                       {[&](const std::string& line) { addLine(splitWords(line), stage); },
                        [&](Layer inner) { add(std::move(inner), stage); }});
    }

    // Call this once, as the last step: it moves the collected effect out. A section whose length
    // stayed 0 is refused, for instance one with layers but neither keys nor a length line.
    Effect finish() {
        Members sections;
        for (const auto& [name, section] : mSections) {
            if (section.duration <= 0)
                throw Error("section '" + name + "' has no length");
            Words layers;
            for (const Sprite& sprite : section.sprites)
                layers.push_back(describe(sprite, section.duration));
            sections.emplace_back(name, jsonObject({{"duration", toText(section.duration)},
                                                    {"events", jsonList(section.events)},
                                                    {"layers", jsonList(layers, ",\n")}}));
        }
        mEffect.json = jsonObject({{"size", jsonPair(mBox)}, {"sections", jsonObject(sections)}});
        return std::move(mEffect);
    }

private:
    // The arrival is the easing of the movement that ends at this key.
    struct Key {
        double time;
        double value;
        std::string arrival;
    };
    // The tracks are grouped by property, while times holds the time of each key line, whichever
    // properties it sets.
    struct Sprite {
        Members members;
        Pair offset;
        std::map<std::string, std::vector<Key>> tracks;
        std::vector<double> times;
    };
    struct Section {
        double duration = 0;
        Words events;
        std::vector<Sprite> sprites;
    };

    void addEvent(Pair idAndTime, const Stage& stage) {
        const double time = stage.delay + idAndTime.y;
        extend(stage, time)
            .events.push_back(jsonObject({{"time", toText(time)}, {"id", toText(idAndTime.x)}}));
    }

    // Creates the section on first use and only ever lengthens it, so the latest time seen decides
    // its duration.
    Section& extend(const Stage& stage, double time) {
        Section& section = mSections[stage.section];
        section.duration = std::max(section.duration, time);
        return section;
    }

    // Times on key and length lines are relative to the stage's delay. Image names and the box
    // belong to the whole animation, not to one template, and a later line replaces an earlier
    // one.
    void addLine(const Words& words, const Stage& stage) {
        if (words.size() < 2)
            throw Error("expected a word and its argument");
        if (words[0] == "image")
            mImages[words[1]] = addImage(mEffect, Words(words.begin() + 2, words.end()));
        else if (words[0] == "layer")
            addSprite(words[1], Options(words, 2), stage);
        else if (words[0] == "key")
            addKey(stage.delay + toNumber(words[1]), Options(words, 2), stage);
        else if (words[0] == "length")
            extend(stage, stage.delay + toNumber(words[1]));
        else if (words[0] == "box")
            mBox = toPair(words[1], 'x');
        else
            throw Error("unknown word '" + words[0] + "'");
    }

    void addSprite(const std::string& name, Options options, const Stage& stage) {
        // A name ending in ".png" is a path already; others must have been given by an earlier
        // image line.
        const std::string path = name.ends_with(".png") ? name : lookUp(mImages, name, "image");
        // Records the image when a layer uses it; an image line alone does not add it here.
        mEffect.images.insert(path);
        Sprite sprite{{{"image", jsonText(path)}}, stage.offset};
        if (options.take("blend") == "add")
            sprite.members.emplace_back("additive", "true");
        if (const auto size = options.take("size"); size && !size->empty())
            sprite.members.emplace_back("size", jsonPair(toPair(*size, 'x')));
        for (const char* key : {"color", "anchor"})
            if (const auto value = options.take(key))
                sprite.members.emplace_back(key, jsonNumbers(*value));
        options.expectAllTaken();
        mSections[stage.section].sprites.push_back(std::move(sprite));
    }

    // The key extends the section even if it sets no property, and it belongs to the latest layer
    // there.
    void addKey(double time, Options options, const Stage& stage) {
        Section& section = extend(stage, time);
        if (section.sprites.empty())
            throw Error("a key needs a layer before it");
        Sprite& sprite = section.sprites.back();
        sprite.times.push_back(time);
        // The easing must be taken out before the loop, which treats all remaining options as
        // properties.
        const std::string ease = lookUp(kEasings, options.take("ease").value_or("linear"), "ease");
        for (const auto& [name, value] : options.values()) {
            std::vector<Key>& track = sprite.tracks[lookUp(kTrackNames, name, "property")];
            // The order is checked per property. Equal times are allowed, which permits a jump in
            // value.
            if (!track.empty() && time < track.back().time)
                throw Error("the keys of '" + name + "' are out of order");
            track.push_back({time, toNumber(value), ease});
        }
    }

    // A track without keys becomes the bare offset and one with a single key a constant, so a list
    // is written from two keys on.
    static std::string describeTrack(const std::vector<Key>& track, double offset) {
        if (track.size() <= 1)
            return toText(offset + (track.empty() ? 0 : track[0].value));
        Words keys;
        for (std::size_t i = 0; i < track.size(); ++i) {
            // With keys at 0 and 1, the second having ease "out", the file gets "out" in the entry
            // for 0.
            Words key = {toText(track[i].time), toText(track[i].value + offset)};
            // The file keeps an easing with the key that it leaves.
            if (i + 1 < track.size() && track[i + 1].arrival != "linear")
                key.push_back(jsonText(track[i + 1].arrival));
            keys.push_back(jsonList(key));
        }
        return jsonList(keys);
    }

    static std::string describe(Sprite sprite, double duration) {
        // Two or more key lines bound the layer's time: in a section of length 2, keys at 0.5 and
        // 1.5 give from 0.5 and to 1.5. Bounds that match the section's own are left out, and a
        // single key sets none.
        if (sprite.times.size() > 1) {
            const auto [first, last] =
                std::minmax_element(sprite.times.begin(), sprite.times.end());
            if (*first > 0)
                sprite.members.emplace_back("from", toText(*first));
            if (*last < duration)
                sprite.members.emplace_back("to", toText(*last));
        }
        // Ensures that both position tracks exist, since the stage's offset is written through
        // them even when no key sets x or y.
        sprite.tracks.try_emplace("x");
        sprite.tracks.try_emplace("y");
        for (const auto& [name, track] : sprite.tracks) {
            const double offset = name == "x" ? sprite.offset.x : name == "y" ? sprite.offset.y : 0;
            sprite.members.emplace_back(name, describeTrack(track, offset));
        }
        return jsonObject(sprite.members);
    }

    const Templates& mTemplates;
    Effect mEffect;
    Variables mImages;
    std::map<std::string, Section> mSections;
    Pair mBox;
};

/// Each line is a key of the file and its value; a later line replaces an earlier one.
void addParticleLayer(const Layer& layer, const Templates& templates, Effect& effect,
                      Variables& members) {
    const auto addLine = [&](const std::string& line) {
        const Words words = splitWords(line);
        if (words.size() < 2)
            throw Error("expected a key and its value");
        if (words[0] == "image") {
            const std::string path = addImage(effect, Words(words.begin() + 1, words.end()));
            effect.images.insert(path);
            members["image"] = jsonText(path);
        } else {
            // The words true and false pass through as JSON literals; other values must be numbers
            // or colours.
            const bool truth = words[1] == "true" || words[1] == "false";
            members[words[0]] = truth ? words[1] : jsonNumbers(words[1]);
        }
    };
    // Inner layers write into the same members, so their lines can replace those set before them,
    // and lines after them can replace theirs.
    const auto use = [&](const Layer& inner) {
        addParticleLayer(inner, templates, effect, members);
    };
    templates.run(layer, {}, {addLine, use});
}

} // namespace

// Every layer starts from a fresh stage, but all share one Animator, so they can add to the same
// section and use each other's earlier image names.
Effect compileAnimation(const std::vector<Layer>& layers, const Templates& templates) {
    Animator animator(templates);
    for (const Layer& layer : layers)
        animator.add(layer, {});
    return animator.finish();
}

// The layers end up in a single object, in which a later layer overrides the keys of an earlier
// one.
Effect compileParticles(const std::vector<Layer>& layers, const Templates& templates) {
    Effect effect;
    Variables members;
    for (const Layer& layer : layers)
        addParticleLayer(layer, templates, effect, members);
    effect.json = jsonObject(Members(members.begin(), members.end()));
    return effect;
}

} // namespace qz::assets
