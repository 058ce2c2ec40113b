#pragma once

#include "engine/Engine.h"
#include "engine/devices/Resources.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextRasterizer.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace vorlan {

class Window;

/// The common sprite workload drawn through the game's own display tree and canvas, so that our renderer can be
/// set beside other libraries doing the same: `count` alpha-blended sprites of 16 x 16 pixels, each showing one of
/// the four frames of a 256 x 256 atlas, each moving and turning every frame and bouncing off the edges of the
/// screen. The walkers come from the same seeded sequence as the other programs' so every program draws the same
/// picture. Writes its atlas into `scratch` and lives as long as the measurement.
class SpriteField {
public:
    SpriteField(Window& window, int count, const std::filesystem::path& scratch);
    ~SpriteField();
    SpriteField(const SpriteField&) = delete;
    SpriteField& operator=(const SpriteField&) = delete;

    /// Moves every sprite, draws the frame and shows it.
    void frame();

private:
    /// Where a sprite is, in pixels and radians, and how it moves each frame.
    struct Walker {
        double x, y, dx, dy, angle, spin;
        Sprite* sprite;
    };

    Window& window_;
    std::unique_ptr<TextRasterizer> texts_;
    Resources resources_;
    Engine engine_;
    std::vector<Walker> walkers_;
    std::vector<InputEvent> events_;
};

}  // namespace vorlan
