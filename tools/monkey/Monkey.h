#pragma once

#include "HeadlessGame.h"
#include "RunWatch.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vorlan {

/// What a monkey is let loose with.
struct MonkeyOptions {
    std::uint32_t seed = 1;
    double gameMinutes = 10;  ///< of play, the time the game's frames run; suspended time aside
    std::filesystem::path dataDir;
    /// A ranking server to speak to; if empty, every other outing has one that refuses, the others the built-in.
    std::string rankingUrl;
    double menuEveryMinutes = 4;
    /// Where each command is written as it is given, `log.1` for the first start of the game, `log.2` after its
    /// first quit, and so on; so a crash leaves them behind too. Nothing is written if empty.
    std::filesystem::path log;
};

/// A seeded player with no sense who presses whatever the screen shows, and more: several fingers at once, swipes,
/// keys and typing, suspends with the clock jumping hours ahead, and memory warnings. It works the headless game
/// through its commands only and writes each one down, so that what it did can be replayed with the headless
/// program. As it goes it checks what must always hold: the coin balance and the live counts are never negative,
/// nothing piles up without end, the menu can always be reached again with the back key, and what `RunWatch` holds
/// of a run. It lives for one outing.
class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options);
    virtual ~Monkey();

    /// Plays until the game time is spent or something that must hold does not; the fault, or nothing.
    std::optional<std::string> run();

    /// The headless program's flags that replay `commands()`.
    std::string replayFlags() const;
    std::size_t commandCount() const;
    double playedMinutes() const { return playedMs_ / 60000; }
    int menuVisits() const { return menuVisits_; }
    int starts() const { return starts_; }
    /// The files the commands went to, one for each start of the game.
    std::vector<std::filesystem::path> logs() const;

protected:
    /// Sets the saved game up before the outing, and starts the game again on it.
    virtual void prepare();
    /// What the monkey does next; a fault it saw on the way, or nothing.
    virtual std::optional<std::string> turn();

    HeadlessGame& game() { return *game_; }
    RunWatch& watch() { return *watch_; }
    const MonkeyOptions& options() const { return options_; }
    std::mt19937& random() { return random_; }
    nlohmann::ordered_json say(const std::string& line);
    void open();
    void wait(double ms);
    void act();
    void tapSomething();
    /// Taps the first frame of `sheet` that is shown, if one is; whether one was.
    bool tapFrame(const std::string& sheet, int frame);
    void swipe(int finger);
    void twoFingers();
    void awayAndBack();
    std::optional<std::string> check();
    /// Presses back, and only back, until the menu shows; false if it never does.
    std::optional<std::string> reachMenu();
    std::string rankingUrl() const;
    double uniform(double from, double to);
    bool chance(double p);

private:
    MonkeyOptions options_;
    DriveOptions drive_;
    std::mt19937 random_;
    std::unique_ptr<HeadlessGame> game_;
    std::unique_ptr<RunWatch> watch_;
    std::ofstream logFile_;
    int starts_ = 0;
    std::size_t commandCount_ = 0;
    double playedMs_ = 0;
    double lastMenuMs_ = 0;
    int menuVisits_ = 0;
    /// The live counts at the first menu, against which the later ones are held.
    std::optional<nlohmann::ordered_json> firstMenuCounts_;
};

}  // namespace vorlan
