/*
 * Turns what a person does into text commands for a headless game and reads the screen back from
 * its JSON replies. Taps, strokes, waits and queries all end in say, which logs the line and
 * throws if the game refuses it. The game moves on through wait, so the helpers that look for
 * something alternate looks and waits. play is the exception in what it reads: it looks at the
 * engine and the run's view directly, yet still moves its finger through say. The logs, one list
 * for each start of the game, let replay write the same session to files.
 */
#include "Journey.h"

#include "engine/Engine.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/persistence/Persistence.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace vorlan::test {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;
constexpr double PLAY_WIDTH = 480;
constexpr double PLAY_HEIGHT = 320;
/// How long a tap waits for what it aims at to come to rest (buttons slide and bounce in), and how often it looks.
constexpr double SETTLE_MS = 3000;
constexpr double LOOK_EVERY_MS = 100;
// Three still looks in a row, 100 ms apart, so a tap comes at least 300 ms after the first look.
constexpr int STILL_LOOKS = 3;
/// How many frames a played run runs between two looks of the watch.
constexpr int WATCH_EVERY_FRAMES = 6;

}  // namespace

Journey::Journey(const std::vector<std::string>& flags) : flags_(flags) {
    open();
}

// Members go in reverse order of declaration: the watch before the game it refers to, and the data
// folder after both.
Journey::~Journey() = default;

void Journey::open() {
    // The watch holds on to the game, so it goes first; the old game is gone before a new one
    // opens the same folder.
    watch_.reset();
    game_.reset();
    CLI::App cli;
    DriveOptions options;
    addDriveOptions(cli, options);
    std::vector<std::string> words{"--data-dir", data_.path().string()};
    words.insert(words.end(), flags_.begin(), flags_.end());
    // CLI11 takes the words last first.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    cli.parse(reversed);
    finishDriveOptions(options);
    game_ = std::make_unique<HeadlessGame>(options);
    // The watch asks its questions through say too, so they land in the log and are replayed with
    // the rest.
    watch_ = std::make_unique<RunWatch>(*game_, [this](const std::string& line) { return say(line); });
    // say writes to logs_.back(), so this list must exist before the first command of the new
    // game.
    logs_.emplace_back();
}

void Journey::restart() {
    // The game is finished while it still exists, then open replaces it. References from game() or
    // watch(), and pointers into the old scenes, are dead afterwards.
    game_->finish();
    open();
}

Json Journey::say(const std::string& line) {
    // Logged before it runs, so a refused command is also in the replay. A reply without "ok"
    // counts as a refusal.
    logs_.back().push_back(line);
    Json reply = game_->drive().command(line);
    if (reply.value("ok", false) != true) {
        throw std::runtime_error(fmt::format("the game refused \"{}\": {}", line, reply.dump()));
    }
    return reply;
}

void Journey::wait(double ms) {
    say(fmt::format("wait {}", ms));
}

Json Journey::state() {
    return say("state");
}

std::string Journey::scene() {
    const Json reply = state();
    // With no scene the drive's value is not a string, and an empty name is given instead.
    return reply["scene"].is_string() ? reply["scene"].get<std::string>() : "";
}

std::string Journey::overlay() {
    const Json reply = state();
    return reply["overlay"].is_string() ? reply["overlay"].get<std::string>() : "";
}

int Journey::status() {
    return state()["status"].get<int>();
}

std::vector<Leaf> Journey::leaves() {
    std::vector<Leaf> found;
    const Json reply = say("nodes");
    for (const Json& node : reply["nodes"]) {
        Leaf leaf{node["x"], node["y"], node["w"], node["h"], node["alpha"]};
        if (node.contains("text")) leaf.text = node["text"];
        // A node with both a text and a field shows the field's content.
        if (node.contains("field")) leaf.text = node["field"];
        if (node.contains("sheet")) {
            leaf.sheet = node["sheet"];
            leaf.frame = node["frame"];
        }
        found.push_back(std::move(leaf));
    }
    return found;
}

std::optional<Leaf> Journey::find(const std::string& wanted) {
    const auto all = leaves();
    // Searched from the end, because the leaves drawn last lie on top.
    for (auto leaf = all.rbegin(); leaf != all.rend(); ++leaf) {
        if (leaf->text == wanted) return *leaf;
    }
    return std::nullopt;
}

std::optional<Leaf> Journey::findFrame(const std::string& sheet, int frame) {
    // An infinite negative margin makes the bounds test true for any position, so leaves outside
    // the play area are found as well.
    return findFrameInSight(sheet, frame, -std::numeric_limits<double>::infinity());
}

