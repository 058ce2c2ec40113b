/*
 * Draws the frames of one baked sheet into a grid, using the "@2x" atlas and its JSON definition
 * from disk rather than the painters' output. writeContactSheet loads both, copies the atlas into
 * a cairo surface through surfaceOf, and then draws each cell as ground, outline, frame and label.
 * Both files must therefore be complete before it is called.
 */
#include "ContactSheet.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Baker.h"
#include "PictureFile.h"

namespace vorlan::bake {

namespace {

constexpr int CELL = 200;
constexpr int LABEL = 16;
constexpr int COLUMNS = 10;

/// A cairo surface over a copy of the picture; both hold premultiplied colour.
cairo_surface_t* surfaceOf(const Image& picture) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width(), picture.height());
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height(); ++y) {
        // Cairo may pad its rows, so each one is found by the stride and not by width times four.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba& p = picture.at(x, y);
            auto byte = [](float v) { return std::uint32_t(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
            // ARGB32 is a native 32-bit number with alpha in the top byte. Adding 0.5 rounds to
            // the nearest level: 0.5 gives 128.
            row[x] = byte(p.a) << 24 | byte(p.r) << 16 | byte(p.g) << 8 | byte(p.b);
        }
    }
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

void writeContactSheet(const SheetInfo& info, const std::filesystem::path& resources,
                       const std::filesystem::path& folder) {
    const auto atlasPath = resources / variantPath(info.sheet.image, 2);
    const Image atlas = readPicture(atlasPath);
    std::ifstream definitionFile(resources / variantPath(info.sheet.image, 2, ".json"));
    // Checked before any drawing object exists, so nothing needs releasing here.
    if (atlas.empty() || !definitionFile)
        throw std::runtime_error(fmt::format("vorlan: {}: not baked yet; run the baker first", atlasPath.string()));
    const auto definition = nlohmann::json::parse(definitionFile);
    const auto& frames = definition.at("frames");

    const int count = int(frames.size());
    // Rounds up, so a part-filled row gets its space: 23 frames need 3 rows, a sheet of 2000 x 648
    // pixels.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, COLUMNS * CELL, rows * (CELL + LABEL));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.11, 0.07, 0.16);
    cairo_paint(cr);
    cairo_surface_t* source = surfaceOf(atlas);

    for (int i = 0; i < count; ++i) {
        const auto& frame = frames[i];
        const int cellX = (i % COLUMNS) * CELL;
        const int cellY = (i / COLUMNS) * (CELL + LABEL);
        cairo_set_source_rgb(cr, 0.23, 0.15, 0.31);
        cairo_rectangle(cr, cellX + 1, cellY + 1, CELL / 2 - 1, CELL - 2);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.62, 0.62, 0.64);
        cairo_rectangle(cr, cellX + CELL / 2, cellY + 1, CELL / 2 - 1, CELL - 2);
        cairo_fill(cr);

        // Trimmed frames carry their full box in the source fields; the others fall back to their
        // atlas size. The fallback is evaluated either way, so "width" and "height" must be
        // present in every frame.
        const int width = frame.value("sourceWidth", frame.at("width").get<int>());
        const int height = frame.value("sourceHeight", frame.at("height").get<int>());
        // Shrinks large frames to leave 4 pixels of margin and never enlarges small ones. A 384 x
        // 200 frame gets zoom 0.5 and is drawn 192 x 100, at 4, 50 in its cell.
        const double zoom = std::min(1.0, double(CELL - 8) / std::max(width, height));
        cairo_save(cr);
        cairo_translate(cr, cellX + (CELL - width * zoom) / 2, cellY + (CELL - height * zoom) / 2);
        cairo_scale(cr, zoom, zoom);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        // Divided by the zoom, so the outline stays one pixel wide after scaling.
        cairo_set_line_width(cr, 1 / zoom);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_stroke(cr);
        const int atX = frame.value("sourceX", 0);
        const int atY = frame.value("sourceY", 0);
        // The clip keeps the neighbours in the atlas out of the cell.
        cairo_rectangle(cr, atX, atY, frame.at("width").get<int>(), frame.at("height").get<int>());
        cairo_clip(cr);
        // Shifts the whole atlas so that the frame's corner lands on its place in the box: with x
        // 100 and sourceX 10 the atlas starts at -90.
        cairo_set_source_surface(cr, source, atX - frame.at("x").get<double>(), atY - frame.at("y").get<double>());
        cairo_paint(cr);
        // Drops the clip and the zoom, which would otherwise carry over to the label and the next
        // cell.
        cairo_restore(cr);

        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 12);
        cairo_move_to(cr, cellX + 4, cellY + CELL + 12);
        // The sizes are halved because the "@2x" atlas holds two pixels per point; the number is
        // the frame's, counted from 1.
        const std::string label = fmt::format("{}  {} x {}", i + 1, width / 2, height / 2);
        cairo_show_text(cr, label.c_str());
    }

    std::filesystem::create_directories(folder);
    const auto out = folder / (std::filesystem::path(info.sheet.image).stem().string() + ".png");
    cairo_surface_flush(sheet);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, out.string().c_str());
    // The status is already held in a local, so all three objects are released before a failure
    // throws.
    cairo_surface_destroy(source);
    cairo_destroy(cr);
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("vorlan: {}: cannot write the contact sheet", out.string()));
}

}  // namespace vorlan::bake
