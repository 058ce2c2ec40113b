/*
 * Sets up an engine on a temporary folder with a small test sheet, then steps it and sends it
 * touches by hand. As in any class, members are built in declared order, so `folder` exists when
 * the initializer of `resources` writes the sheet.
 */
#include "support/Playfield.h"

#include <fstream>

namespace vorlan::test {
namespace {

std::filesystem::path writeSheet(const TempDir& folder) {
    std::filesystem::create_directories(folder / "test");
    std::ofstream(folder / "test/sheet.json") << R"({"sheetContentWidth": 80, "sheetContentHeight": 10, "frames": [
              {"x": 0, "y": 0, "width": 20, "height": 10}, {"x": 20, "y": 0, "width": 20, "height": 10},
              {"x": 40, "y": 0, "width": 20, "height": 10}, {"x": 60, "y": 0, "width": 20, "height": 10}]})";
    // No real image is needed, as `RecordingCanvas::loadImage` never opens the file.
    std::ofstream(folder / "test/sheet.png") << "not drawn";
    return folder.path();
}

}  // namespace

Playfield::Playfield(int width, int height)
    : resources({writeSheet(folder), shareDir()}), engine(resources, texts), root(engine.sceneLayer().add<Group>()) {
    engine.resize(width, height);
}

void Playfield::run(double ms) {
    for (double t = 0; t < ms - 1e-9; t += 1000.0 / 60) frame();
}

void Playfield::touch(int id, TouchPhase phase, Point at) {
    // Points are doubled to get the input position: (100, 50) is delivered as (200, 100).
    engine.deliver(PointerInput{id, phase, {at.x * 2, at.y * 2}});
}

void Playfield::tap(Point at) {
    // Both phases are delivered with no frame between them.
    touch(0, TouchPhase::BEGAN, at);
    touch(0, TouchPhase::ENDED, at);
}

}  // namespace vorlan::test
