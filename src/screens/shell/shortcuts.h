#pragma once

#include "rules/global.h"

namespace qz {

/// Switches to the route's state, and turns the activities screen to its page if it names one.
void follow(const global::Route& route);

} // namespace qz
