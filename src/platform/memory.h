#pragma once

namespace qz::platform {

/// What the allocator has handed out and not yet got back.
double heapKilobytes();

} // namespace qz::platform
