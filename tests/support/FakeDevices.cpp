/*
 * Answers text, canvas, sound and storage calls with no need of fonts, a screen or a sound device.
 * Results come from the arguments, from constants or from the objects' public members, and several
 * calls raise a counter, so a test can check how often work was asked for. What a commit puts into
 * the box map is what a later load finds.
 */
#include "support/FakeDevices.h"

#include <cmath>
#include <fstream>

namespace vorlan::test {
namespace {

class FakeTexture : public Texture {
public:
    FakeTexture(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }

private:
    int width_;
    int height_;
};

}  // namespace

TextPicture BoxTexts::render(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) {
    ++renders;
    TextPicture picture;
    // Counts UTF-8 bytes: three ASCII letters at size 20 are 30 points wide, but a single two-byte
    // letter is already 20.
    picture.pointWidth = double(utf8.size()) * style.size / 2;
    picture.pointHeight = style.size;
    // Rounded up so that part of a pixel still gets a whole one: 7.5 points at one pixel per point
    // make 8.
    picture.width = static_cast<int>(std::ceil(picture.pointWidth * pixelsPerPoint));
    picture.height = static_cast<int>(std::ceil(picture.pointHeight * pixelsPerPoint));
    picture.rgba.assign(std::size_t(picture.width) * picture.height * 4, 255);
    return picture;
}

Point BoxTexts::measure(std::string_view utf8, const TextStyle& style, double) {
    ++measures;
    // Must stay the same formula as in `render`, or measured layouts would not match the rendered
    // boxes.
    return {double(utf8.size()) * style.size / 2, style.size};
}

TextureRef RecordingCanvas::loadImage(const std::filesystem::path&) {
    ++texturesMade;
    return std::make_shared<FakeTexture>(64, 64);
}

TextureRef RecordingCanvas::createTexture(int width, int height, std::span<const std::uint8_t>) {
    ++texturesMade;
    return std::make_shared<FakeTexture>(width, height);
}

bool RecordingCanvas::capture(const std::filesystem::path& png) {
    std::ofstream file(png);
    for (const DrawQuad& quad : frame) file << quad.corners[0].x << ' ' << quad.corners[0].y << '\n';
    return bool(file);
}

void RecordingCanvas::begin(Color) {
    // Quads are dropped here and not in `end`, so a test can still read a frame after it has
    // ended.
    frame.clear();
}

SoundRef QuietAudio::loadEffect(const std::filesystem::path&) {
    return std::make_shared<Sound>();
}

SoundRef QuietAudio::openStream(const std::filesystem::path&) {
    return std::make_shared<Sound>();
}

int QuietAudio::play(const SoundRef&, int channel, int) {
    ++plays;
    return channel == 0 ? 2 : channel;
}

std::optional<StoredBox> MemoryStorage::load(const std::string& name) {
    const auto found = boxes.find(name);
    if (found == boxes.end()) return std::nullopt;
    return found->second;
}

bool MemoryStorage::commit(const std::vector<BoxWrite>& writes) {
    for (const auto& write : writes) {
        if (write.content) {
            // Writes apply in order, so the last one for a name wins; one without content deletes
            // the box, and deleting an absent name does nothing.
            boxes[write.name] = {*write.content, write.isSynced};
        } else {
            boxes.erase(write.name);
        }
    }
    return true;
}

}  // namespace vorlan::test
