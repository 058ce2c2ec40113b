#pragma once

#include "engine/Engine.h"
#include "engine/devices/Resources.h"
#include "support/FakeDevices.h"
#include "support/Folders.h"

namespace vorlan::test {

/// An engine on a 960 x 640 screen (or one of the size given) with box texts, the built resources and a sheet
/// "test/sheet.png" of four 20 x 10 frames, stepped by hand. What a test builds lives under `root`, a group on the
/// scene layer.
class Playfield {
public:
    explicit Playfield(int width = 960, int height = 640);

    /// Runs frames of 1000/60 ms until `ms` have passed.
    void run(double ms);
    void frame() { engine.step(1000.0 / 60); }
    /// A finger at points of the play area.
    void touch(int id, TouchPhase phase, Point at);
    void tap(Point at);

    TempDir folder;
    Resources resources;
    BoxTexts texts;
    RecordingCanvas canvas;
    Engine engine;
    Group& root;
};

inline const Sheet TEST_SHEET{"test/sheet.png", 4};

}  // namespace vorlan::test
