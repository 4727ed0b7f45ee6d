/*
 * Turns the words of a journey into conditions that can be called repeatedly against the running
 * game. parseCondition takes off a negation, then parsePositive chooses by the next word: a
 * reading with a comparison, a state of a control, or a named condition. Words are consumed while
 * parsing; the closures find their controls afresh when called, and many hold a reference to the
 * client, which must outlive them. A target that is missing travels as Absent up to
 * parseCondition, which makes a failed verdict of it.
 */
#include "driver/conditions.h"

#include "base/data_mgr.h"
#include "base/storage.h"
#include "core/format.h"
#include "core/strings.h"
#include "driver/headless_client.h"
#include "driver/probe.h"
#include "engine/animation.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/list_view.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "interface/sound.h"
#include "rules/records/item.h"
#include "settings/item_tables.h"

#include <algorithm>
#include <cmath>

namespace qz::driver {
namespace {

using engine::Node;

// Cuts the payload of each message, not the report as a whole.
constexpr std::size_t kLongestReport = 400;

/// The target of a condition is not there. That fails the condition, and its negation too.
struct Absent : JourneyError {
    using JourneyError::JourneyError;
};

// Finds a control that is shown, or throws. A missing or hidden one gives Absent, which
// parseCondition catches; one of another type gives a plain JourneyError, which passes through to
// the caller. The reference is for immediate use, as the scene may change between two calls of a
// condition.
template <class Kind = Node>
const Kind& existing(HeadlessClient& game, const std::string& target) {
    const Node* node = probe::find(game.scene(), target);
    if (!node || !node->isShown())
        throw Absent(node ? target + " is hidden" : "there is no " + target);
    const auto* wanted = dynamic_cast<const Kind*>(node);
    if (!wanted)
        throw JourneyError(target + " is another kind of control");
    return *wanted;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool anyContains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const std::string& text) { return contains(text, part); });
}

/// The first part of the path names a record, which `fetch` gets.
Value fieldOf(const std::string& path, Value (*fetch)(std::string_view name)) {
    // Without a dot, npos shrinks to the length and the rest of the path is empty. Otherwise the
    // dot stays with the rest: `role.lv` becomes `role` and `.lv`.
    const std::size_t dot = std::min(path.find('.'), path.size());
    return valueAt(fetch(path.substr(0, dot)), path.substr(dot));
}

Value firstItemOfKind(std::string_view typeId) {
    // The settings row tells which bag to search, so the path needs to start with the type id
    // alone.
    const settings::ItemRow& row = settings::Item.at(std::stoi(std::string(typeId)));
    return bag(row.itemClass).findType(row.id).value();
}

std::string imagePaths(const engine::Animation& animation) {
    std::string paths;
    // A space follows the last path too, so `has` suits an animation better than `=`.
    for (const engine::Image& image : animation.images())
        paths += image.path() + " ";
    return paths;
}

using Game = HeadlessClient;
using Name = const std::string&;

// The second argument is the name of a control or, for `record`, `item` and `stored`, a path into
// data. Those that read a control go through existing, so a hidden control cannot be read.
const std::map<std::string, Value (*)(Game&, Name)> kReadings = {
    {"label",
     [](Game& game, Name target) -> Value { return probe::textOf(existing(game, target)); }},
    {"image",
     [](Game& game, Name target) -> Value {
         // An animation yields the paths of all its images in one text; anything else must be a
         // Widget, or existing throws.
         const auto* animation = dynamic_cast<const engine::Animation*>(&existing(game, target));
         return animation ? imagePaths(*animation) : existing<Widget>(game, target).image().path();
     }},
    {"percent",
     [](Game& game, Name target) -> Value {
         return existing<engine::LoadingBar>(game, target).percent();
     }},
    {"rows",
     [](Game& game, Name target) -> Value {
         return existing<ListView>(game, target).getDataLength();
     }},
    {"color",
     [](Game& game, Name target) -> Value {
         const Node& node = existing(game, target);
         // A label is judged by the colour of its text, any other node by its tint.
         const auto* label = dynamic_cast<const engine::TextLabel*>(&node);
         const engine::Color color = label ? label->style().color : node.tint();
         return format("%d,%d,%d", color.r, color.g, color.b);
     }},
    {"x",
     [](Game& game, Name target) -> Value { return existing(game, target).worldPosition().x; }},
    {"y",
     [](Game& game, Name target) -> Value { return existing(game, target).worldPosition().y; }},
    {"opacity", [](Game& game, Name target) -> Value { return existing(game, target).opacity(); }},
    {"record",
     [](Game&, Name path) {
         return fieldOf(path, [](std::string_view name) { return data_mgr::get(name); });
     }},
    {"item", [](Game&, Name path) { return fieldOf(path, firstItemOfKind); }},
    {"stored", [](Game&, Name path) { return fieldOf(path, storage::get); }},
};

