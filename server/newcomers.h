// What a role owns when it comes into the world.
#pragma once

#include <string>

namespace qz::server {

class Role;

/// A level-1 player with the first items and a lineup.
void furnishNewcomer(Role& role, const std::string& name);
/// Raises a newcomer to the top level, with VIP, currencies and full bags.
void furnishVeteran(Role& role);
/// The bot of the `MatchRobot` row with the role's id.
void furnishBot(Role& role);

std::string botName(int id);
/// For items that the player has been told of, or has had from the start.
void forgetNewBadges(const Role& role);

} // namespace qz::server
