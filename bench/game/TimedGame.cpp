/*
 * Runs the real GameApp on devices made for measuring and times each frame in parts. frame() first
 * lets a test player act if a run is on, then steps the game by a fixed sixtieth of a second,
 * walks the display tree into a canvas that only counts, and at last draws the picture for real.
 * Between frames, press(), tap() and key() send input through the engine, while view(),
 * isPlaying() and the name methods tell the caller where the game stands.
 */
#include "TimedGame.h"

#include "engine/devices/Window.h"
#include "engine/display/Canvas.h"
#include "engine/widgets/PushButton.h"
#include "platform/text/MakeTextRasterizer.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/Star.h"
#include "vorlan/persistence/Persistence.h"

#include <epoxy/gl.h>
#include <CLI/App.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace vorlan {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// Takes the quads and throws them away, so that walking the tree can be timed without the driver; pictures still
/// go to the real canvas, which draws them next.
class DiscardingCanvas final : public Canvas {
public:
    explicit DiscardingCanvas(Canvas& real) : real_(real) {}
    int width() const override { return real_.width(); }
    int height() const override { return real_.height(); }
    TextureRef loadImage(const std::filesystem::path& file) override { return real_.loadImage(file); }
    TextureRef createTexture(int width, int height, std::span<const std::uint8_t> rgba) override {
        return real_.createTexture(width, height, rgba);
    }
    void begin(Color) override {}
    void draw(const DrawQuad& quad) override {
        // A fully transparent quad counts neither as a quad nor toward the filled area.
        if (quad.color.a <= 0) return;
        // The quad's area, by the share of its box that lies on the frame: enough to tell how often a pixel is
        // filled.
        const auto& c = quad.corners;
        double area = 0;
        // The shoelace sum: twice the area, with a sign that depends on which way round the
        // corners run. It needs them in order around the quad; a 16 x 16 square gives 512 or -512,
        // and so 256 below.
        for (std::size_t i = 0; i < 4; ++i) area += c[i].x * c[(i + 1) % 4].y - c[(i + 1) % 4].x * c[i].y;
        double left = c[0].x, right = c[0].x, top = c[0].y, bottom = c[0].y;
        for (const Point& corner : c) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
        const double box = (right - left) * (bottom - top);
        const double seen = std::max(0.0, std::min(right, double(width())) - std::max(left, 0.0)) *
                            std::max(0.0, std::min(bottom, double(height())) - std::max(top, 0.0));
        // A 100 x 100 upright quad with half of it off the left edge adds 10000 * 5000 / 10000 =
        // 5000 pixels. For a turned quad this is an estimate, as its area is taken to be spread
        // evenly over its box. A box without area is left out to avoid dividing by zero, yet still
        // counts as a quad.
        if (box > 0) filled += std::abs(area) / 2 * seen / box;
        ++quads;
    }
    void end() override {}
    bool capture(const std::filesystem::path&) override { return false; }
    std::optional<std::array<std::uint8_t, 4>> pixel(int, int) override { return std::nullopt; }
    int drawCalls() const override { return 0; }

    double filled = 0;
    int quads = 0;

private:
    Canvas& real_;
};

Settings benchSettings(const std::filesystem::path& dataDir) {
    CLI::App cli;
    Settings settings;
    addSettings(cli, settings, false);
    const std::string dir = dataDir.string();
    // CLI11 takes the words of a vector from the back, so the value stands before its option.
    std::vector<std::string> words{dir, "--data-dir"};
    cli.parse(words);
    settings.cacheDir = dataDir / "caches";
    finishSettings("960x640", settings);
    return settings;
}

// Searches depth first and returns the first view that is not removed. A removed view ends only
// its own branch, so the search goes on with its siblings and can find the view that replaced it.
ViewPort* findView(DisplayObject& object) {
    if (auto* view = dynamic_cast<ViewPort*>(&object)) return view->isRemoved() ? nullptr : view;
    if (auto* group = dynamic_cast<Group*>(&object)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) {
            if (ViewPort* view = findView(group->child(i))) return view;
        }
    }
    return nullptr;
}

// Looks at the object and at every parent up to the root, because a hidden or fully transparent
// group hides all that is in it.
bool isShown(const DisplayObject& object) {
    for (const DisplayObject* at = &object; at; at = at->parent()) {
        if (!at->isVisible || at->alpha <= 0) return false;
    }
    return true;
}

// A hidden group is skipped with everything in it. Children are tried from the last to the first,
// so if two in a group show the same id, the later one is found.
PushButton* findButton(DisplayObject& object, std::string_view id) {
    if (!object.isVisible || object.alpha <= 0) return nullptr;
    if (auto* button = dynamic_cast<PushButton*>(&object); button && button->id() == id) return button;
    if (auto* group = dynamic_cast<Group*>(&object)) {
        for (std::size_t i = group->numChildren(); i-- > 0;) {
            if (PushButton* button = findButton(group->child(i), id)) return button;
        }
    }
    return nullptr;
}

}  // namespace

