/*
 * Converts between the painters' premultiplied float pixels and eight-bit picture files. Writing
 * divides the colour by alpha and dithers it, and reading multiplies it back, so a round trip is
 * close but not exact.
 */
#include "PictureFile.h"

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace vorlan::bake {

namespace {

/// A 4 × 4 ordered dither, in steps of a sixteenth of one eight-bit level.
constexpr float TBL_DITHER[4][4]{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The dither decides how often a value between two levels rounds up. For 100.25, the four table
// entries from 12 to 15 lift it to 101 and the other twelve leave 100, which averages 100.25 over
// a 4 x 4 block.
std::uint8_t level(float value, float dither) {
    return std::uint8_t(std::clamp(std::floor(value * 255 + dither), 0.f, 255.f));
}

}  // namespace

void writePicture(const Image& picture, const std::filesystem::path& path) {
    // Only this exact, lower-case ending selects JPEG; any other path is written as PNG.
    const bool jpeg = path.extension() == ".jpg";
    const int channels = jpeg ? 3 : 4;
    std::vector<std::uint8_t> bytes(std::size_t(picture.width()) * picture.height() * channels);
    std::uint8_t* out = bytes.data();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba& pixel = picture.at(x, y);
            const float dither = (TBL_DITHER[y & 3][x & 3] + 0.5f) / 16;
            const float alpha = std::clamp(pixel.a, 0.f, 1.f);
            // A JPEG has no alpha: its pictures are painted opaque, and whatever is not is laid on black.
            const float unmultiply = jpeg || alpha <= 0 ? 1 : 1 / alpha;
            *out++ = level(pixel.r * unmultiply, dither);
            *out++ = level(pixel.g * unmultiply, dither);
            *out++ = level(pixel.b * unmultiply, dither);
            // A fixed 0.5 is plain rounding, so alpha gets no dither pattern.
            if (!jpeg) *out++ = level(alpha, 0.5f);
        }
    std::filesystem::create_directories(path.parent_path());
    const std::string name = path.string();
    const int written =
        jpeg ? stbi_write_jpg(name.c_str(), picture.width(), picture.height(), 3, bytes.data(), 92)
             : stbi_write_png(name.c_str(), picture.width(), picture.height(), 4, bytes.data(), picture.width() * 4);
    if (!written)
        throw std::runtime_error(fmt::format("vorlan: {}: cannot write the picture; is the disk full?", name));
}

Image readPicture(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asks for four channels whatever the file holds, so a JPEG comes back with full alpha.
    std::uint8_t* bytes = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (!bytes) return {};
    Image picture(width, height);
    for (std::size_t i = 0; i < picture.pixels().size(); ++i) {
        // Colour 153 at alpha 128 is 0.6 times 0.502, so about 0.301 is stored.
        const float alpha = bytes[i * 4 + 3] / 255.f;
        picture.pixels()[i] = {bytes[i * 4] / 255.f * alpha, bytes[i * 4 + 1] / 255.f * alpha,
                               bytes[i * 4 + 2] / 255.f * alpha, alpha};
    }
    stbi_image_free(bytes);
    return picture;
}

}  // namespace vorlan::bake
