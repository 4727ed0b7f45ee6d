#include "platform/memory.h"

#include <cstddef>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qz::platform {
namespace {

/// 256 × 256 pixels.
constexpr int kLargeBlockBytes = 256 << 10;

} // namespace

double heapKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's allocator serves every block and keeps its own count; the C library's
    // figures then stay at 0.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
#endif
}

void returnLargeBlocksOnFree() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

} // namespace qz::platform
