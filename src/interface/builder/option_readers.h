#pragma once

#include "core/trap.h"
#include "engine/text.h"
#include "interface/builder/ui_loader.h"

/// What the parser modules share.
namespace qz::ui_loader {

/// Thrown by a creator whose image or particle file can't be loaded, which fails the loader.
struct UnloadableFile : std::exception {};

/// The value of a key that the type can't do without.
Value required(const Value& options, const std::string& key);
bool hasAll(const Value& options, std::initializer_list<const char*> keys);

/// Absent coordinates are 0, and absent colour channels 255.
engine::Vec2 pointOf(const Value& record);
engine::Size sizeOf(const Value& record);
engine::Rect rectOf(const Value& record);
engine::Color colorOf(const Value& record);

/// The image of a file name, cut to `rect` if that is present.
engine::Image imageOf(const Value& fileName, const Value& rect = {});
/// Of the key `fontSize`. Every font name means the game's one typeface.
engine::TextStyle styleOf(const Value& record, double defaultSize);

/// A record {str, fontName, fontSize}.
struct Caption {
    std::string text;
    engine::TextStyle style;
};
Caption captionOf(const Value& record);

/// An enumeration that is written as its number, from 0 to `last`.
template <class Enum>
Enum choiceOf(const Value& options, const std::string& key, Enum last) {
    const int number = options[key].asInt();
    require(number >= 0 && number <= static_cast<int>(last), "options." + key + " is out of range");
    return static_cast<Enum>(number);
}

void readNothing(engine::Node& node, const Value& options);
/// Rotation, scale and tag are always set.
void readCommonProperties(engine::Node& node, const Value& options);
void readColor(engine::Node& node, const Value& options);

/// The creator of a type that takes nothing from its description.
template <class T>
Product createPlain(const Value&) {
    return engine::make<T>();
}
[[noreturn]] Product createNotImplemented(const Value& options);

} // namespace qz::ui_loader
