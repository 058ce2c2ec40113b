/*
 * Holds one drawing surface and the context that draws on it. Callers work in points through the
 * raw context or through svg(), and the scale set by the constructor turns those points into
 * pixels. image() and alpha() copy the result out without changing the surface, so drawing can go
 * on after a read. fromMask() does the reverse step, turning coverage back into a premultiplied
 * picture.
 */
#include "ui/Canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace vorlan::bake {

Canvas::Canvas(int width, int height, double scale)
    : width_(width),
      height_(height),
      scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // The surface size is already in pixels and only the coordinates are scaled: a box of 10
    // points at scale 3 needs a canvas 30 pixels wide.
    cairo_scale(cr_, scale, scale);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::svg(const std::filesystem::path& file, double x, double y, double size, double degrees) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        const std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error(fmt::format("vorlan: {}: cannot read the icon: {}", file.string(), why));
    }
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_rotate(cr_, degrees * M_PI / 180);
    // The square is centred on the translated origin, so the rotation turns the icon about its own
    // middle.
    const RsvgRectangle viewport{-size / 2, -size / 2, size, size};
    const bool drawn = rsvg_handle_render_document(handle, cr_, &viewport, &error);
    // Restoring and releasing come before the check, so a failed drawing neither leaks the handle
    // nor leaves the context turned.
    cairo_restore(cr_);
    g_object_unref(handle);
    if (!drawn) {
        const std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error(fmt::format("vorlan: {}: cannot draw the icon: {}", file.string(), why));
    }
}

Image Canvas::image() const {
    cairo_surface_flush(surface_);
    Image picture(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        // Rows are found through the stride, because cairo may pad them beyond the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width_; ++x) {
            // Each pixel is a native 32-bit word with alpha in the top byte. Cairo's colour is
            // already premultiplied and is kept so: half-covered white reads as about 0.5 in all
            // four channels.
            const std::uint32_t p = row[x];
            picture.at(x, y) = {float(p >> 16 & 0xff) / 255, float(p >> 8 & 0xff) / 255, float(p & 0xff) / 255,
                                float(p >> 24) / 255};
        }
    }
    return picture;
}

Mask Canvas::alpha() const {
    cairo_surface_flush(surface_);
    Mask mask(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width_; ++x) mask.at(x, y) = float(row[x] >> 24) / 255;
    }
    return mask;
}

Image fromMask(const Mask& mask, Rgba colour) {
    Image picture(mask.width(), mask.height());
    for (std::size_t i = 0; i < mask.values().size(); ++i) {
        const float a = std::clamp(mask.values()[i], 0.f, 1.f) * colour.a;
        picture.pixels()[i] = {colour.r * a, colour.g * a, colour.b * a, a};
    }
    return picture;
}

}  // namespace vorlan::bake
