// Mail to a role, which gets it at once if it is online. Bots get none.
#pragma once

#include <optional>
#include <string_view>

#include "server/prize.h"

namespace qz::server {

class Role;

/// With a prize, the mail has an attachment to claim.
void sendSystemMail(Role& to, std::string_view text, const std::optional<Prize>& prize = {});
/// Tells of an arena attack, and offers to strike back.
void sendFightMail(Role& to, const Role& attacker, std::string_view text);
void sendChatMail(Role& to, const Role& sender, std::string_view text);

} // namespace qz::server
