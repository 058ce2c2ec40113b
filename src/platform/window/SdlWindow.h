#pragma once

#include "engine/devices/Window.h"
#include "platform/gl/GlCanvas.h"
#include "platform/window/OpenWindow.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace vorlan {

/// The game's screen on SDL with an OpenGL ES 2 context: a desktop window, or SDL's off-screen driver when
/// headless. The canvas draws at the size of the area that was visible at launch; later resizes scale that picture
/// into the window with black bars, and pointers are mapped back into it. Lives as long as the program, on its one
/// thread.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void poll(std::vector<InputEvent>& events) override;
    void waitForInput() override;
    void waitForFrame(int framesPerSecond) override;
    Canvas& canvas() override { return *canvas_; }

private:
    struct Finger {
        SDL_FingerID device;
        int id;
        Point position;
    };

    void translate(const SDL_Event& event, std::vector<InputEvent>& events);
    void translateWindow(const SDL_WindowEvent& event, std::vector<InputEvent>& events);
    void translateKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& events);
    void translateFinger(const SDL_TouchFingerEvent& event, std::vector<InputEvent>& events);
    void setActive(bool focused, bool shown, std::vector<InputEvent>& events);
    /// A point in the window's own coordinates, in the canvas's pixels.
    Point toCanvas(double windowX, double windowY) const;
    void show();

    bool headless_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlCanvas> canvas_;
    std::vector<InputEvent> waited_;
    std::optional<Point> mouse_;  ///< Where the left button is held down.
    std::vector<Finger> fingers_;
    bool focused_ = true;
    bool shown_ = true;
    bool closed_ = false;
    bool pasteHeld_ = false;
    std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace vorlan
