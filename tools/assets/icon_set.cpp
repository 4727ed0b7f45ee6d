/*
 * Loads the icon file on the first request, under a lock, and serves shapes and name searches from
 * the map it then keeps; an unknown name raises an error that lists similar ones.
 */
#include "assets/icon_set.h"

#include <nlohmann/json.hpp>

namespace qz::assets {

const Variables& IconSet::icons() const {
    const std::lock_guard lock(mMutex);
    if (mIcons.empty()) {
        const auto json = nlohmann::json::parse(readFile(mFile));
        for (const auto& [name, icon] : json.at("icons").items()) {
            std::string& body = mIcons[name] = icon.at("body").get<std::string>();
            replaceAll(body, R"( fill="currentColor")", "");
        }
    }
    // The lock ends on return, so shapes and search can call this repeatedly without blocking
    // themselves.
    return mIcons;
}

const std::string& IconSet::shapes(const std::string& name) const {
    if (const auto found = icons().find(name); found != icons().end())
        return found->second;
    constexpr std::size_t kMostHints = 8;
    // For "fire-sword" this gathers the names with "fire", then those with "sword"; the message
    // shows the first eight.
    Words similar = search(split(name, '-'));
    similar.resize(std::min(similar.size(), kMostHints));
    throw Error("no icon '" + name + "' (similar: " + join(similar, " ") + ")");
}

Words IconSet::search(const Words& words) const {
    Words names;
    for (const std::string& word : words)
        for (const auto& [name, body] : icons())
            if (name.find(word) != std::string::npos &&
                std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
    return names;
}

} // namespace qz::assets