std::optional<Leaf> Journey::findFrameInSight(const std::string& sheet, int frame, double margin) {
    const auto all = leaves();
    for (auto leaf = all.rbegin(); leaf != all.rend(); ++leaf) {
        // Both ends are exclusive: a margin of 20 accepts x between 20 and 460 and y between 20
        // and 300.
        const bool isInSight =
            leaf->x > margin && leaf->x < PLAY_WIDTH - margin && leaf->y > margin && leaf->y < PLAY_HEIGHT - margin;
        if (leaf->sheet == sheet && leaf->frame == frame && isInSight) return *leaf;
    }
    return std::nullopt;
}

std::string Journey::text(const std::string& key) {
    return game_->app().game().i18n.getString(key);
}

void Journey::tapAt(double x, double y, double thenMs) {
    say(fmt::format("down 1 {} {}", x, y));
    // The finger stays down for one frame, so the game runs between press and release.
    wait(FRAME_MS);
    say(fmt::format("up 1 {} {}", x, y));
    if (thenMs > 0) wait(thenMs);
}

// Looks again every 100 ms and compares each look with the one before. A leaf at x 100, 100.1,
// 100.2 and 100.3 has rested three times and is returned after 300 ms; a jump of 0.25 or more
// starts the count again. A leaf not there yet is waited for in the same way. After 3 s the last
// look is returned, still moving or empty.
std::optional<Leaf> Journey::settled(const std::function<std::optional<Leaf>()>& look) {
    std::optional<Leaf> before = look();
    int stillLooks = 0;
    for (double waited = 0; waited < SETTLE_MS; waited += LOOK_EVERY_MS) {
        wait(LOOK_EVERY_MS);
        std::optional<Leaf> now = look();
        const bool isStill =
            before && now && std::abs(now->x - before->x) < 0.25 && std::abs(now->y - before->y) < 0.25;
        stillLooks = isStill ? stillLooks + 1 : 0;
        before = std::move(now);
        if (stillLooks == STILL_LOOKS) break;
    }
    return before;
}

void Journey::tap(const std::string& wanted, double thenMs) {
    const auto leaf = settled([&] { return find(wanted); });
    if (!leaf) throw std::runtime_error(fmt::format("no \"{}\" on screen; it shows:\n{}", wanted, describe()));
    tapAt(leaf->x, leaf->y, thenMs);
}

void Journey::tapFrame(const std::string& sheet, int frame, double thenMs) {
    const auto leaf = settled([&] { return findFrame(sheet, frame); });
    if (!leaf) {
        throw std::runtime_error(fmt::format("no frame {} of {} on screen; it shows:\n{}", frame, sheet, describe()));
    }
    tapAt(leaf->x, leaf->y, thenMs);
}

void Journey::swipe(double fromX, double fromY, double toX, double toY, int steps) {
    stroke({{fromX, fromY}, {toX, toY}}, steps);
}

// A single point gives a press and release without moves, and an empty list does nothing.
void Journey::stroke(const std::vector<std::pair<double, double>>& through, int stepsEach) {
    if (through.empty()) return;
    say(fmt::format("down 1 {} {}", through.front().first, through.front().second));
    for (std::size_t leg = 1; leg < through.size(); ++leg) {
        const auto [fromX, fromY] = through[leg - 1];
        const auto [toX, toY] = through[leg];
        for (int i = 1; i <= stepsEach; ++i) {
            wait(FRAME_MS);
            // t reaches 1 on the last step, so each point is hit exactly: from 0 to 100 in 4 steps
            // the finger goes to 25, 50, 75 and 100.
            const double t = double(i) / stepsEach;
            say(fmt::format("move 1 {} {}", fromX + (toX - fromX) * t, fromY + (toY - fromY) * t));
        }
    }
    wait(FRAME_MS);
    say(fmt::format("up 1 {} {}", through.back().first, through.back().second));
}

bool Journey::waitUntil(const std::function<bool()>& done, double maxMs, double stepMs) {
    // done is asked before the first wait, so a condition that already holds costs no game time.
    // With 2000 and 100 it is asked at 0, 100, up to 2000, and once more after the last wait.
    // stepMs must be above 0 for the loop to end.
    for (double waited = 0; waited <= maxMs; waited += stepMs) {
        if (done()) return true;
        wait(stepMs);
    }
    return done();
}

