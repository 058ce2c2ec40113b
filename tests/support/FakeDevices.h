#pragma once

#include "engine/display/Canvas.h"
#include "engine/display/TextRasterizer.h"

#include <vector>

namespace vorlan::test {

/// Sets every character as a box half as wide as the type is high, so that tests can lay out text without fonts.
class BoxTexts : public TextRasterizer {
public:
    TextPicture render(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) override;
    int renders = 0;
};

/// A canvas that keeps the quads of the last frame instead of drawing them.
class RecordingCanvas : public Canvas {
public:
    int width() const override { return 960; }
    int height() const override { return 640; }
    TextureRef loadImage(const std::filesystem::path& file) override;
    TextureRef createTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void begin(Color background) override;
    void draw(const DrawQuad& quad) override { frame.push_back(quad); }
    void end() override {}
    bool capture(const std::filesystem::path&) override { return false; }
    std::optional<std::array<std::uint8_t, 4>> pixel(int, int) override { return std::nullopt; }
    int drawCalls() const override { return static_cast<int>(frame.size()); }

    std::vector<DrawQuad> frame;
    int texturesMade = 0;
};

}  // namespace vorlan::test
