// The tutorial guides that a player has completed.
#include "server/area.h"
#include "settings/story_tables.h"

namespace qz::server {
namespace {

void saveNovice(Request& request) {
    for (const auto& [id, done] : request.payload.entries())
        if (done.truthy() && settings::NoviceGuide.contains(checkedNumber(id)))
            request.role.player().novice().set(id);
}

const AreaRegistration area({.name = "guides", .requests = {{"CS_SaveNovice", saveNovice}}});

} // namespace
} // namespace qz::server
