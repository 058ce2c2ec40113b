#pragma once

#include "cipher/Cipher.h"
#include "engine/Engine.h"
#include "engine/data/Boxes.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Calendar.h"
#include "engine/devices/Http.h"
#include "engine/devices/Resources.h"
#include "engine/devices/Storage.h"
#include "engine/display/Shapes.h"
#include "engine/scenes/Scene.h"
#include "sheets/Catalogue.h"
#include "sheets/infoNebulaGround.h"
#include "support/FakeDevices.h"
#include "support/Folders.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Obstacle.h"
#include "vorlan/business/OverlayHost.h"
#include "vorlan/business/RunDirector.h"
#include "vorlan/controller/cameras/ComboMeter.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/LowHealthAlert.h"
#include "vorlan/controller/cameras/Shake.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/entities/EntitySpawner.h"
#include "vorlan/entities/Nebula.h"
#include "vorlan/entities/PowerupKind.h"
#include "vorlan/entities/PowerupStash.h"
#include "vorlan/entities/Star.h"
#include "vorlan/persistence/Persistence.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorlan::test {

/// An overlay that shows nothing, for every status the view opens.
class BlankOverlay final : public Scene {
public:
    void create(const std::any& given) override { params = given; }
    std::any params;
};

/// The play scene as the view sees it: it counts what it is asked.
struct HostLog final : OverlayHost {
    int gameOvers = 0;
    int reloads = 0;
    void overlayBegan(bool) override {}
    void overlayEnded(bool) override {}
    void doCountDown() override {}
    void gameOver() override { ++gameOvers; }
    void reloadLesson() override { ++reloads; }
};

/// A launcher that only notes what it is told; on `start` it waits 100 ms of game time for its first wavelet and
/// notes the multiplier the view has then.
struct DirectorLog final : RunDirector {
    Game* game = nullptr;
    int starts = 0;
    int lessons = 0;
    int holds = 0;
    bool isActiveLaunch = false;
    int jumpPos = 2;
    std::optional<int> multiplierAtFirstWavelet;
    Ref<Rect> timer;
    void start(Camera& camera) override {
        ++starts;
        if (timer)
            game->trt.to(*timer.get(), {.time = 100ms, .onComplete = [this, &camera](DisplayObject&) {
                                            multiplierAtFirstWavelet = camera.numMultiplier;
                                        }});
    }
    void startHowToPlay(Camera&) override { ++lessons; }
    void setActiveLaunch(bool isActive) override { isActiveLaunch = isActive; }
    void doZandrel() override { ++holds; }
    int chooseJumpPos() override { return jumpPos; }
};

/// Something that flies at the star, as plain as a test needs: a square that takes touches and taps the way the
/// stones do and is destroyed by any hit, scoring its points.
class TestObstacle final : public Rect, public Obstacle {
public:
    TestObstacle(Camera& camera, int points) : Rect(20, 20), camera(camera), points(points) {
        onTouch([this](const TouchEvent& event) {
            if (isTouchable && event.phase != TouchPhase::ENDED) this->camera.objectTouch(*this);
            return false;
        });
        onTap([this](const TapEvent&) {
            this->camera.objectTap(*this);
            return false;
        });
    }
    DisplayObject& body() override { return *this; }
    void hit(double strength) override {
        strengths.push_back(strength);
        camera.updateScore({points, x, y});
        removeSelf();
    }
    int getCurrentScore() const override { return points; }
    void blackHole() override {
        if (swallowed) ++*swallowed;
        removeSelf();
    }
    void stopMove() override { ++stops; }
    void destroy() override { removeSelf(); }
    double getDamage() const override { return damage; }
    int getSize() const override { return size; }

    Camera& camera;
    int points;
    double damage = -25;
    int size = 1;
    std::vector<double> strengths;
    /// Counts its fall into a black hole where the test can still read it after the obstacle is gone.
    int* swallowed = nullptr;
    int stops = 0;
};

