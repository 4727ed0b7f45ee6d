#pragma once

namespace qz::showcase {

/// Unless the game's link is open, opens one to nobody, which prints each request and acknowledges
/// it. A screen that found the link down would leave for the login.
void openOfflineLink();

} // namespace qz::showcase
