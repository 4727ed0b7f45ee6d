#pragma once

#include <functional>

/// A module for the hot reload's tests, which edit a copy of its source.
namespace qz::sample {

/// Starts a timer that adds to the counter each second.
void start();
int counter();
std::function<int()> multiplier(int factor);
int answer();

} // namespace qz::sample
