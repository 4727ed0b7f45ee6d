#include "platform/memory.h"

#include <malloc.h>

namespace qz::platform {

double heapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

} // namespace qz::platform
