/*
 * Keeps the set of result names that have a text and gives codes for those names only. init fills
 * the set, and find consults it before hashing.
 */
#include "consts/eopr.h"

#include <set>

#include "base/import.h"

namespace qz::eopr {
namespace {

struct State {
    // The transparent comparison lets find look up a string_view without building a string.
    std::set<std::string, std::less<>> names;
};
const Module<State> state("consts.eopr");

} // namespace

void init(const std::vector<std::string>& names) {
    // Replaces the whole set, so names from an earlier call are dropped.
    state->names = {names.begin(), names.end()};
}

std::optional<Code> find(std::string_view name) {
    if (!state->names.contains(name))
        return std::nullopt;
    return code(name);
}

} // namespace qz::eopr
