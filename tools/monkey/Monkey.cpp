/*
 * Plays the game with seeded random input, given as text commands, until the play time is spent or
 * a check fails. run() sets up the saved game, then loops over turn(), the run watch's check and,
 * less often, check() and reachMenu(); the first fault found ends the outing and is returned as
 * text. The commands, the watch's own included, pass through say(), which counts and logs them
 * before the game gets them. wait() adds to the played time that ends the loop. open() replaces
 * the game and its watch together, while the random generator, the played time and the first
 * menu's counts carry on.
 */
#include "Monkey.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vorlan {
namespace {

using Json = nlohmann::ordered_json;

constexpr double FRAME_MS = 1000.0 / 60;
/// Beyond these the game keeps something it should have let go.
constexpr std::int64_t MOST_NODES = 20000;
// Each of the four kinds is held to this limit by itself, not their sum; 4000 timers pass, 4001
// are a fault.
constexpr std::int64_t MOST_CLOCK_USERS = 4000;  ///< tweens, transitions, timers or listeners
/// What a menu may hold beyond the first one: the nebula's random pieces, and sheets loaded for the first time.
constexpr double MENU_NODES_SLACK = 1.5;
constexpr std::int64_t MENU_CLOCK_USERS_SLACK = 40;
constexpr std::int64_t MOST_TEXTURES = 200;
// Counted in turns of run(), not in frames or commands.
constexpr int CHECK_EVERY = 25;
/// A ranking server that is not there: the discard port of this machine, where nothing listens.
constexpr std::string_view REFUSING_SERVER = "http://127.0.0.1:9";

// Names that are short, accented, not Latin, with a space, with format and quote characters, a
// lone byte that is not valid UTF-8, and 19 digits long.
const char* const TYPED[] = {"Ada", "Zoë", "東京", "Ёж", "a b", "%s';--", "\xc3", "0123456789012345678"};
const char* const KEYS[] = {"back", "volumeUp", "volumeDown", "enter", "backspace"};

}  // namespace

Monkey::Monkey(const MonkeyOptions& options) : options_(options), random_(options.seed) {
    CLI::App cli;
    addDriveOptions(cli, drive_);
    // Each seed starts at its own clock: seed 3 gives 1800023757. The seed is widened before it is
    // multiplied, as a 32-bit product would wrap from seed 542363 on.
    std::vector<std::string> words{"--data-dir", options.dataDir.string(), "--clock",
                                   std::to_string(1800000000 + std::int64_t(options.seed) * 7919)};
    if (!rankingUrl().empty()) {
        words.push_back("--ranking-url");
        words.push_back(rankingUrl());
    }
    // CLI11 takes a vector of arguments last one first, so the words are turned round before
    // parsing.
    std::reverse(words.begin(), words.end());
    cli.parse(words);
    finishDriveOptions(drive_);
    open();
}

Monkey::~Monkey() = default;

// Ends the running game, if there is one, and starts another with the same options. References got
// from game() or watch() before this call dangle after it.
void Monkey::open() {
    if (game_) game_->finish();
    // The watch was built on the game, so it goes first.
    watch_.reset();
    game_.reset();
    // Must come before logs() is asked, whose last entry is then the file of the start that begins
    // here.
    ++starts_;
    if (!options_.log.empty()) {
        logFile_ = std::ofstream(logs().back());
        if (!logFile_) throw std::runtime_error("cannot write " + logs().back().string());
    }
    game_ = std::make_unique<HeadlessGame>(drive_);
    // The watch is given say() rather than the game's own command call, so what it sends is in the
    // log as well and a replay does not miss it.
    watch_ = std::make_unique<RunWatch>(*game_, [this](const std::string& line) { return say(line); });
}

std::vector<std::filesystem::path> Monkey::logs() const {
    std::vector<std::filesystem::path> files;
    for (int start = 1; start <= starts_ && !options_.log.empty(); ++start) {
        // Appended as text, since joining paths would make a subfolder: the log `out` gives
        // `out.1`, then `out.2`.
        files.push_back(options_.log.string() + "." + std::to_string(start));
    }
    return files;
}

std::string Monkey::replayFlags() const {
    std::string flags = fmt::format("--clock {}", std::int64_t(drive_.clock));
    if (!rankingUrl().empty()) flags += " --ranking-url " + rankingUrl();
    return flags;
}

