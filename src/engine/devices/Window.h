#pragma once

#include "engine/display/Geometry.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vorlan {

class Canvas;

enum class TouchPhase : std::uint8_t { BEGAN, MOVED, ENDED, CANCELLED };

/// A finger (or the left mouse button, id 0) on the window, in the canvas's pixels: the window has already taken
/// off its black bars and its scale.
struct PointerInput {
    int id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    Point position;
};

/// A key by the game's name for it: "back", "volumeUp", "volumeDown", "enter", "backspace", "paste". Only
/// "backspace" repeats while held. "paste" going down is followed by the pasted text as a `TextInput`.
struct KeyInput {
    std::string name;
    bool isDown = true;
};

/// Text typed into the window, already composed by the input method.
struct TextInput {
    std::string text;
    /// The input method's text while it is still being composed: shown in the field, not yet part of it. An empty
    /// composition ends one that showed.
    bool isComposition = false;
};

/// SUSPEND follows a CANCELLED for each finger that was down; CLOSE comes once.
enum class SystemInput : std::uint8_t { SUSPEND, RESUME, MEMORY_WARNING, CLOSE };

using InputEvent = std::variant<PointerInput, KeyInput, TextInput, SystemInput>;

/// The screen the game runs on: a window on a desktop, or an off-screen surface for the headless game. It owns the
/// canvas that draws into it. Lives as long as the program.
class Window {
public:
    virtual ~Window() = default;

    /// Appends what happened since the last call, without waiting.
    virtual void poll(std::vector<InputEvent>& events) = 0;
    /// Waits, using no CPU, until something happens; used while the game is suspended.
    virtual void waitForInput() = 0;
    /// Waits until the next frame is due at `framesPerSecond`, whatever the monitor's rate.
    virtual void waitForFrame(int framesPerSecond) = 0;

    virtual Canvas& canvas() = 0;
};

}  // namespace vorlan
