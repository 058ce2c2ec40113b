/*
 * Puts a Game on an engine with fake devices and a fake camera, so that gameplay can be tested one
 * frame at a time. GameField writes frame definitions into a temporary folder, hands that folder
 * and the built resources to the engine, and builds the game and then the camera on top. Calling
 * `run` or `frame` steps the engine. Calls on the camera land in its public lists, maps and
 * counters, which a test reads afterwards. The order in which GameField declares its members is
 * part of the setup.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/data/Boxes.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Calendar.h"
#include "engine/devices/Http.h"
#include "engine/devices/Resources.h"
#include "engine/devices/Storage.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "support/FakeDevices.h"
#include "support/Folders.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Obstacle.h"
#include "vorlan/persistence/StatRecord.h"

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorlan::test {

/// Writes a frame definition of `count` frames of 20 x 20 for a sheet, so that entities can be hit-tested.
inline void writeSheetDefinition(const TempDir& folder, const std::string& image, int count) {
    // Swaps the extension and keeps the folders: "images/gameplay/aniStar.png" gives
    // "images/gameplay/aniStar.json" inside the temporary folder.
    const auto file = folder / (image.substr(0, image.rfind('.')) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << R"({"sheetContentWidth": 20, "sheetContentHeight": 20, "frames": [)";
    // The comma goes before each frame but the first, so the list stays valid JSON for any count,
    // with 0 giving an empty one. The frames all name the same rectangle, since only their size
    // and number matter here.
    for (int i = 0; i < count; ++i) out << (i ? "," : "") << R"({"x": 0, "y": 0, "width": 20, "height": 20})";
    out << "]}";
}

/// The gameplay view as far as entities and the launcher need it: seven layers, a star that stands at a station,
/// and a record of what was asked of it.
class FakeCamera final : public Camera {
public:
    explicit FakeCamera(Game& game, Group& root) : game_(game) {
        // Filled from first to last, so layer 1 is the first group added to `root`.
        for (auto& layer : layers_) layer = &root.add<Group>();
    }

    Game& game() override { return game_; }
    // Layers are numbered from 1: layer 1 is index 0. Number 0 wraps to a huge index, so `at`
    // throws for it just as it does for a number past LAYERS.
    Group& layer(int number) override { return *layers_.at(std::size_t(number - 1)); }
    void add(DisplayObject& object, int number) override { layer(number).insert(object); }
    // The layer number is not needed, because the object takes itself out of whatever group holds
    // it.
    void rem(DisplayObject& object, int) override { object.removeSelf(); }

    void setStat(std::string_view name, std::int64_t value) override { stats[std::string(name)] = value; }
    // A stat that was never set starts at 0, so adding 3 to a new name leaves 3.
    void addStat(std::string_view name, std::int64_t delta) override { stats[std::string(name)] += delta; }
    RunStats& getStats() override { return runStats_; }
    void addStatProfile(std::string_view, std::int64_t) override {}
    // The same object as `getStats` returns, so a change made through one shows up in the other.
    RunStats& getStatsProfile() override { return runStats_; }

    Text& txtScore() override { return *scoreText_; }
    std::int64_t score() const override { return score_; }
    void addScore(std::int64_t delta) override { score_ += delta; }
    // Keeps the reported score for the test but leaves `score_` alone; that one moves through
    // `addScore`.
    void updateScore(const ScoreEvent& event) override { scores.push_back(event.currentScore); }
    void turnoffCombo() override {}
    void hide(bool isHidden) override { hidden.push_back(isHidden); }
    void blink(bool stay) override { blinks.push_back(stay); }

    void listeningTouchEvents(bool, bool, bool) override {}
    // This list and the two like it hold plain pointers without owning them, so an entry may be
    // followed only while its obstacle lives.
    void objectTouch(Obstacle& other) override { touched.push_back(&other); }
    void objectTap(Obstacle& other) override { tapped.push_back(&other); }
    void starCollision(Obstacle& element) override { collisions.push_back(&element); }
    void verifyAlert() override {}
    Vector2D getTarget() const override { return star; }
    int getTargetPos() const override { return station; }
    void addPowerup(double, double) override { ++powerups; }
    void powerupTouchOn(DisplayObject&, int) override {}
    bool doZandrel() override { return false; }
    void setActiveStar(bool) override {}
    void flame() override { ++flames; }

    bool isTutorial() const override { return false; }
    bool offersPowerups() const override { return true; }
    void reloadLesson() override { ++lessonReloads; }
    void start() override {}
    void showCurrentStage(int nebula, int stage, int position) override {
        stages.push_back({nebula, stage, position});
        // Set before the hook runs, so that code in `onStage` already gets the new station from
        // `getTargetPos`.
        station = position;
        if (onStage) onStage();
    }
    void showChallenge() override {}
    void showCurrentHowToPlay(int) override {}
    void updateNebula() override { ++nebulaUpdates; }
    void doGameOver(bool fromChallenge) override { gameOvers.push_back(fromChallenge); }
    void continueRun(bool ok) override { continues.push_back(ok); }
    void untouchable(double, double, double, double, double) override { ++untouchablesTouched; }
    void untouchableEnded() override { ++untouchableEnds; }
    bool destroy() override { return true; }

    /// The star's station and where it stands; -1 as station reports no star.
    int station = 5;
    Vector2D star{240, 160};
    std::map<std::string, std::int64_t> stats;
    std::vector<int> scores;
    std::vector<Obstacle*> touched;
    std::vector<Obstacle*> tapped;
    std::vector<Obstacle*> collisions;
    std::vector<std::array<int, 3>> stages;
    // Runs at the end of every `showCurrentStage`; may be left empty.
    std::function<void()> onStage;
    int powerups = 0;
    int untouchablesTouched = 0;
    /// What the run's overlays asked of the view, in order.
    std::vector<bool> hidden;
    std::vector<bool> blinks;
    std::vector<bool> continues;
    std::vector<bool> gameOvers;
    int flames = 0;
    int nebulaUpdates = 0;
    int untouchableEnds = 0;
    int lessonReloads = 0;

private:
    Game& game_;
    std::array<Group*, LAYERS> layers_{};
    RunStats runStats_;
    std::int64_t score_ = 0;
    Text* scoreText_ = nullptr;
};

/// A game on an engine stepped by hand, with the built resources, frame definitions for the gameplay sheets and
/// silent devices; `camera` is a view on the scene layer.
class GameField {
public:
    // Members are built in the order they are declared below, whatever this list says. `folder`
    // must come before `resources`, whose initializer writes into it, `storage` before `boxes`,
    // and the engine and devices before `game`. Destruction runs backwards, so the folder is
    // removed last, after everything that was set up on it.
    GameField()
        : resources({writeSheets(folder), shareDir()}),
          engine(resources, texts),
          boxes(storage),
          game(GameDevices{engine,
                           calendar,
                           audio,
                           http,
                           boxes,
                           outside,
                           Locale{"en", "US"},
                           {.sound = [this](SoundId sound) { sounds.push_back(sound); }}},
               GameSettings{}),
          camera(game, engine.sceneLayer().add<Group>()) {
        engine.resize(960, 640);
        // A fixed seed makes the game's random draws the same in every test run.
        game.random.seed(7);
    }

    void run(double ms) {
        // Whole frames are run until `ms` is covered: 50 gives three, 20 gives two, 0 gives none.
        // The small tolerance stops an extra frame when the summed steps end a hair below `ms`.
        for (double t = 0; t < ms - 1e-9; t += 1000.0 / 60) frame();
    }
    void frame() { engine.step(1000.0 / 60); }

    TempDir folder;
    Resources resources;
    BoxTexts texts;
    QuietAudio audio;
    SilentHttp http;
    MemoryStorage storage;
    ListedOutside outside;
    StillCalendar calendar;
    Engine engine;
    Boxes boxes;
    /// What the game played, once its effects are switched on.
    std::vector<SoundId> sounds;
    Game game;
    FakeCamera camera;

private:
    // Static, since it runs while `resources` is being initialized and most members do not exist
    // yet; it may use nothing but the folder passed in.
    static std::filesystem::path writeSheets(const TempDir& folder) {
        writeSheetDefinition(folder, "images/gameplay/aniObstacles.png", 145);
        writeSheetDefinition(folder, "images/gameplay/scnUtilGameplay.png", 101);
        writeSheetDefinition(folder, "images/gameplay/aniStar.png", 156);
        return folder.path();
    }
};

}  // namespace vorlan::test