// Depends on the options alone, so the constructor and replayFlags() come to the same answer. Seed
// 3 gets the refusing server, seed 4 an empty string, for which the flag is left out.
std::string Monkey::rankingUrl() const {
    if (!options_.rankingUrl.empty()) return options_.rankingUrl;
    // Every other outing has a network that fails: the ranking server refuses to answer.
    return options_.seed % 2 == 1 ? std::string(REFUSING_SERVER) : "";
}

std::size_t Monkey::commandCount() const {
    return commandCount_;
}

Json Monkey::say(const std::string& line) {
    ++commandCount_;
    // Written and flushed before the command runs, so a command that brings the process down is
    // already in the file.
    if (logFile_) logFile_ << line << std::endl;
    return game_->drive().command(line);
}

// Draws from the one generator of the outing; a draw added or removed anywhere changes all that
// the same seed does afterwards.
double Monkey::uniform(double from, double to) {
    return std::uniform_real_distribution(from, to)(random_);
}

bool Monkey::chance(double p) {
    return uniform(0, 1) < p;
}

void Monkey::wait(double ms) {
    // A part of a frame counts as a whole one: 20 ms is 1.2 frames, so 2 are counted, 33.3 ms. The
    // tiny subtraction keeps a rounding error in FRAME_MS * 60 / 1000 from turning one frame into
    // two.
    const auto frames = std::ceil(ms * 60 / 1000 - 1e-9);
    say(fmt::format("wait {}", ms));
    playedMs_ += frames * FRAME_MS;
}

void Monkey::tapSomething() {
    const Json reply = say("nodes");
    std::vector<const Json*> things;
    for (const Json& leaf : reply["nodes"]) {
        // What can be seen and is small enough to be aimed at: a button, a text, a stone.
        if (leaf["w"].get<double>() < 200 && leaf["h"].get<double>() < 200 && leaf["alpha"].get<double>() > 0.2) {
            // Points into `reply`, which has to stay alive and unchanged until the tap is aimed.
            things.push_back(&leaf);
        }
    }
    // A random place on the 480 by 320 screen, kept only if nothing fit to aim at was found.
    double x = uniform(0, 480);
    double y = uniform(0, 320);
    if (!things.empty()) {
        const Json& thing = *things[std::uniform_int_distribution<std::size_t>(0, things.size() - 1)(random_)];
        x = thing["x"].get<double>() + uniform(-4, 4);
        y = thing["y"].get<double>() + uniform(-4, 4);
    }
    say(fmt::format("down 1 {:.1f} {:.1f}", x, y));
    wait(FRAME_MS * std::uniform_int_distribution(1, 8)(random_));
    say(fmt::format("up 1 {:.1f} {:.1f}", x, y));
}

// True says only that the frame was found and tapped, not that the game answered. A leaf without a
// sheet or a frame number falls back to values that match no real request.
bool Monkey::tapFrame(const std::string& sheet, int frame) {
    const Json reply = say("nodes");
    for (const Json& leaf : reply["nodes"]) {
        if (leaf.value("sheet", "") == sheet && leaf.value("frame", -1) == frame) {
            say(fmt::format("down 1 {} {}", leaf["x"].get<double>(), leaf["y"].get<double>()));
            wait(FRAME_MS);
            // Lets go where it pressed, by the positions read before the wait, even if the piece
            // has moved since.
            say(fmt::format("up 1 {} {}", leaf["x"].get<double>(), leaf["y"].get<double>()));
            return true;
        }
    }
    return false;
}

void Monkey::swipe(int finger) {
    // May start up to 20 units outside the screen, and nothing holds the later moves inside it.
    double x = uniform(-20, 500);
    double y = uniform(-20, 340);
    say(fmt::format("down {} {:.1f} {:.1f}", finger, x, y));
    const int steps = std::uniform_int_distribution(1, 16)(random_);
    const double speed = uniform(2, 40);
    const double angle = uniform(0, 6.2832);
    for (int i = 0; i < steps; ++i) {
        x += std::cos(angle) * speed + uniform(-3, 3);
        y += std::sin(angle) * speed + uniform(-3, 3);
        // One frame passes before each move, so the moves do not all fall into the same frame.
        wait(FRAME_MS);
        say(fmt::format("move {} {:.1f} {:.1f}", finger, x, y));
    }
    say(fmt::format("up {} {:.1f} {:.1f}", finger, x, y));
}

