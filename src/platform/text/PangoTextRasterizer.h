#pragma once

#include "engine/display/TextRasterizer.h"

#include <pango/pangocairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

/// What the layout of a text came to, for checks that no glyph is missing and that each script got its face.
struct TextLayoutFacts {
    int unknownGlyphs = 0;              ///< Characters that no typeface of the game has.
    std::vector<std::string> families;  ///< The family of each run, in logical order.
    bool rightToLeft = false;           ///< Whether any run reads from right to left.
    int lines = 0;
};

/// Sets the game's texts with Pango and paints them with Cairo in the house style: Play Bold and its fallbacks,
/// slanted, filled from the colour at the top to a cream of it at the baseline, inside a contrasting outline with a
/// soft drop shadow. The same text and style always give the same pixels. Lives as long as the program.
class PangoTextRasterizer final : public TextRasterizer {
public:
    /// Throws std::runtime_error when a main typeface of the game is not installed.
    PangoTextRasterizer();
    ~PangoTextRasterizer() override;
    PangoTextRasterizer(const PangoTextRasterizer&) = delete;
    PangoTextRasterizer& operator=(const PangoTextRasterizer&) = delete;

    TextPicture render(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) override;
    Point measure(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) override;
    TextLayoutFacts inspect(std::string_view utf8, const TextStyle& style);

private:
    /// A new layout of the text at this many pixels a point; the caller unrefs it.
    PangoLayout* layOut(std::string_view utf8, const TextStyle& style, double pixelsPerPoint);

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
};

}  // namespace vorlan
