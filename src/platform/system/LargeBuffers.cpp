#include "platform/system/LargeBuffers.h"

#include <malloc.h>

namespace vorlan {

namespace {

/// A picture of 512 x 512 pixels, or a text of a few lines across the screen.
constexpr int LARGE_BYTES = 1 << 20;

}  // namespace

void keepLargeBuffersOffTheHeap() {
    // A fixed threshold also keeps the allocator from raising it each time such a buffer is freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BYTES);
}

}  // namespace vorlan
