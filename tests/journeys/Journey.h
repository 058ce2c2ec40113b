#pragma once

#include "HeadlessGame.h"
#include "RunWatch.h"
#include "TestPlayer.h"
#include "engine/display/Frame.h"
#include "support/Folders.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorlan::test {

using Json = nlohmann::ordered_json;

/// One leaf of what the screen shows, as the drive's `nodes` lists it: its centre and size in points of the play
/// area, its alpha with its parents', and what it is.
struct Leaf {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double alpha = 1;
    std::string text;   ///< a text's content, else empty
    std::string sheet;  ///< a sprite's sheet, else empty
    int frame = -1;     ///< a sprite's frame in its sheet
};

/// How far a test player's run went when `play` gave the turn back.
struct PlayStop {
    double ms = 0;        ///< of play
    bool isOver = false;  ///< the results, or a menu, came
    bool isOverlay = false;
};

/// The whole game as a person meets it, worked only through the headless game's commands: it sees what the screen
/// shows and acts with fingers and keys. The data folder is its own and outlives restarts of the game, so one
/// journey can also be a player coming back. Any command the game refuses fails the test, saying which.
class Journey {
public:
    /// A new player on an empty data folder; `flags` are the headless game's (`--locale de_DE`, `--size 1280x720`).
    explicit Journey(const std::vector<std::string>& flags = {});
    ~Journey();

    /// One drive command; its reply.
    Json say(const std::string& line);
    void wait(double ms);
    Json state();
    std::string scene();
    /// The overlay's name, or empty.
    std::string overlay();
    int status();

    std::vector<Leaf> leaves();
    /// The topmost visible leaf showing exactly `text`, or with the sprite's frame.
    std::optional<Leaf> find(const std::string& text);
    std::optional<Leaf> findFrame(const std::string& sheet, int frame);
    /// The topmost visible leaf with the sprite's frame whose centre lies at least `margin` inside the play area,
    /// where a finger can reach it.
    std::optional<Leaf> findFrameInSight(const std::string& sheet, int frame, double margin);
    /// The game's own text for a language key, in the language it speaks now.
    std::string text(const std::string& key);

    /// A finger down and up at a point, one frame apart, then a short wait for what it starts.
    void tapAt(double x, double y, double thenMs = 300);
    /// Taps the topmost leaf showing `text` once it has come to rest; fails the test, listing what the screen shows,
    /// if there is none.
    void tap(const std::string& text, double thenMs = 300);
    void tapFrame(const std::string& sheet, int frame, double thenMs = 300);
    /// One finger from `from` to `to` in `steps` moves, a frame apart.
    void swipe(double fromX, double fromY, double toX, double toY, int steps = 8);
    /// One finger through each point in turn, `stepsEach` moves a frame apart from one to the next.
    void stroke(const std::vector<std::pair<double, double>>& through, int stepsEach = 4);

    /// Runs frames in steps of `stepMs` until `done` holds or `maxMs` has passed; whether it held.
    bool waitUntil(const std::function<bool()>& done, double maxMs, double stepMs = 100);
    bool waitForScene(const std::string& name, double maxMs = 10000);
    bool waitForOverlay(const std::string& name, double maxMs = 10000);

    /// A test player of `skill` plays the run on screen with its finger, through the drive, until `stop` holds,
    /// an overlay opens, the play view goes, or `maxMs` of play have passed.
    PlayStop play(const PlayerSkill& skill, double maxMs, const std::function<bool()>& stop = {},
                  std::uint32_t seed = 1);

    /// Closes the game and starts it again on the same data folder with the same flags, as a player coming back.
    void restart();

    /// What must hold of a run, watched on the game as it runs now.
    RunWatch& watch() { return *watch_; }
    /// Throws, with the commands that show it again, when something that must hold of a run does not.
    void expectHolds();
    /// Writes down the commands given so far, one file for each start of the game; the headless program's lines that
    /// replay them.
    std::string replay() const;

    HeadlessGame& game() { return *game_; }
    const std::filesystem::path& dataDir() const { return data_.path(); }
    /// What the screen shows, one leaf a line: for the message of a failed expectation.
    std::string describe();

    /// The same as the calls with a sheet's name and a number, for a frame named in the game's sheet tables.
    std::optional<Leaf> findFrame(const Frame& frame);
    void tapFrame(const Frame& frame, double thenMs = 300);

private:
    void open();
    /// What `look` finds once it stands still between two looks, or what it found last after a while.
    std::optional<Leaf> settled(const std::function<std::optional<Leaf>()>& look);

    TempDir data_;
    std::vector<std::string> flags_;
    std::unique_ptr<HeadlessGame> game_;
    std::unique_ptr<RunWatch> watch_;
    /// The commands of each start of the game.
    std::vector<std::vector<std::string>> logs_;
};

}  // namespace vorlan::test
