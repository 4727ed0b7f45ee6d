#pragma once

#include <optional>
#include <string>

/// Secrets by name. They go to the system keyring once useKeyring() allows it; without a keyring
/// they stay in memory for the run. They never reach a file of ours.
namespace qz::platform::credentials {

/// Off at first, so that tests and tools leave the user's keyring alone. Either way, this forgets
/// the secrets held in memory.
void useKeyring(bool enabled);

std::optional<std::string> load(const std::string& name);
void save(const std::string& name, const std::string& secret);
void erase(const std::string& name);

} // namespace qz::platform::credentials
