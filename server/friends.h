// Who is whose friend. Friendship is always mutual.
#pragma once

#include <vector>

namespace qz::server {

class Role;

std::vector<int> friendIds(const Role& role);
bool areFriends(const Role& role, int otherId);
/// Makes them friends, whatever their capacities, and tells both.
void befriend(Role& one, Role& other);

} // namespace qz::server
