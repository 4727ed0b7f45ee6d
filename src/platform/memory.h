#pragma once

namespace qz::platform {

/// What the allocator has handed out and not yet got back.
double heapKilobytes();

/// Has large blocks, such as decoded pictures, go back to the system as soon as they are freed.
/// Left to itself the allocator raises that bar to the largest block freed so far, and then keeps
/// the peak of every screen's pictures for good.
void returnLargeBlocksOnFree();

} // namespace qz::platform
