/*
 * Replaces the global new and delete of the whole test program with versions that count, then
 * checks that drawing a repeated frame leaves the count unchanged. Each form of new goes through
 * one of two counting helpers over malloc and aligned_alloc, and each delete ends in free. The
 * test draws the same varied frame twice and compares the count around the second.
 */
#include "HeadlessCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of the test program, so that a test can see a frame make none. Every form of new and
// delete is replaced together, so that memory always goes back the way it came.
namespace {

// Atomic because any thread may allocate, and initialised at compile time, so it is ready for
// allocations made before main.
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which operator new would take for a failure, so an empty request
    // asks for one byte.
    return std::malloc(size ? size : 1);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 20
    // bytes at alignment 16 become 32, and 0 bytes become 16.
    return std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
// The nothrow forms pass a null on to the caller where the others throw.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = allocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* memory = allocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}
// free accepts null and takes memory from malloc and aligned_alloc alike, so every form of delete
// can be the same.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace vorlan::test {

namespace {

using GlCanvasAllocation = HeadlessCanvas;

TEST_F(GlCanvasAllocation, AFrameLikeTheLastAllocatesNothing) {
    // The texture, gradient and mask are made before the counting starts, so only the drawing is
    // measured.
    const auto texture = canvas().createTexture(1, 1, std::vector<std::uint8_t>(4, 255));
    const RadialGradient glow{.inner = {1, 1, 1, 1}, .outer = {1, 1, 1, 0}};
    const Mask mask{texture, Affine{1.0 / WIDTH, 0, 0, 1.0 / HEIGHT, 0, 0}};
    auto frame = [&] {
        canvas().begin({0, 0, 0, 1});
        for (int i = 0; i < 300; ++i) {
            // Cycles through four kinds of fill, while the mask comes on every third quad and the
            // monotone on every fifth. The state changes often, so the frame goes through many
            // batches.
            auto quad = rect(i % WIDTH, i % HEIGHT, 8, 8, {1, 0.5, 0.2, 0.9}, Fill(i % 4));
            quad.texture = texture.get();
            quad.gradient = &glow;
            if (i % 3 == 0) quad.mask = &mask;
            if (i % 5 == 0) quad.monotone = Monotone{{0.5, 0.5, 1, 1}, 0.7};
            canvas().draw(quad);
        }
        canvas().end();
    };
    // The first frame may allocate, for buffers that grow to the size they need. Only the second
    // must find everything in place.
    frame();
    const long before = allocations;
    frame();
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace

}  // namespace vorlan::test
