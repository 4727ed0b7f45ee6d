#include "core/json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace qz {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 100;

Value fromJson(const Json& json, int depth) {
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (!json.is_structured())
        return {};
    if (depth >= kDeepestNesting)
        throw std::length_error("nested too deeply");
    Value table = Value::table();
    int position = 0;
    for (auto it = json.begin(); it != json.end(); ++it)
        table.set(json.is_array() ? Value(++position) : Value(it.key()), fromJson(*it, depth + 1));
    return table;
}

Json asJson(const Value& value) {
    if (value.isBool())
        return value.asBool();
    if (value.isNumber())
        return value == Value(value.asInt64()) ? Json(value.asInt64()) : Json(value.asNumber());
    if (value.isString())
        return value.asString();
    if (value.isNil())
        return nullptr;
    Json json = !value.empty() && value.length() == value.size() ? Json::array() : Json::object();
    for (const auto& [key, field] : value.entries()) {
        if (json.is_array())
            json.push_back(asJson(field));
        else
            json[key.toString()] = asJson(field);
    }
    return json;
}

} // namespace

Value parseJson(std::string_view text, std::string_view origin) {
    try {
        return fromJson(Json::parse(text, nullptr, true, /*ignore_comments=*/true), 0);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(origin) + ": " + error.what());
    }
}

std::string toJson(const Value& value, int indent) {
    return asJson(value).dump(indent > 0 ? indent : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace qz
