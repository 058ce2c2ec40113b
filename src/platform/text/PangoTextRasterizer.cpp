/*
 * Lays out UTF-8 text with Pango and paints it with Cairo into an RGBA picture. Measuring,
 * rendering and inspecting all begin with layOut, which cleans the text, picks the language and
 * typefaces and returns a layout that the caller owns. Measuring and rendering then take size and
 * origin from placementOf, so a measured text is as large as its picture. Rendering gathers the
 * glyph outlines of all lines into one path, strokes it for outline and shadow, then fills it line
 * by line. The Pango context is shared and changed by each call, so calls on one object must not
 * overlap.
 */
#include "platform/text/PangoTextRasterizer.h"

#include "engine/display/TextSanitizer.h"
#include "platform/sanitizer/LibraryLeaks.h"
#include "platform/text/MakeTextRasterizer.h"
#include "platform/text/Typefaces.h"

#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace vorlan {

namespace {

/// The house style of type, in points of the text's size unless said otherwise.
struct TypeLook {
    static constexpr double SLANT = 0.17;              ///< Horizontal shift per unit of height above the baseline.
    // At size 20 the outline is 0.45 + 0.035 * 20 = 1.15 points wide.
    static constexpr double OUTLINE_BASE = 0.45;       ///< Outline width in points...
    static constexpr double OUTLINE_PER_SIZE = 0.035;  ///< ...plus this much per point of size.
    static constexpr double SHADOW_DROP = 0.05;        ///< Per point of size.
    static constexpr double SHADOW_ALPHA = 0.6;
    static constexpr double FADE_TOP = 0.45;          ///< Above the baseline, per point of size: the fill's colour.
    static constexpr double DARK_TEXT = 0.35;         ///< Texts darker than this get the light outline.
    static constexpr Color CREAM{1.0, 0.894, 0.722};  ///< What the fill fades to at the baseline, times its colour.
    static constexpr Color INK{0x15 / 255.0, 0x0a / 255.0, 0x24 / 255.0};
    static constexpr Color LIGHT_OUTLINE{1.0, 0xd8 / 255.0, 0x90 / 255.0};
};

enum class Han : std::uint8_t { NONE, CHINESE, JAPANESE, KOREAN };

/// Which shapes the ideographs of a text take, told by the scripts beside them.
Han hanOf(const std::string& text) {
    bool han = false;
    bool hangul = false;
    // The GLib calls do not check their input, so the text must be valid UTF-8; layOut sanitizes
    // it first.
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar code = g_utf8_get_char(at);
        // Kana settles the matter at once. Ideographs and hangul are merely noted, because kana
        // may still follow: two ideographs and then a hiragana give JAPANESE.
        if ((code >= 0x3040 && code <= 0x30FF) || (code >= 0x31F0 && code <= 0x31FF) ||
            (code >= 0xFF66 && code <= 0xFF9F))
            return Han::JAPANESE;
        han = han || (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF);
        hangul = hangul || (code >= 0xAC00 && code <= 0xD7AF) || (code >= 0x1100 && code <= 0x11FF);
    }
    // Ideographs outrank hangul, so a text that mixes the two without kana counts as CHINESE.
    if (han) return Han::CHINESE;
    return hangul ? Han::KOREAN : Han::NONE;
}

constexpr const char* languageOf(Han han) {
    switch (han) {
    case Han::CHINESE: return "zh-cn";
    case Han::JAPANESE: return "ja";
    case Han::KOREAN: return "ko";
    case Han::NONE: break;
    }
    return "en";
}

// Perceived brightness, green weighing most. Pure blue comes to 0.114, below DARK_TEXT, and so
// gets the light outline.
double luminance(const Color& color) {
    return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b;
}

double unit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

// The vertical reach of one line in picture pixels, kept so that its fill can be clipped and faded
// by itself.
struct LineBand {
    double top;
    double bottom;
    double baseline;
};

struct Unref {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, Unref>;

}  // namespace

PangoTextRasterizer::PangoTextRasterizer() {
    // Comes first because it may throw: the destructor does not run for a half-built object, so a
    // font map made earlier would leak.
    FcConfig* fonts = Typefaces::makeFontSet();
    fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), fonts);
    // The font map holds its own reference to the set; this gives up ours.
    FcConfigDestroy(fonts);
    context_ = pango_font_map_create_context(fontMap_);
    // Unhinted outlines at fractional positions: the same shapes at every size and on every desktop.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, FALSE);
    keepLibrariesForLeakReports();
}

PangoTextRasterizer::~PangoTextRasterizer() {
    g_object_unref(context_);
    // The map's caches and its fonts hold each other; only this lets the typefaces go.
    pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(fontMap_));
    g_object_unref(fontMap_);
}

