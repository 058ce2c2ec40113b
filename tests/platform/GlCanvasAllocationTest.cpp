#include "HeadlessCanvas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of the test program, so that a test can see a frame make none.
namespace {
std::atomic<long> allocations{0};
}

// Every form is replaced, so that what one form allocates another can free, also under the sanitizers.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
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

namespace vorlan::test {

namespace {

using GlCanvasAllocation = HeadlessCanvas;

TEST_F(GlCanvasAllocation, AFrameLikeTheLastAllocatesNothing) {
    const auto texture = canvas().createTexture(1, 1, std::vector<std::uint8_t>(4, 255));
    const RadialGradient glow{.inner = {1, 1, 1, 1}, .outer = {1, 1, 1, 0}};
    const Mask mask{texture, Affine{1.0 / WIDTH, 0, 0, 1.0 / HEIGHT, 0, 0}};
    auto frame = [&] {
        canvas().begin({0, 0, 0, 1});
        for (int i = 0; i < 300; ++i) {
            auto quad = rect(i % WIDTH, i % HEIGHT, 8, 8, {1, 0.5, 0.2, 0.9}, Fill(i % 4));
            quad.texture = texture.get();
            quad.gradient = &glow;
            if (i % 3 == 0) quad.mask = &mask;
            if (i % 5 == 0) quad.monotone = Monotone{{0.5, 0.5, 1, 1}, 0.7};
            canvas().draw(quad);
        }
        canvas().end();
    };
    frame();
    const long before = allocations;
    frame();
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace

}  // namespace vorlan::test
