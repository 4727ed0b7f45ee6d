#include "platform/memory.h"

#include <malloc.h>

namespace qz::platform {
namespace {

/// 256 × 256 pixels.
constexpr int kLargeBlockBytes = 256 << 10;

} // namespace

double heapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void returnLargeBlocksOnFree() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

} // namespace qz::platform