// `enabled` and `grey` are not opposites. A control that is enabled and not grey but takes no
// touches is neither; one that is grey yet enabled and touchable is both.
const std::map<std::string, bool (*)(const Widget&)> kControlStates = {
    {"selected", [](const Widget& control) { return control.isSelected(); }},
    {"enabled",
     [](const Widget& control) { return control.isEnabled() && control.isTouchEnabled(); }},
    {"grey", [](const Widget& control) { return control.isGrey() || !control.isEnabled(); }},
};

double numberIn(const Value& value) {
    // Text that is no number becomes NAN, for which `<`, `<=`, `>`, `>=` and `~` are all false. A
    // negated condition therefore holds for such text.
    return core::parseNumber(value.toString()).value_or(NAN);
}

using Operand = const Value&;

// The first operand is what the game has, the second what the journey wants. `~` allows a
// difference of 1 either way: 99 passes for 100, 98.5 does not.
const std::map<std::string, bool (*)(Operand, Operand)> kComparisons = {
    // A label that shows 12 equals the number 12.
    {"=",
     [](Operand a, Operand b) {
         // Works in one direction only: the text must be the reading and the number the wanted
         // value.
         return a == b || (a.isString() && b.isNumber() && numberIn(a) == b.asNumber());
     }},
    {"<", [](Operand a, Operand b) { return numberIn(a) < numberIn(b); }},
    {"<=", [](Operand a, Operand b) { return numberIn(a) <= numberIn(b); }},
    {">", [](Operand a, Operand b) { return numberIn(a) > numberIn(b); }},
    {">=", [](Operand a, Operand b) { return numberIn(a) >= numberIn(b); }},
    {"~", [](Operand a, Operand b) { return std::abs(numberIn(a) - numberIn(b)) <= 1; }},
    {"has", [](Operand a, Operand b) { return contains(a.toString(), b.toString()); }},
};

Condition parseComparison(Words& words, Game& game) {
    const std::function<Value()> read = parseReading(words, game);
    const bool unequal = words.accept("!=");
    // A word that is no operator stays in place for words.value(), and `=` is used. So `label gold
    // 5` tests for equality, and in `label gold != 5` the `!=` is already taken, `=` compares and
    // the result is inverted. Reading, operator and value must be taken in this order.
    const auto compare = kComparisons.at(kComparisons.contains(words.peek()) ? words.word() : "=");
    return [=, wanted = words.value()] {
        const Value actual = read();
        return Verdict{compare(actual, wanted) != unequal, "it is " + actual.dump()};
    };
}

std::string listed(const std::deque<Message>& messages) {
    std::string text = messages.empty() ? "there were no messages" : "the messages were:";
    for (const Message& message : messages)
        text += "\n  " + message.name + " " + message.payload.dump().substr(0, kLongestReport);
    return text;
}

// A match uses up the message and all before it, so conditions in a row must meet messages in the
// order of the queue. With A, B and C waiting, finding B leaves only C, and A can no longer be
// found. Calling a condition again after it has held therefore searches only what came later.
Condition parseTraffic(Words& words, std::deque<Message>& messages) {
    const std::string name = words.word();
    return [&messages, name, fields = words.fields()] {
        const auto match = std::find_if(messages.begin(), messages.end(), [&](const Message& m) {
            return m.name == name && hasFields(m.payload, fields);
        });
        // The report and the result are made before the erase, which invalidates `match` and
        // removes messages that the report still lists.
        Verdict verdict{match != messages.end(), listed(messages)};
        if (verdict.holds)
            messages.erase(messages.begin(), match + 1);
        return verdict;
    };
}

Condition parseText(Words& words, Game& game) {
    const std::string text = words.text();
    const std::string target = words.accept("in") ? words.word() : "";
    return [&game, text, target] {
        const Node& root = target.empty() ? game.scene() : existing(game, target);
        // One visible text must contain the whole wanted text; parts spread over two labels do not
        // count.
        return Verdict{anyContains(engine::visibleTexts(root), text)};
    };
}

Condition parseLog(Words& words, Game& game) {
    return [&game, text = words.text()] {
        const auto& lines = game.log().lines();
        // A match removes nothing here, unlike in parseTraffic, so one line can satisfy several
        // conditions.
        return Verdict{std::any_of(lines.begin(), lines.end(), [&text](const core::LogLine& line) {
            return contains(line.text, text);
        })};
    };
}

