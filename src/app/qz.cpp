#include "app/qz.h"

#include "base/import.h"

#include <algorithm>

namespace qz {
namespace {

/// A module belongs to the first group that its name begins with, and is imported in the order of
/// names within it. Modules of no group, such as the server's, are not the client's.
constexpr std::string_view kGroups[] = {
    "base.",
    "consts.",
    "global",
    "common_fun",
    "initbattle",
    "keyword_mgr",
    "collectgar",
    "rules.",
    "network.",
    "settings.",
    "interface.controls.",
    "interface.builder.ui_loader",
    "interface.builder.",
    "interface.scene",
    "interface.ui.",
    "interface.",
    "screens.",
    "replies.",
    "frame.",
    "app.",
};

/// Whoever wants the types of these parsers imports them.
constexpr std::string_view kOnRequest[] = {
    "interface.builder.parsers.parse_animation",
    "interface.builder.parsers.parse_motionClipNode",
};

} // namespace

void importModules() {
    std::vector<std::string> waiting = declaredModules();
    for (const std::string_view name : kOnRequest)
        std::erase(waiting, name);
    for (const std::string_view group : kGroups) {
        const auto inGroup = [group](const std::string& name) { return name.starts_with(group); };
        for (const std::string& name : waiting) {
            if (inGroup(name))
                import(name);
        }
        std::erase_if(waiting, inGroup);
    }
}

} // namespace qz
