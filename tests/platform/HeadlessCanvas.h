#pragma once

#include "engine/display/Canvas.h"
#include "platform/window/OpenWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

namespace vorlan::test {

/// An off-screen window and its canvas for a test that reads pixels back.
class HeadlessCanvas : public ::testing::Test {
protected:
    static constexpr int WIDTH = 120;
    static constexpr int HEIGHT = 80;

    void SetUp() override { window_ = openWindow({.size = {WIDTH, HEIGHT}, .headless = true}); }

    Canvas& canvas() { return window_->canvas(); }

    std::array<int, 4> at(int x, int y) {
        const auto rgba = canvas().pixel(x, y);
        if (!rgba) return {-1, -1, -1, -1};
        return {(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]};
    }

    static DrawQuad rect(double x, double y, double width, double height, Color color, Fill fill = Fill::SOLID) {
        return {.corners = {{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}},
                .fill = fill,
                .color = color};
    }

    std::unique_ptr<Window> window_;
};

/// Each channel of `actual` is within `slack` of `expected`.
::testing::AssertionResult near(std::array<int, 4> actual, std::array<int, 4> expected, int slack = 2);

}  // namespace vorlan::test
