#pragma once

#include "engine/display/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

enum class TextAlign : std::uint8_t { LEFT, CENTER, RIGHT };

/// How a text is set. The face name is the game's own ("Maassslicer"); the rasterizer maps it to a typeface.
struct TextStyle {
    std::string font = "Maassslicer";
    double size = 12;  ///< In points.
    Color color;       ///< The fill; the outline contrasts with it.
    double width = 0;  ///< Wraps at this width in points; 0 never wraps.
    TextAlign align = TextAlign::LEFT;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A text set and drawn into pixels, with its outline, at the screen's real resolution.
struct TextPicture {
    int width = 0;                   ///< In pixels.
    int height = 0;                  ///< In pixels.
    std::vector<std::uint8_t> rgba;  ///< Premultiplied, row by row from the top.
    double pointWidth = 0;           ///< Its size on the play area, in points.
    double pointHeight = 0;
};

/// Sets texts: shaping, fallback glyph by glyph, right-to-left scripts, wrapping. Bad UTF-8 and control bytes draw
/// as a replacement mark; text is never read as markup. Lives as long as the program.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual TextPicture render(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) = 0;
    /// The size in points that `render` would give, without drawing: laying out is cheap, drawing the outline is
    /// not, so a long list can be arranged before its rows are seen.
    virtual Point measure(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) {
        const TextPicture picture = render(utf8, style, pixelsPerPoint);
        return {picture.pointWidth, picture.pointHeight};
    }
};

}  // namespace vorlan