void Monkey::twoFingers() {
    const double ax = uniform(0, 480), ay = uniform(0, 320);
    const double bx = uniform(0, 480), by = uniform(0, 320);
    say(fmt::format("down 1 {:.1f} {:.1f}", ax, ay));
    wait(FRAME_MS);
    say(fmt::format("down 2 {:.1f} {:.1f}", bx, by));
    for (int i = 1; i <= 6; ++i) {
        wait(FRAME_MS);
        say(fmt::format("move 1 {:.1f} {:.1f}", ax + i * 9, ay));
        say(fmt::format("move 2 {:.1f} {:.1f}", bx, by - i * 7));
    }
    // Fingers leave in either order.
    const bool isFirstFirst = chance(0.5);
    // Each finger is lifted where its last move left it: six moves of 9 make 54 to the right, six
    // of 7 make 42 upwards. These numbers change together with the loop above.
    say(fmt::format("up {} {:.1f} {:.1f}", isFirstFirst ? 1 : 2, isFirstFirst ? ax + 54 : bx,
                    isFirstFirst ? ay : by - 42));
    wait(FRAME_MS);
    say(fmt::format("up {} {:.1f} {:.1f}", isFirstFirst ? 2 : 1, isFirstFirst ? bx : ax + 54,
                    isFirstFirst ? by - 42 : ay));
}

void Monkey::awayAndBack() {
    say("suspend");
    // Away for a moment, for hours, or past midnight and on into the next days.
    const double awayMs = chance(0.5) ? uniform(100, 5000) : uniform(3600e3, 3 * 86400e3);
    // Sent directly rather than through wait(), so the time away does not use up the outing's play
    // time.
    say(fmt::format("wait {:.0f}", awayMs));
    if (chance(0.3)) say("memory");
    say("resume");
}

void Monkey::act() {
    // The bounds below add up, so a branch's share is the gap to the one before: swipes run from
    // 44 to 64, 20 in 100.
    const double pick = uniform(0, 100);
    if (pick < 34) {
        tapSomething();
    } else if (pick < 44) {
        // Pressed at one place and let go at another, with no move between.
        say(fmt::format("down 1 {:.1f} {:.1f}", uniform(0, 480), uniform(0, 320)));
        wait(FRAME_MS);
        say(fmt::format("up 1 {:.1f} {:.1f}", uniform(0, 480), uniform(0, 320)));
    } else if (pick < 64) {
        swipe(std::uniform_int_distribution(1, 3)(random_));
    } else if (pick < 69) {
        twoFingers();
    } else if (pick < 88) {
        wait(uniform(FRAME_MS, 3000));
    } else if (pick < 93) {
        say("key back");
    } else if (pick < 95) {
        say(fmt::format("key {}", KEYS[std::uniform_int_distribution<std::size_t>(0, std::size(KEYS) - 1)(random_)]));
    } else if (pick < 97) {
        say(fmt::format("type {}",
                        TYPED[std::uniform_int_distribution<std::size_t>(0, std::size(TYPED) - 1)(random_)]));
    } else if (pick < 99) {
        awayAndBack();
    } else {
        say("memory");
    }
    // Some actions, such as a key press, take no time themselves; this frame makes each turn
    // advance the played time, so that run() comes to its end.
    wait(FRAME_MS);
}

std::optional<std::string> Monkey::check() {
    const Json state = say("state");
    // Looked at only when the state reports the field.
    if (state.contains("obstacles") && state["obstacles"].get<std::int64_t>() < 0) {
        return fmt::format("the run counts {} live obstacles", state["obstacles"].get<std::int64_t>());
    }
    const Json cash = say("cash");
    if (cash["ok"] == true && cash["cash"].get<std::int64_t>() < 0) {
        return fmt::format("the coin balance is {}", cash["cash"].get<std::int64_t>());
    }
    const Json counts = say("counts");
    for (const char* name : {"tweens", "transitions", "timers", "listeners"}) {
        if (counts[name].get<std::int64_t>() > MOST_CLOCK_USERS) {
            return fmt::format("{} {} are alive", counts[name].get<std::int64_t>(), name);
        }
    }
    if (counts["nodes"].get<std::int64_t>() > MOST_NODES) {
        return fmt::format("{} display objects are alive", counts["nodes"].get<std::int64_t>());
    }
    if (counts["textures"].get<std::int64_t>() > MOST_TEXTURES) {
        return fmt::format("{} textures are loaded", counts["textures"].get<std::int64_t>());
    }
    return std::nullopt;
}

