#pragma once

#include "engine/devices/Window.h"
#include "engine/display/Geometry.h"

namespace vorlan {

class DisplayObject;

/// A finger's phase, as the objects under it and the screen-wide listeners get it. Points are the play area's.
struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    /// The object whose listener runs; null for the screen-wide listeners.
    DisplayObject* target = nullptr;
};

/// A finger that went down and up within 10 points; a second one within 300 ms and 30 points has `numTaps` 2.
struct TapEvent {
    int id = 0;
    double x = 0;
    double y = 0;
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

/// A key by the game's name: "back", "volumeUp", "volumeDown", "enter", "backspace".
struct KeyEvent {
    std::string name;
    bool isDown = true;
};

}  // namespace vorlan