PangoLayout* PangoTextRasterizer::layOut(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) {
    const std::string text = sanitizeUtf8(utf8);
    const Han han = hanOf(text);
    // The context outlives the call, so the language is set for every text, "en" included;
    // otherwise the language of the previous text would linger.
    pango_context_set_language(context_, pango_language_from_string(languageOf(han)));
    PangoLayout* layout = pango_layout_new(context_);

    PangoFontDescription* font = pango_font_description_new();
    // The game's face name stands for a list of fallbacks; any other name goes to Pango as it is.
    // Korean and Chinese texts share the second list.
    const std::string_view families = style.font != Typefaces::GAME_FACE ? std::string_view(style.font)
                                      : han == Han::JAPANESE             ? Typefaces::FAMILIES_JAPANESE
                                                                         : Typefaces::FAMILIES_OTHER;
    pango_font_description_set_family(font, std::string(families).c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    // An absolute size is in device units and ignores the desktop's DPI. Size 20 at 2 pixels a
    // point gives 40 * 1024 = 40960 Pango units; the floor of one pixel keeps tiny or zero sizes
    // valid.
    pango_font_description_set_absolute_size(font, std::max(1.0, style.size * pixelsPerPoint) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    if (style.width > 0) {
        // Without a width, lines break just at the text's own line breaks. With one, they wrap at
        // words, and inside a word that is too long for a line.
        pango_layout_set_width(layout, int(style.width * pixelsPerPoint * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    // Indexed by the numeric value of the style's alignment, so the order here must follow that
    // enum.
    constexpr PangoAlignment TBL_ALIGNMENTS[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout, TBL_ALIGNMENTS[std::size_t(style.align)]);
    // Never markup: a name with "<" in it is just a name.
    pango_layout_set_text(layout, text.data(), int(text.size()));
    return layout;
}

namespace {

/// Where a laid-out text lies in its picture: the picture's size and the layout's origin in it, in pixels.
struct Placement {
    int width = 0;
    int height = 0;
    double originX = 0;
    double originY = 0;
};

// Pads the text on all sides for what is painted beyond its logical box. Size 20 at scale 2, for
// example: size 40, outline 2.3, slant 6.8 and drop 2 give padX = ceil(9.1) + 1 = 11 and padY =
// ceil(4.3) + 1 = 6.
Placement placementOf(PangoLayout* layout, const TextStyle& style, double scale) {
    const double size = std::max(1.0, style.size * scale);
    const double outline = (TypeLook::OUTLINE_BASE + TypeLook::OUTLINE_PER_SIZE * style.size) * scale;
    const double drop = TypeLook::SHADOW_DROP * size;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const int padX = int(std::ceil(outline + TypeLook::SLANT * size)) + 1;
    const int padY = int(std::ceil(outline + drop)) + 1;
    const int textWidth = style.width > 0 ? int(std::ceil(style.width * scale)) : logical.width;
    // Without a width the layout's left edge is moved onto the padding. With one, the box starts
    // at the layout's zero, and the offset that alignment gives each line must stay.
    return {textWidth + 2 * padX, logical.height + 2 * padY, padX - (style.width > 0 ? 0 : double(logical.x)),
            padY - double(logical.y)};
}

}  // namespace

Point PangoTextRasterizer::measure(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) {
    // A zero or negative scale counts as 1, which also keeps the divisions below valid.
    const double scale = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    const LayoutPtr layout{layOut(utf8, style, scale)};
    const Placement placement = placementOf(layout.get(), style, scale);
    return {placement.width / scale, placement.height / scale};
}

TextPicture PangoTextRasterizer::render(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) {
    const double scale = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    const LayoutPtr layout{layOut(utf8, style, scale)};
    const double size = std::max(1.0, style.size * scale);
    // The same sums as in placementOf; if one changes without the other, outline or shadow can be
    // cut off at the picture's edge.
    const double outline = (TypeLook::OUTLINE_BASE + TypeLook::OUTLINE_PER_SIZE * style.size) * scale;
    const double drop = TypeLook::SHADOW_DROP * size;
    const auto [width, height, originX, originY] = placementOf(layout.get(), style, scale);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    pango_cairo_update_layout(cr, layout.get());

    std::vector<LineBand> bands;
    PangoLayoutIter* lines = pango_layout_get_iter(layout.get());
    do {
        PangoRectangle line;
        pango_layout_iter_get_line_extents(lines, nullptr, &line);
        const double baseline = originY + double(pango_layout_iter_get_baseline(lines)) / PANGO_SCALE;
        const double top = originY + double(line.y) / PANGO_SCALE;
        bands.push_back({top, top + double(line.height) / PANGO_SCALE, baseline});
        // Saving and restoring covers the transform but not the path, so every line adds its
        // outlines to the same path.
        cairo_save(cr);
        cairo_translate(cr, originX + double(line.x) / PANGO_SCALE, baseline);
        cairo_matrix_t slant;
        // Shears around the baseline, hence the move there first. With y pointing down, a point 10
        // pixels above it shifts 1.7 to the right.
        cairo_matrix_init(&slant, 1, 0, -TypeLook::SLANT, 1, 0, 0);
        cairo_transform(cr, &slant);
        cairo_move_to(cr, 0, 0);
        pango_cairo_layout_line_path(cr, pango_layout_iter_get_line_readonly(lines));
        cairo_restore(cr);
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
    // Strokes and fills below use the path up, so a copy is kept and appended again for each of
    // them.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);

    const Color& fill = style.color;
    const Color rim = luminance(fill) < TypeLook::DARK_TEXT ? TypeLook::LIGHT_OUTLINE : TypeLook::INK;
    // Everything is painted opaque into a group and faded once at the end. Fading each layer by
    // itself would let the outline show through the letters.
    cairo_push_group(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half on each side of its path, so twice the width leaves the full outline
    // outside the letters.
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    // The outline's shape is stroked once and then laid down three times: twice faintly below it as a soft shadow,
    // then in full.
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    cairo_append_path(cr, path);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_matrix_t shift;
    for (const double down : {drop + 0.5 * scale, drop}) {
        // A pattern's matrix maps from the picture to the pattern, so a negative shift moves the
        // shape down. Size 20 at scale 2 puts the shadows 3 and 2 pixels lower; each has alpha
        // 0.3, which makes 1 - 0.7 * 0.7 = 0.51 where they overlap.
        cairo_matrix_init_translate(&shift, 0, -down);
        cairo_pattern_set_matrix(shape, &shift);
        cairo_set_source_rgba(cr, rim.r, rim.g, rim.b, TypeLook::SHADOW_ALPHA / 2);
        cairo_mask(cr, shape);
    }
    cairo_matrix_init_identity(&shift);
    cairo_pattern_set_matrix(shape, &shift);
    cairo_set_source_rgb(cr, rim.r, rim.g, rim.b);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);

    for (const LineBand& band : bands) {
        cairo_save(cr);
        // The path holds all the lines, so the clip confines each gradient to its own line.
        cairo_rectangle(cr, 0, band.top, width, band.bottom - band.top);
        cairo_clip(cr);
        cairo_pattern_t* fade =
            cairo_pattern_create_linear(0, band.baseline - TypeLook::FADE_TOP * size, 0, band.baseline);
        cairo_pattern_add_color_stop_rgb(fade, 0, unit(fill.r), unit(fill.g), unit(fill.b));
        cairo_pattern_add_color_stop_rgb(fade, 1, unit(fill.r) * TypeLook::CREAM.r, unit(fill.g) * TypeLook::CREAM.g,
                                         unit(fill.b) * TypeLook::CREAM.b);
        // Padding carries the end colours on: full colour above the fade, cream in the descenders
        // below the baseline.
        cairo_pattern_set_extend(fade, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, fade);
        cairo_append_path(cr, path);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
        cairo_restore(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, unit(fill.a));
    cairo_path_destroy(path);
    cairo_destroy(cr);
    // Cairo may hold drawing back, so the surface must be flushed before its bytes are read.
    cairo_surface_flush(surface);

    TextPicture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4),
                        width / scale, height / scale};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Cairo's rows may be longer than width * 4 bytes, while the picture's rows are packed
        // tight.
        const unsigned char* row = data + std::ptrdiff_t(y) * stride;
        std::uint8_t* out = picture.rgba.data() + std::size_t(y) * std::size_t(width) * 4;
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + std::ptrdiff_t(x) * 4, 4);
            // The pixel is a native-endian word, so shifts work in either byte order. Colours stay
            // multiplied by alpha as Cairo stores them: half-opaque white, 0x80808080, becomes
            // four bytes of 128.
            out[x * 4 + 0] = std::uint8_t(argb >> 16);
            out[x * 4 + 1] = std::uint8_t(argb >> 8);
            out[x * 4 + 2] = std::uint8_t(argb);
            out[x * 4 + 3] = std::uint8_t(argb >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return picture;
}

TextLayoutFacts PangoTextRasterizer::inspect(std::string_view utf8, const TextStyle& style) {
    const LayoutPtr layout{layOut(utf8, style, 1)};
    TextLayoutFacts facts{.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout.get()),
                          .lines = pango_layout_get_line_count(layout.get())};
    PangoLayoutIter* runs = pango_layout_get_iter(layout.get());
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
        // Pango marks the end of each line with a null run; continue still goes through the loop's
        // condition, which moves on.
        if (!run) continue;
        // Odd bidi levels run from right to left.
        facts.rightToLeft = facts.rightToLeft || run->item->analysis.level % 2 == 1;
        PangoFontDescription* font = pango_font_describe(run->item->analysis.font);
        facts.families.emplace_back(pango_font_description_get_family(font));
        pango_font_description_free(font);
    } while (pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
    return facts;
}

std::unique_ptr<TextRasterizer> makeTextRasterizer() {
    return std::make_unique<PangoTextRasterizer>();
}

}  // namespace vorlan
