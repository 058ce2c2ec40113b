#include "support/FakeDevices.h"

#include <cmath>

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
    picture.pointWidth = double(utf8.size()) * style.size / 2;
    picture.pointHeight = style.size;
    picture.width = static_cast<int>(std::ceil(picture.pointWidth * pixelsPerPoint));
    picture.height = static_cast<int>(std::ceil(picture.pointHeight * pixelsPerPoint));
    picture.rgba.assign(std::size_t(picture.width) * picture.height * 4, 255);
    return picture;
}

TextureRef RecordingCanvas::loadImage(const std::filesystem::path&) {
    ++texturesMade;
    return std::make_shared<FakeTexture>(64, 64);
}

TextureRef RecordingCanvas::createTexture(int width, int height, std::span<const std::uint8_t>) {
    ++texturesMade;
    return std::make_shared<FakeTexture>(width, height);
}

void RecordingCanvas::begin(Color) {
    frame.clear();
}

}  // namespace vorlan::test