// Each parser takes its own arguments from the words and returns the test. A verdict may carry a
// text that tells what was found instead.
const std::map<std::string, Condition (*)(Words&, Game&)> kConditions = {
    {"state",
     [](Words& words, Game&) -> Condition {
         return [name = words.word()] {
             return Verdict{layout_mgr::state() == name, "the state is " + layout_mgr::state()};
         };
     }},
    {"guide",
     [](Words& words, Game&) -> Condition {
         // Without a number, any running guide will do.
         const auto wanted = words.empty() ? std::nullopt : std::optional(words.value().asInt());
         return [wanted] {
             const std::optional<int> running = novice_guide::getGuidedId();
             return Verdict{running && (!wanted || wanted == running),
                            running ? format("guide %d runs", *running) : "no guide runs"};
         };
     }},
    {"text", parseText},
    {"visible",
     [](Words& words, Game& game) -> Condition {
         return [&game, target = words.word()] {
             const Node* node = probe::find(game.scene(), target);
             return Verdict{node && probe::isOnScreen(*node), node ? "" : "there is no " + target};
         };
     }},
    {"hidden",
     [](Words& words, Game& game) -> Condition {
         // Not the same as `not visible`: a node that does not exist fails both `visible` and
         // `hidden`, while `not visible` holds for it.
         return [&game, target = words.word()] {
             const Node* node = probe::find(game.scene(), target);
             return Verdict{node && !probe::isOnScreen(*node), node ? "" : "there is no " + target};
         };
     }},
    {"reachable",
     [](Words& words, Game& game) -> Condition {
         return [&game, target = words.word()] {
             const Node* node = probe::find(game.scene(), target);
             // An empty obstacle means that the control can be reached. Any other text completes a
             // sentence, as in "it is not there".
             const std::string obstacle =
                 node ? probe::reach(game.scene(), *node).obstacle : "is not there";
             return Verdict{obstacle.empty(), obstacle.empty() ? "" : "it " + obstacle};
         };
     }},
    {"sent", [](Words& words, Game& game) { return parseTraffic(words, game.link().sent); }},
    {"received",
     [](Words& words, Game& game) { return parseTraffic(words, game.link().received); }},
    {"nothing",
     [](Words& words, Game& game) -> Condition {
         words.require("sent");
         // Refers to the live queue, so it is judged as it stands at each call. Messages that an
         // earlier `sent` has used up no longer count.
         return [&sent = game.link().sent] { return Verdict{sent.empty(), listed(sent)}; };
     }},
    {"connected",
     [](Words&, Game& game) -> Condition {
         return [&game] { return Verdict{game.link().isConnected()}; };
     }},
    {"sound",
     [](Words& words, Game&) -> Condition {
         return [part = words.text()] {
             const std::vector<std::string>& heard = sound::audio().recentEffects();
             return Verdict{anyContains(heard, part), "the sounds were: " + core::join(heard, " ")};
         };
     }},
    {"music",
     [](Words& words, Game&) -> Condition {
         return [part = words.text()] {
             const platform::Audio& audio = sound::audio();
             const bool playing = audio.isMusicPlaying();
             return Verdict{playing && contains(audio.music(), part),
                            playing ? "the music is " + audio.music() : "no music plays"};
         };
     }},
    {"log", parseLog},
};

Condition parsePositive(Words& words, Game& game) {
    // Only peeks, because parseReading takes the word itself. Readings come before control states
    // and named conditions, so a word found in two of the tables would go to the earlier one.
    if (isReading(words.peek()))
        return parseComparison(words, game);
    const std::string keyword = words.word();
    if (const auto state = kControlStates.find(keyword); state != kControlStates.end()) {
        return [&game, test = state->second, target = words.word()] {
            return Verdict{test(existing<Widget>(game, target))};
        };
    }
    const auto parser = kConditions.find(keyword);
    // Thrown while parsing, so an unknown word shows before any condition is tested.
    if (parser == kConditions.end())
        throw JourneyError(format("'%s' is no condition", keyword));
    return parser->second(words, game);
}

} // namespace

bool isReading(const std::string& word) {
    return kReadings.contains(word);
}

std::function<Value()> parseReading(Words& words, HeadlessClient& game) {
    // The next word must be one for which isReading holds, otherwise `at` throws. The word after
    // it is the subject, so the two have to be taken in this order.
    const auto read = kReadings.at(words.word());
    return [&game, read, subject = words.word()] { return read(game, subject); };
}

Condition parseCondition(Words& words, HeadlessClient& game) {
    // Takes one negation at most; a second one would be looked up as a condition and refused.
    const bool negated = words.accept("no") || words.accept("not");
    return [negated, condition = parsePositive(words, game)] {
        try {
            Verdict verdict = condition();
            // Inverts the result if negated and leaves it alone otherwise; the text of the verdict
            // stays the same either way.
            verdict.holds = verdict.holds != negated;
            return verdict;
        } catch (const Absent& absent) {
            return Verdict{false, absent.what()};
        }
    };
}

} // namespace qz::driver
