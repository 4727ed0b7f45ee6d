#include "base/dumper.h"

#include "base/i18n.h"
#include "base/log.h"
#include "core/strings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

namespace qz::dumper {
namespace {

constexpr std::size_t kIndentWidth = 4;

/// A text of several lines goes between long brackets, which take it as it stands: no escapes, and
/// as many "=" as keep its own "]]", or a "]" at its end, from closing them. A line break right
/// after the opening bracket is not read, so a text that starts with one gets a second.
std::string longBracketed(const std::string& text) {
    std::string level;
    while ((text + ']').find(']' + level + ']') != std::string::npos)
        level += '=';
    return '[' + level + '[' + (text.starts_with('\n') ? "\n" : "") + text + ']' + level + ']';
}

std::string quoted(std::string text) {
    text = core::replaceAll(text, "\r\n", "\n");
    // A long bracket reads any carriage return as a line break, so a text that keeps one is
    // quoted, where both are escaped.
    const bool keepsReturn = text.find('\r') != std::string::npos;
    if (!keepsReturn && text.find('\n') != std::string::npos)
        return longBracketed(text);
    text = core::replaceAll(text, "\\", "\\\\");
    text = core::replaceAll(text, "'", "\\'");
    text = core::replaceAll(text, "\"", "\\\"");
    text = core::replaceAll(text, "\n", "\\n");
    text = core::replaceAll(text, "\r", "\\r");
    return '"' + text + '"';
}

/// The words of the script language that cannot be names.
bool isReserved(std::string_view text) {
    static const std::set<std::string_view> kReserved = {
        "and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
        "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
        "repeat",   "return", "then", "true", "until",  "while"};
    return kReserved.contains(text);
}

/// A name can stand bare as a key; one that starts with a digit would read as a number, and a
/// reserved word would not read at all.
bool isName(const std::string& text) {
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text.front())) &&
           !isReserved(text) && std::all_of(text.begin(), text.end(), [](unsigned char letter) {
               return std::isalnum(letter) || letter == '_';
           });
}

std::string keyText(const Value& key) {
    if (!key.isString())
        return "[" + key.toString() + "]";
    if (isName(key.asString()))
        return key.asString();
    const std::string text = quoted(key.asString());
    // Spaced, since "[[" would open a long bracket.
    return text.starts_with('"') ? "[" + text + "]" : "[ " + text + " ]";
}

std::string valueText(const Value& value, std::size_t depth, std::set<const void*>& written) {
    if (!value.isTable())
        return value.isString() ? quoted(value.asString()) : value.toString();
    if (!written.insert(value.identity()).second)
        return "\"@reference\"";
    if (value.empty())
        return "{}";

    std::vector<Value::Entry> entries = value.entries();
    // In the order of the keys as they are written, so that [1] comes after "A" and before "a".
    std::stable_sort(entries.begin(), entries.end(), [](const auto& left, const auto& right) {
        return keyText(left.first) < keyText(right.first);
    });
    const std::string indent(depth * kIndentWidth, ' ');
    std::string text = "{\n";
    for (const auto& [key, entry] : entries) {
        text += indent + std::string(kIndentWidth, ' ') + keyText(key) + " = ";
        text += valueText(entry, depth + 1, written) + ",\n";
    }
    return text + indent + "}";
}

} // namespace

std::string dump(const Value& object) {
    std::set<const void*> written;
    const std::string text = valueText(object, 0, written);
    if (!object.isTable())
        return text;
    return "return " + text + (object.empty() ? "" : "\n");
}

bool dump(const Value& object, const std::string& fileName) {
    // Into the folder that the name gives, which is not made when it is missing.
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (file && file << dump(object) && file.flush())
        return true;
    log::error("%s", i18n::tr("Can't create file: %s", fileName));
    return false;
}

} // namespace qz::dumper
