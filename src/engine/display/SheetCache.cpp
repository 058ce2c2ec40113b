/*
 * Keeps frame definitions and textures by the address of their sheet, and plain pictures by path,
 * filling each map on first request. A sheet must therefore stay at one address while the cache
 * knows it. Entries of a `std::map` do not move, so references to definitions hold while others
 * are added, and no method here erases a definition. Textures can go, through `endFrame` or
 * `purge`, and are loaded again on the next request. A failed load throws before anything is
 * stored, so a later call tries again.
 */
#include "engine/display/SheetCache.h"

#include "engine/devices/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace vorlan {
namespace {

// "a/b.png" gives "a/b.json". Without a dot `rfind` returns `npos`, and the whole path is kept
// before the ending.
std::string definitionPath(std::string_view image) {
    const auto dot = image.rfind('.');
    return std::string(image.substr(0, dot)) + ".json";
}

// A value that is absent or not an integer, such as 12.5 or "12", gives the fallback instead of an
// exception.
int field(const nlohmann::json& object, const char* name, int fallback) {
    const auto found = object.find(name);
    return found != object.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

}  // namespace

std::string SheetCache::variantPath(std::string_view path) const {
    const char* suffix = pixelsPerPoint_ >= 3 ? "@4x" : pixelsPerPoint_ >= 1.5 ? "@2x" : "";
    const auto dot = path.rfind('.');
    // The path must contain a dot: without one, `substr(dot)` throws `std::out_of_range`.
    return fmt::format("{}{}{}", path.substr(0, dot), suffix, path.substr(dot));
}

const SheetData& SheetCache::data(const Sheet& sheet) {
    if (const auto found = data_.find(&sheet); found != data_.end()) return found->second;
    if (sheet.isGrid()) {
        const auto& grid = sheet.grid;
        // Rounds up, so a last row that is only partly filled counts: 10 frames in 4 columns give
        // 13 / 4 = 3 rows. `columns` must not be 0.
        const int rows = (sheet.frameCount + grid.columns - 1) / grid.columns;
        SheetData data{grid.columns * grid.frameWidth, rows * grid.frameHeight, {}};
        for (int i = 0; i < sheet.frameCount; ++i) {
            // Frames run row by row from the top left: with 4 columns, `i` = 5 lies in column 1 of
            // row 1.
            const int x = i % grid.columns * grid.frameWidth;
            const int y = i / grid.columns * grid.frameHeight;
            data.frames.push_back({x, y, grid.frameWidth, grid.frameHeight, 0, 0, grid.frameWidth, grid.frameHeight});
        }
        return data_.emplace(&sheet, std::move(data)).first->second;
    }
    const std::string path = definitionPath(sheet.image);
    const auto text = resources_.read(path);
    if (!text) throw std::runtime_error(fmt::format("{}: missing; build the resources again", path));
    // With exceptions turned off, a syntax error yields a discarded value. That is not an object,
    // so the check below reports it with the path.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("frames") || !json["frames"].is_array()) {
        throw std::runtime_error(fmt::format("{}: not a frame definition; build the resources again", path));
    }
    SheetData data{field(json, "sheetContentWidth", 0), field(json, "sheetContentHeight", 0), {}};
    for (const auto& entry : json["frames"]) {
        if (!entry.is_object()) throw std::runtime_error(fmt::format("{}: a frame is not an object", path));
        FrameRect rect{field(entry, "x", 0), field(entry, "y", 0), field(entry, "width", 0), field(entry, "height", 0)};
        rect.sourceX = field(entry, "sourceX", 0);
        rect.sourceY = field(entry, "sourceY", 0);
        // Without a source size the frame counts as untrimmed, and its box is its own rectangle.
        rect.sourceWidth = field(entry, "sourceWidth", rect.width);
        rect.sourceHeight = field(entry, "sourceHeight", rect.height);
        data.frames.push_back(rect);
    }
    return data_.emplace(&sheet, std::move(data)).first->second;
}

const FrameRect* SheetCache::frame(Frame frame) {
    if (!frame.sheet) return nullptr;
    const auto& frames = data(*frame.sheet).frames;
    // Frame numbers start at 1, so 0 has no record and number 1 is element 0.
    if (frame.number < 1 || frame.number > static_cast<int>(frames.size())) return nullptr;
    return &frames[frame.number - 1];
}

const Texture* SheetCache::texture(const Sheet& sheet, Canvas& canvas) {
    // Noted before the lookup, so a cached texture counts as drawn just as a new one does. Sheets
    // that are not marked skip the bookkeeping.
    if (unseenSince_.contains(&sheet)) drawnThisFrame_.insert(&sheet);
    if (const auto found = textures_.find(&sheet); found != textures_.end()) return found->second.get();
    TextureRef texture;
    if (const auto file = resources_.find(variantPath(sheet.image))) texture = canvas.loadImage(*file);
    // Reached when the variant's file is not found and also when it yields no texture; the base
    // picture then takes its place.
    if (!texture) {
        if (const auto file = resources_.find(sheet.image)) texture = canvas.loadImage(*file);
    }
    if (!texture) throw std::runtime_error(fmt::format("{}: missing; build the resources again", sheet.image));
    return textures_.emplace(&sheet, std::move(texture)).first->second.get();
}

// Tries the paths in the same order as `texture`, so the file read ahead is the one that it will
// ask for first.
void SheetCache::readAhead(const Sheet& sheet, Canvas& canvas) {
    if (textures_.contains(&sheet)) return;
    if (const auto file = resources_.find(variantPath(sheet.image))) {
        canvas.readAhead(*file);
    } else if (const auto plain = resources_.find(sheet.image)) {
        canvas.readAhead(*plain);
    }
}

TextureRef SheetCache::picture(std::string_view path, Canvas& canvas) {
    if (const auto found = pictures_.find(path); found != pictures_.end()) return found->second;
    TextureRef texture;
    if (const auto file = resources_.find(variantPath(path))) texture = canvas.loadImage(*file);
    if (!texture) {
        if (const auto file = resources_.find(path)) texture = canvas.loadImage(*file);
    }
    if (!texture) throw std::runtime_error(fmt::format("{}: missing; build the resources again", path));
    return pictures_.emplace(std::string(path), texture).first->second;
}

void SheetCache::endFrame(double nowMs) {
    for (auto& [sheet, since] : unseenSince_) {
        // A sheet drawn at 5000 ms keeps its texture until the first call at 15000 ms or later.
        // Its mark stays after that, so a reloaded texture is timed again; erasing one that is not
        // loaded does nothing.
        if (drawnThisFrame_.contains(sheet)) {
            since = nowMs;
        } else if (nowMs - since >= UNSEEN_MS) {
            textures_.erase(sheet);
        }
    }
    // Without this, a sheet drawn once would count as drawn in every later frame and never be let
    // go.
    drawnThisFrame_.clear();
}

void SheetCache::purge() {
    textures_.clear();
    pictures_.clear();
}

}  // namespace vorlan
