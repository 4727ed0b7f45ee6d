#pragma once

#include "driver/headless_client.h"

namespace qz::soak {

/// Where the client's player record, bags and collection differ from those of the signed-in role.
std::vector<std::string> differencesFromServer(driver::HeadlessClient& game);

} // namespace qz::soak