// Nothing returned means either that the menu was reached and its counts held, or that a lesson is
// on, which is left alone.
std::optional<std::string> Monkey::reachMenu() {
    const double startMs = playedMs_;
    while (playedMs_ - startMs < RunWatch::MENU_WITHIN_MS) {
        const Json state = say("state");
        if (state["exited"] == true) {
            open();
            continue;
        }
        // A lesson has no way back to the menu but its end; the name entry needs a name.
        if (state["status"] == 9) return std::nullopt;
        if (auto fault = watch_->check()) return fault;
        if (state["overlay"] == "Profile" && state["scene"] == "LoadingGameIn") {
            say("type Monkey");
            say("key enter");
        }
        if (RunWatch::isMenu(state)) {
            // The menu settles before it is counted: its pieces fly in.
            wait(3000);
            // Looked at again because the menu may have gone during the wait; then the search goes
            // on within the same time limit.
            if (!RunWatch::isMenu(say("state"))) continue;
            ++menuVisits_;
            const Json counts = say("counts");
            if (!firstMenuCounts_) {
                // The first settled menu is only recorded. It stays the measure after the game is
                // started again.
                firstMenuCounts_ = counts;
                return std::nullopt;
            }
            const Json& first = *firstMenuCounts_;
            for (const char* name : {"tweens", "transitions", "timers", "listeners"}) {
                // With 30 tweens at the first menu, 70 still pass and 71 are a fault.
                if (counts[name].get<std::int64_t>() > first[name].get<std::int64_t>() + MENU_CLOCK_USERS_SLACK) {
                    return fmt::format("the menu holds {} {}, the first one {}", counts[name].get<std::int64_t>(), name,
                                       first[name].get<std::int64_t>());
                }
            }
            if (counts["nodes"].get<double>() > first["nodes"].get<double>() * MENU_NODES_SLACK) {
                return fmt::format("the menu holds {} display objects, the first one {}",
                                   counts["nodes"].get<std::int64_t>(), first["nodes"].get<std::int64_t>());
            }
            return std::nullopt;
        }
        // The watch's waiting does not go through wait(), so the time it reports is added here;
        // the limit of this loop depends on it.
        playedMs_ += watch_->pressBack(state);
    }
    return fmt::format("the back key did not bring the menu back in {:.0f} minutes", RunWatch::MENU_WITHIN_MS / 60000);
}

void Monkey::prepare() {
    // Most outings are a returning player's, with coins to spend; every fourth is a new player's, from the name
    // entry through the lessons.
    if (options_.seed % 4 != 0) {
        wait(100);
        say("box profile userName \"Monkey\"");
        say("box profile nCurrentHowToPlayID 6");
        say(fmt::format("cash {}", std::uniform_int_distribution(0, 20000)(random_)));
        // The setup is thus a start of its own: its commands are in the first log, and play begins
        // in the second.
        open();
    }
}

std::optional<std::string> Monkey::turn() {
    act();
    return std::nullopt;
}

std::optional<std::string> Monkey::run() {
    prepare();
    int actions = 0;
    // Looked at only between turns, so the last turn may run past the limit.
    while (playedMs_ < options_.gameMinutes * 60000) {
        if (say("state")["exited"] == true) open();
        if (auto fault = turn()) return fault;
        if (auto fault = watch_->check()) return fault;
        if (++actions % CHECK_EVERY == 0) {
            if (auto fault = check()) return fault;
        }
        // An infinite interval is never exceeded, which turns these walks to the menu off.
        if (playedMs_ - lastMenuMs_ > options_.menuEveryMinutes * 60000) {
            if (auto fault = reachMenu()) return fault;
            if (auto fault = check()) return fault;
            // Taken after the walk, so the time spent getting back does not shorten the next
            // interval.
            lastMenuMs_ = playedMs_;
        }
    }
    // Covers the turns since the last regular check, up to 24 of them.
    return check();
}

}  // namespace vorlan
