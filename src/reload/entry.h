#pragma once

#include <cstdint>

/// The entries of functions, which the compiler has padded for patching (cmake/toolchain.cmake).
namespace qz::patch {

bool isPatchable(std::uintptr_t entry);
/// From now on, calls of the function at `entry` run the one at `target`.
void redirect(std::uintptr_t entry, std::uintptr_t target);
/// The function runs its own code again.
void restore(std::uintptr_t entry);

} // namespace qz::patch