inline std::filesystem::path writeResources(const TempDir& folder) {
    namespace fs = std::filesystem;
    const auto write = [&folder](std::string_view path, const std::string& content) {
        const fs::path file = folder / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << content;
    };
    for (const SheetInfo* info : TBL_SHEETS) {
        std::string frames;
        for (int i = 0; i < info->sheet.frameCount; ++i) {
            frames += std::string(i ? "," : "") + R"({"x": 0, "y": 0, "width": 32, "height": 32})";
        }
        std::string image(info->sheet.image);
        write(image.substr(0, image.size() - 4) + ".json",
              R"({"sheetContentWidth": 32, "sheetContentHeight": 32, "frames": [)" + frames + "]}");
        write(image, "not drawn");
    }
    for (const Sheet& ground : infoNebulaGround::SHEETS) write(ground.image, "not drawn");
    for (const auto name : TBL_SOUND_NAMES) write("audio/" + std::string(name) + ".caf", "not heard");
    return folder.path();
}

/// A game on a 960 x 640 screen with silent devices and fresh saved data, stepped by hand, and a gameplay view in
/// its scene layer at status 1. The lesson in the profile decides between a run and a tutorial view.
class ViewField {
public:
    /// With `isLaunched` the game's own director launches the run's obstacles, made by the game's own spawner.
    /// `screen` is the window's size in pixels.
    explicit ViewField(int lesson = 6, const std::function<void(Persistence&)>& prepare = {}, bool isLaunched = false,
                       std::pair<int, int> screen = {960, 640})
        : resources({writeResources(folder), shareDir()}),
          engine(resources, texts),
          boxes(storage),
          game(GameDevices{engine, calendar, audio, http, boxes, outside, Locale{"en", "US"},
                           JukeboxObserver{[this](SoundId id) { sounds.push_back(id); }, {}}},
               GameSettings{"", std::string(DEFAULT_SCORE_PASS), std::string(DEFAULT_CASH_PASS)}) {
        engine.resize(screen.first, screen.second);
        game.i18n.reloadLanguage("en");
        game.jukebox.activateSounds(true);
        for (const auto& name : TBL_STATUS_SCENES) {
            if (!name.empty()) engine.scenes().add(std::string(name), [] { return std::make_unique<BlankOverlay>(); });
        }
        game.controller.init();
        Persistence& data = game.controller.getData();
        data.clear();
        data.setProfile("nCurrentHowToPlayID", lesson);
        if (prepare) prepare(data);
        game.controller.status = lesson <= 5 ? STATUS_HOW_TO_PLAY : STATUS_GAMEPLAY;
        director.game = &game;
        director.timer = engine.sceneLayer().add<Rect>(1, 1);
        if (isLaunched) game.controller.setSpawner(&spawner);
        view = &ViewPort::make(game, engine.sceneLayer(), &host,
                               isLaunched ? static_cast<RunDirector*>(&game.controller) : &director);
    }

    void frame() { engine.step(1000.0 / 60); }
    void run(double ms) {
        for (double t = 0; t < ms - 1e-9; t += 1000.0 / 60) frame();
    }
    void touch(int id, TouchPhase phase, Point at) { engine.deliver(PointerInput{id, phase, {at.x * 2, at.y * 2}}); }
    void tap(Point at) {
        touch(0, TouchPhase::BEGAN, at);
        touch(0, TouchPhase::ENDED, at);
    }
    TestObstacle& addObstacle(Point at, int points = 10) {
        auto& obstacle = view->layer(5).add<TestObstacle>(*view, points);
        obstacle.x = at.x;
        obstacle.y = at.y;
        return obstacle;
    }
    /// A statistic that a mission tracks, so that the view counts into it.
    StatRecord& track(const std::string& name) {
        auto& record = view->getStats()[name];
        if (!record) record = std::make_shared<StatRecord>();
        return *record;
    }
    StoreItem& store(int id) { return game.controller.getData().getStore(std::to_string(id)); }
    std::string overlay() {
        const Scene* scene = engine.scenes().overlay();
        return scene ? scene->name() : "";
    }
    /// The parameters the overlay on screen was opened with.
    template <class Params>
    const Params& overlayParams() {
        return std::any_cast<const Params&>(static_cast<BlankOverlay&>(*engine.scenes().overlay()).params);
    }
    int heard(SoundId id) const { return int(std::count(sounds.begin(), sounds.end(), id)); }

    TempDir folder;
    Resources resources;
    BoxTexts texts;
    RecordingCanvas canvas;
    Engine engine;
    MemoryStorage storage;
    Boxes boxes;
    StillCalendar calendar;
    QuietAudio audio;
    SilentHttp http;
    ListedOutside outside;
    std::vector<SoundId> sounds;
    Game game;
    HostLog host;
    DirectorLog director;
    EntitySpawner spawner;
    ViewPort* view = nullptr;
};

}  // namespace vorlan::test