TimedGame::TimedGame(Window& window, const std::filesystem::path& share, const std::filesystem::path& dataDir)
    : window_(window),
      resources_({share}),
      texts_(makeTextRasterizer()),
      http_(""),
      storage_(dataDir, [](const std::string& line) { std::cerr << "vorlan-bench: " << line << '\n'; }) {
    const Settings settings = benchSettings(dataDir);
    // The app is built after all the devices it is given. It is also declared after them in the
    // class, so it is destroyed before them.
    app_ = std::make_unique<GameApp>(
        AppDevices{
            window, *texts_, audio_, http_, storage_, outside_, calendar_, resources_, Locale::parse("en_US"), {}},
        settings);
    app_->start();
}

TimedGame::~TimedGame() {
    // The test player works on the app's engine and layers, so it goes before the app finishes.
    player_.reset();
    app_->finish();
}

ViewPort* TimedGame::view() {
    return findView(app_->engine().sceneLayer());
}

bool TimedGame::isPlaying() {
    const ViewPort* playing = view();
    return playing && !playing->isGameOver && app_->engine().scenes().overlay() == nullptr &&
           app_->game().controller.getStatus() == STATUS_GAMEPLAY;
}

std::string TimedGame::overlayName() const {
    const Scene* overlay = app_->engine().scenes().overlay();
    return overlay ? overlay->name() : "";
}

std::string TimedGame::sceneName() const {
    const Scene* current = app_->engine().scenes().current();
    return current ? current->name() : "";
}

// True means that a showing button was found and tapped at its centre, not that the button acted
// on it.
bool TimedGame::press(std::string_view id) {
    Engine& engine = app_->engine();
    PushButton* button = findButton(engine.stage(), id);
    if (!button || !isShown(*button)) return false;
    tap(button->stageBounds().centre());
    return true;
}

// Takes stage points, while the engine is given pixels. Both halves of the tap are delivered at
// once, with no frame between them.
void TimedGame::tap(Point at) {
    Engine& engine = app_->engine();
    const Point pixels = engine.stage().screenTransform().apply(at);
    engine.deliver(PointerInput{0, TouchPhase::BEGAN, pixels});
    engine.deliver(PointerInput{0, TouchPhase::ENDED, pixels});
}

void TimedGame::key(std::string_view name) {
    app_->engine().deliver(KeyInput{std::string(name), true});
    app_->engine().deliver(KeyInput{std::string(name), false});
}

FrameCost TimedGame::frame() {
    if (app_->hasExited()) throw std::runtime_error("the game was closed while it was measured");
    ViewPort* playing = isPlaying() ? view() : nullptr;
    // An overlay makes isPlaying() false, so opening one drops the player, and returning to the
    // same view creates a new one. Each player gets its own seed, 7920 for the first and 15839 for
    // the second, and the same ones come again in the next measurement.
    if (playing != playerView_) {
        if (player_) player_->lift();
        player_.reset();
        playerView_ = playing;
        if (playing) {
            player_ = std::make_unique<TestPlayer>(app_->engine(), playing->layer(5), playing->layer(6),
                                                   playing->hud().pauseButton(), skill_, ++runs_ * 7919 + 1);
        }
    }
    // A player exists only while playing is not null: the block above drops it as soon as the run
    // is left.
    if (player_) {
        const Vector2D star = playing->getTarget();
        player_->step({star.x, star.y}, app_->game().controller.getData().getStore(std::to_string(STORE_SHOT)).v > 0);
    }

    // Moved before the clock starts, so the step below already sees the new time and the move is
    // not timed.
    calendar_.advance(FRAME_MS);
    const auto start = Clock::now();
    app_->frame(FRAME_MS);
    const auto stepped = Clock::now();
    DiscardingCanvas discarding(window_.canvas());
    app_->engine().draw(discarding);
    const auto walked = Clock::now();
    app_->draw();
    // Waits until the driver has carried out every command; without it the time would end while
    // drawing was still queued.
    glFinish();
    const auto shown = Clock::now();
    // The counting walk is left out of the total, as the real draw does that work again. With 1 ms
    // for the step, 0.5 for the walk and 6 for the draw, total is 7 and ours is 1.5. On a 960 x
    // 640 canvas, 1843200 filled pixels give an overdraw of 3.
    return {msBetween(start, stepped) + msBetween(walked, shown), msBetween(start, walked),
            discarding.filled / (double(discarding.width()) * discarding.height()), discarding.quads};
}

}  // namespace vorlan
