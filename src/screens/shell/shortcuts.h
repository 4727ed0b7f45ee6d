#pragma once

#include "consts/egame.h"

namespace qz {

namespace global {
struct Route;
}

/// Switches to the activities screen and turns it to that page.
void openActivity(ActiveType page);
void follow(const global::Route& route);

} // namespace qz
