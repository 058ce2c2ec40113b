#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace vorlan {

/// A picture in memory on its way between a file and the graphics card: RGBA, row by row from the top. Whether its
/// alpha is straight or premultiplied is for its holder to say; files hold straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A PNG or JPEG file, told apart by its first bytes; nothing when it cannot be read or decoded.
std::optional<Image> readImage(const std::filesystem::path& file);
/// The same from bytes already in memory.
std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes);
/// Writes straight-alpha RGBA as PNG. False when the file cannot be written.
bool writePng(const std::filesystem::path& file, const Image& image);

/// Straight alpha to premultiplied, in place, rounding to the nearest.
void premultiply(std::span<std::uint8_t> rgba);
/// Premultiplied alpha back to straight, in place; a transparent pixel stays all zero.
void unpremultiply(std::span<std::uint8_t> rgba);

}  // namespace vorlan
