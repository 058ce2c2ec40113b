/*
 * Opens windows through openWindow and checks the size of the canvas, the text of the errors and
 * the pace of frames. All but one are headless; that one is meant to fail for lack of a display,
 * which Environment arranges through variables it later restores.
 */
#include "platform/window/OpenWindow.h"

#include "engine/display/Canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace vorlan::test {

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST(SdlWindow, DrawsTheVisibleAreaCroppedToAShapeFromFourByThreeToTwentyByNine) {
    struct Case {
        WindowSize window;
        int width;
        int height;
    };
    // Too wide a window is cut to 20:9 (1000 x 400 gives 400 * 20 / 9 = 889) and too square a one
    // to 4:3 (600 x 600 gives 600 * 3 / 4 = 450); shapes between keep their size.
    for (auto [window, width, height] : {Case{{960, 640}, 960, 640},
                                         {{800, 600}, 800, 600},
                                         {{1000, 400}, 889, 400},
                                         {{600, 600}, 600, 450},
                                         {{1000, 450}, 1000, 450},
                                         {{1920, 1080}, 1920, 1080}}) {
        const auto screen = openWindow({.size = window, .headless = true});
        EXPECT_EQ(screen->canvas().width(), width) << window.width << "x" << window.height;
        EXPECT_EQ(screen->canvas().height(), height) << window.width << "x" << window.height;
    }
}

/// Sets an environment variable for the life of a test, and puts back what was there.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        // Copied into a string, because setenv may change what getenv pointed to. It stays unset
        // when the variable was not there, so the destructor can tell that from a blank value.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~Environment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Gives the message of the runtime_error, or empty text when the window opened; that window is
// closed again at once.
std::string failure(const WindowOptions& options) {
    try {
        openWindow(options);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(SdlWindow, SaysWhatIsMissingAndWhatToDo) {
    {
        const Environment driver("SDL_VIDEODRIVER", "x11");
        const Environment display("DISPLAY", ":9999");
        const std::string message = failure({});
        EXPECT_THAT(message, StartsWith("cannot open a window, there is no display"));
        EXPECT_THAT(message, HasSubstr("set DISPLAY"));
        EXPECT_THAT(failure({.headless = true}), IsEmpty()) << "headless needs no display";
    }
    const std::string message = failure({.headless = true, .iconPng = "no-such-icon.png"});
    EXPECT_THAT(message, StartsWith("no-such-icon.png: cannot read the icon"));
}

TEST(SdlWindow, HoldsTheFrameRate) {
    const auto screen = openWindow({.size = {32, 32}, .headless = true});
    // This first call is not timed. Ten more at 100 a second take about 100 ms, and the bounds of
    // 95 and 300 leave room on either side.
    screen->waitForFrame(100);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 10; ++frame) screen->waitForFrame(100);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(took.count(), 95);
    EXPECT_LT(took.count(), 300);
}

}  // namespace

}  // namespace vorlan::test
