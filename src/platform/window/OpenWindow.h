#pragma once

#include "engine/devices/Window.h"

#include <filesystem>
#include <memory>
#include <string>

namespace vorlan {

/// A window's size in the desktop's points; on a HiDPI screen it has more pixels.
struct WindowSize {
    int width = 960;
    int height = 640;
};

/// How the game's screen is opened.
struct WindowOptions {
    WindowSize size;  ///< 3:2 by default.
    bool fullscreen = false;
    /// Draws off screen, with no display at all: the headless game and the tests. The pixels are the same.
    bool headless = false;
    std::string title = "Vorlan";
    std::filesystem::path iconPng;  ///< Empty: the desktop's own icon.
};

/// Opens the screen and its canvas. Throws std::runtime_error with one line that says what is missing and what to
/// do when there is no display or no OpenGL ES 2.
std::unique_ptr<Window> openWindow(const WindowOptions& options);

}  // namespace vorlan
