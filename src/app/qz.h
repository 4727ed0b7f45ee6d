#pragma once

namespace qz {

/// Imports every module of the client, in a fixed order: each layer after those that it stands on.
void importModules();

} // namespace qz