bool Journey::waitForScene(const std::string& name, double maxMs) {
    return waitUntil([&] { return scene() == name; }, maxMs);
}

bool Journey::waitForOverlay(const std::string& name, double maxMs) {
    return waitUntil([&] { return overlay() == name; }, maxMs);
}

PlayStop Journey::play(const PlayerSkill& skill, double maxMs, const std::function<bool()>& stop, std::uint32_t seed) {
    Engine& engine = game_->app().engine();
    Game& game = game_->app().game();
    ViewPort* view = findPlayView(engine.sceneLayer());
    if (!view) throw std::runtime_error("play: there is no run on screen; it shows:\n" + describe());
    TestPlayer player(engine, view->layer(5), view->layer(6), view->hud().pauseButton(), skill, seed);
    player.setFinger([this](int phase, Point at) {
        // Phases 2 and 3 both lift the finger, and the clamp keeps any other value inside the
        // table.
        static constexpr const char* VERBS[] = {"down", "move", "up", "up"};
        say(fmt::format("{} 1 {} {}", VERBS[std::clamp(phase, 0, 3)], at.x, at.y));
    });
    PlayStop result;
    const double startMs = engine.now();
    for (int frame = 0;; ++frame) {
        // Looked at on frame 0 and then every sixth frame, about every 100 ms of play; a broken
        // rule leaves play by an exception.
        if (frame % WATCH_EVERY_FRAMES == 0) expectHolds();
        result.ms = engine.now() - startMs;
        // Compared by address before the view is used below, since a view that has left the screen
        // may no longer exist.
        if (findPlayView(engine.sceneLayer()) != view) {
            result.isOver = true;
            break;
        }
        if (engine.scenes().overlay()) {
            result.isOverlay = true;
            break;
        }
        // Ending here leaves both flags false, which tells the caller that time ran out or stop
        // held.
        if (result.ms >= maxMs || (stop && stop())) break;
        if (view->isGameOver) {
            // The run is over; the results come by themselves, without a finger.
            player.lift();
            wait(FRAME_MS);
            continue;
        }
        const Vector2D star = view->getTarget();
        // The shot count is read afresh each frame, as it can change during the run.
        player.step({star.x, star.y}, game.controller.getData().getStore(std::to_string(STORE_SHOT)).v > 0);
        wait(FRAME_MS);
    }
    // No finger may stay down for the commands that follow, but the player works on the view's
    // layers and is only used while that view is still there.
    if (findPlayView(engine.sceneLayer()) == view) player.lift();
    return result;
}

void Journey::expectHolds() {
    if (auto fault = watch_->check()) throw std::runtime_error(*fault + replay());
}

std::string Journey::replay() const {
    std::string lines = "\nTo see it again, on an empty folder, feed the headless game each file in turn:\n";
    std::string flags;
    for (const std::string& flag : flags_) flags += " " + flag;
    // One file for each start, numbered from 1, because a restart ends one program and begins
    // another on the same folder. Calling this again overwrites the files.
    for (std::size_t start = 0; start < logs_.size(); ++start) {
        const auto file = std::filesystem::temp_directory_path() /
                          fmt::format("{}.{}.commands", data_.path().filename().string(), start + 1);
        std::ofstream out(file);
        for (const std::string& line : logs_[start]) out << line << '\n';
        lines += fmt::format("  vorlan-drive --data-dir FOLDER{} < {}\n", flags, file.string());
    }
    return lines;
}

std::string Journey::describe() {
    std::string lines;
    for (const Leaf& leaf : leaves()) {
        // Leaves with neither text nor sheet would say nothing in a failure message.
        if (leaf.text.empty() && leaf.sheet.empty()) continue;
        lines += fmt::format("  ({:.0f}, {:.0f}) {}\n", leaf.x, leaf.y,
                             leaf.text.empty() ? fmt::format("{} #{}", leaf.sheet, leaf.frame) : '"' + leaf.text + '"');
    }
    return lines;
}

namespace {

/// A sheet as the drive names it: its image's base name.
std::string sheetName(const Frame& frame) {
    // An image "a/scnButtons.png" gives "scnButtons", the form in which leaves carry their sheet.
    return std::filesystem::path(frame.sheet->image).stem().string();
}

}  // namespace

std::optional<Leaf> Journey::findFrame(const Frame& frame) {
    return findFrame(sheetName(frame), frame.number);
}

void Journey::tapFrame(const Frame& frame, double thenMs) {
    tapFrame(sheetName(frame), frame.number, thenMs);
}

}  // namespace vorlan::test
