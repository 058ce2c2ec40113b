#include "platform/window/OpenWindow.h"

#include "engine/display/Canvas.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vorlan::test {

namespace {

TEST(SdlWindow, DrawsTheVisibleAreaCroppedToAShapeFromFourByThreeToTwentyByNine) {
    struct Case {
        WindowSize window;
        int width;
        int height;
    };
    for (auto [window, width, height] : {Case{{960, 640}, 960, 640},
                                         {{800, 600}, 800, 600},
                                         {{1000, 400}, 889, 400},
                                         {{600, 600}, 600, 450},
                                         {{2000, 900}, 2000, 900}}) {
        const auto screen = openWindow({.size = window, .headless = true});
        EXPECT_EQ(screen->canvas().width(), width) << window.width << "x" << window.height;
        EXPECT_EQ(screen->canvas().height(), height) << window.width << "x" << window.height;
    }
}

TEST(SdlWindow, HoldsTheFrameRate) {
    const auto screen = openWindow({.size = {32, 32}, .headless = true});
    screen->waitForFrame(100);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 10; ++frame) screen->waitForFrame(100);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(took.count(), 95);
    EXPECT_LT(took.count(), 300);
}

}  // namespace

}  // namespace vorlan::test
