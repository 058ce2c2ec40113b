/*
 * Turns PNG and JPEG bytes into RGBA pictures and back into PNG files, and converts pixels between
 * straight and premultiplied alpha. `readImage` loads a whole file and hands it to `decodeImage`,
 * which picks stb or libjpeg by the first bytes. Decoding yields straight alpha, and the
 * conversions run only when a caller asks for them. Failures come back as an empty optional or
 * false. The bodies of both stb libraries are compiled here, so no other source may define their
 * implementation macros.
 */
#include "platform/images/Image.h"

#include <jpeglib.h>

#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image.h>
#include <stb_image_write.h>

namespace vorlan {

namespace {

constexpr std::uint8_t PNG_MAGIC[] = {0x89, 'P', 'N', 'G'};
constexpr std::uint8_t JPEG_MAGIC[] = {0xFF, 0xD8, 0xFF};

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> magic) {
    // The size is compared first, so input shorter than the magic, even empty input, is turned
    // down without reading past its end.
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // `STBI_rgb_alpha` makes stb deliver four channels whatever the file has; `channels` only
    // receives the file's own count and is not used.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, STBI_rgb_alpha);
    if (!pixels) return std::nullopt;
    Image image{width, height, {pixels, pixels + std::size_t(width) * height * 4}};
    stbi_image_free(pixels);
    return image;
}

// libjpeg reports a fatal error through `error_exit`, which must not return, and prints its warnings unless told
// otherwise. A file cut short still decodes, with grey for what is missing: only a warning says so.
struct JpegError {
    // This must stay the first member: libjpeg hands back a pointer to the manager, and the
    // handlers cast it to the whole `JpegError`.
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    bool cutShort = false;
};

[[noreturn]] void leaveJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->escape, 1);
}

void noteJpegWarning(j_common_ptr info, int level) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    // Negative levels are warnings, the others trace messages. None is printed, and only an early
    // end of the data is remembered.
    if (level < 0 && error->manager.msg_code == JWRN_JPEG_EOF) error->cutShort = true;
}

std::optional<Image> decodeJpeg(std::span<const std::uint8_t> bytes) {
    jpeg_decompress_struct info{};
    JpegError error{};
    // `jpeg_std_error` fills in every handler, so the two replacements have to come after it, and
    // all of them before the first call that can fail.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = leaveJpeg;
    error.manager.emit_message = noteJpegWarning;
    // Only plain data lives across the jump: the image is made after the last point that can fail.
    std::vector<std::uint8_t> rgba;
    // `setjmp` returns 0 when it is set up and 1 when `leaveJpeg` jumps back, so this branch is
    // the way out for every fatal error below.
    if (setjmp(error.escape)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // libjpeg-turbo's RGBA output sets the alpha to 255, so a JPEG comes out opaque. The choice
    // has to fall between reading the header and starting to decompress.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    rgba.resize(std::size_t(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgba.data() + std::size_t(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    if (error.cutShort) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    Image image{static_cast<int>(info.output_width), static_cast<int>(info.output_height), std::move(rgba)};
    jpeg_destroy_decompress(&info);
    return image;
}

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

}  // namespace

std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, PNG_MAGIC)) return decodePng(bytes);
    if (startsWith(bytes, JPEG_MAGIC)) return decodeJpeg(bytes);
    return std::nullopt;
}

std::optional<Image> readImage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return decodeImage(bytes);
}

bool writePng(const std::filesystem::path& file, const Image& image) {
    // stb trusts the sizes it is given, so a buffer that does not match them would be read past
    // its end.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * image.height * 4)
        return false;
    std::vector<std::uint8_t> png;
    // The picture is encoded in memory before the file is opened, so a failed encoding leaves an
    // existing file as it was.
    if (!stbi_write_png_to_func(appendBytes, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4))
        return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A stream that did not open or could not write stays failed, so this one test covers opening,
    // writing and flushing.
    return static_cast<bool>(out.flush());
}

void premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        // Adding 127 before dividing rounds to the nearest: 200 at alpha 128 gives (25600 + 127) /
        // 255 = 100.
        for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * alpha + 127) / 255);
    }
}

void unpremultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        // Nothing can be divided by an alpha of 0, so such a pixel is left as it is.
        if (alpha == 0) continue;
        // Half the alpha is added for rounding: 100 at alpha 128 gives (25500 + 64) / 128 = 199,
        // so a round trip from 200 can lose a step. A colour above its alpha, such as 130 at 128,
        // would give 259 and is held at 255.
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>(std::min(255u, (rgba[i + c] * 255 + alpha / 2) / alpha));
    }
}

}  // namespace vorlan
