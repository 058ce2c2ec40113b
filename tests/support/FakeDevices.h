#pragma once

#include "engine/devices/Audio.h"
#include "engine/devices/Calendar.h"
#include "engine/devices/Http.h"
#include "engine/devices/Outside.h"
#include "engine/devices/Storage.h"
#include "engine/display/Canvas.h"
#include "engine/display/TextRasterizer.h"

#include <map>
#include <set>
#include <vector>

namespace vorlan::test {

/// Sets every character as a box half as wide as the type is high, so that tests can lay out text without fonts.
class BoxTexts : public TextRasterizer {
public:
    TextPicture render(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) override;
    Point measure(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) override;
    int renders = 0;
    int measures = 0;
};

/// A canvas that keeps the quads of the last frame instead of drawing them.
class RecordingCanvas : public Canvas {
public:
    int width() const override { return 960; }
    int height() const override { return 640; }
    TextureRef loadImage(const std::filesystem::path& file) override;
    TextureRef createTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void begin(Color background) override;
    void draw(const DrawQuad& quad) override { frame.push_back(quad); }
    void end() override {}
    /// Writes a stand-in of the frame: the quads it holds, a line each.
    bool capture(const std::filesystem::path& png) override;
    std::optional<std::array<std::uint8_t, 4>> pixel(int, int) override { return std::nullopt; }
    int drawCalls() const override { return static_cast<int>(frame.size()); }

    std::vector<DrawQuad> frame;
    int texturesMade = 0;
};

/// A sound device that remembers what it was asked to play.
class QuietAudio : public AudioDevice {
public:
    SoundRef loadEffect(const std::filesystem::path&) override;
    SoundRef openStream(const std::filesystem::path&) override;
    int play(const SoundRef&, int channel, int) override;
    void stop(int) override {}
    bool isPlaying(int) const override { return false; }
    void setPitch(int, double) override {}
    double volume() const override { return volume_; }
    void setVolume(double volume) override { volume_ = volume; }
    void pause(bool) override {}
    void update() override {}

    int plays = 0;

private:
    double volume_ = 0.5;
};

/// A network that never answers.
class SilentHttp : public Http {
public:
    void post(HttpRequest request, Listener) override { posted.push_back(std::move(request)); }
    void poll() override {}
    void waitForAnswers() override {}
    std::vector<HttpRequest> posted;
};

/// Saved boxes kept in memory.
class MemoryStorage : public Storage {
public:
    std::optional<StoredBox> load(const std::string& name) override;
    bool commit(const std::vector<BoxWrite>& writes) override;
    bool flush() override { return true; }
    void keepDamaged(const std::string&) override {}
    std::map<std::string, StoredBox> boxes;
};

/// Lists what the game hands outside.
class ListedOutside : public Outside {
public:
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return url.starts_with("http://") || url.starts_with("https://");
    }
    void share(const std::filesystem::path& picture, const std::string&) override { opened.push_back(picture); }
    void rate(const std::string& storeUrl) override { opened.push_back("rate " + storeUrl); }
    bool canShare(const std::string& service) override { return !unshared.contains(service); }
    void announceInstall() override { ++installs; }
    std::vector<std::string> opened;
    /// The services whose share popup this machine cannot show.
    std::set<std::string> unshared;
    int installs = 0;
};

/// A calendar that stands where the test puts it.
class StillCalendar : public Calendar {
public:
    std::int64_t now() const override { return seconds; }
    std::int64_t seconds = 1800000000;
};

}  // namespace vorlan::test
