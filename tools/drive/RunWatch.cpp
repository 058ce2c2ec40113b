#include "RunWatch.h"

#include "HeadlessGame.h"
#include "engine/display/Geometry.h"
#include "engine/display/Stage.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/cameras/Freeze.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace vorlan {
namespace {

using Json = nlohmann::ordered_json;

constexpr double FRAME_MS = 1000.0 / 60;
/// The wave table counts its gaps and times in tenths of a second.
constexpr double TABLE_UNIT_MS = 100;
/// What the wave table does not tell of the wait for an empty screen: a power-up that the last stone drops drifts
/// for 6.6 s and holds its count a second more, a ship leaves after its hover, the gate looks every 200 ms, and the
/// stage intro moves the star for 0.8 s.
constexpr double UNTABLED_WAIT_MS = 10000;
/// An overlay's own opening and closing: its status comes at its show and goes at its hide.
constexpr double OVERLAY_CHANGE_MS = 1000;
/// The HUD fades in at a run's start, and the view comes back as an overlay closes.
constexpr double SHOWN_WITHIN_MS = 1500;
constexpr double SHOWN_ALPHA = 0.5;
/// A power-up leaves its count a frame after its flight; a stone, a ship or a planet with its destroy.
constexpr double COUNT_LEFT_WITHIN_MS = 1000;
constexpr double PAUSE_OPENS_WITHIN_MS = 1000;
constexpr double RUN_BACK_WITHIN_MS = 4000;
constexpr double LOOK_EVERY_MS = 100;
constexpr double BACK_EVERY_MS = 1500;
constexpr std::array<const char*, 4> KINDS{"particles", "spaceships", "untouchables", "powerups"};

std::string sheetName(const Frame& frame) {
    return std::filesystem::path(frame.sheet->image).stem().string();
}

std::string overlayOf(const Json& state) {
    return state["overlay"].is_string() ? state["overlay"].get<std::string>() : "";
}

/// A run under no overlay, with a star in play.
bool isPlaying(const Json& state) {
    return state["scene"] == "GamePlay" && state["status"] == STATUS_GAMEPLAY && state["overlay"].is_null() &&
           state.contains("over") && state["over"] == false;
}

/// Where a run may have gone on its own once it plays again: into a special wave, or to its end.
bool hasMovedOn(const Json& state) {
    const std::string overlay = overlayOf(state);
    return (state["status"] == STATUS_CHALLENGE && overlay == scene::CHALLENGE) ||
           (state["status"] == STATUS_BONUS && overlay == scene::BONUS) ||
           (state["status"] == STATUS_CONTINUE && overlay == scene::CONTINUE) ||
           (state["status"] == STATUS_RESULTS && overlay == scene::GAME_PLAY_RESULTS);
}

/// When the run seen in `state` moved on since `before`: a special wave tells the frame it opened on, which may lie
/// well before the look; anything else is known from the look alone.
double movedOnMs(const Json& state, const Json& before) {
    const Json opened = state.value("waveOpened", Json());
    if (opened.is_object() && opened["overlay"] == state["overlay"] && opened["ms"] >= before["ms"]) {
        return opened["ms"].get<double>();
    }
    return state["ms"].get<double>();
}

bool isPauseShown(const Json& state) {
    return state["pause"].is_object() && state["pause"]["alpha"].get<double>() >= SHOWN_ALPHA;
}

/// Where on the pause button a finger reaches the button itself: its centre, else a point halfway to a corner or an
/// edge, the first that no leaf drawn over the button covers. Whatever the play draws over it takes a touch there
/// first: a planet crossing the corner is hit, a power-up is collected. None when the button is covered all over.
std::optional<Point> uncoveredPointOfPause(const Json& nodes) {
    const Json& leaves = nodes["nodes"];
    const auto isPause = [](const Json& leaf) {
        return leaf.value("sheet", "") == sheetName(infoButtons::PAUSE) &&
               leaf.value("frame", -1) == infoButtons::PAUSE.number;
    };
    const auto button = std::find_if(leaves.begin(), leaves.end(), isPause);
    if (button == leaves.end()) return std::nullopt;
    const auto covers = [](const Json& leaf, Point at) {
        // What lies over the whole screen (the freeze's tint, the alert's vignette, the black of a flight between
        // nebulas) takes no touch; what flies over the button does.
        if (leaf["w"].get<double>() >= Stage::CONTENT_WIDTH && leaf["h"].get<double>() >= Stage::CONTENT_HEIGHT) {
            return false;
        }
        return std::abs(at.x - leaf["x"].get<double>()) <= leaf["w"].get<double>() / 2 &&
               std::abs(at.y - leaf["y"].get<double>()) <= leaf["h"].get<double>() / 2;
    };
    const Point centre{(*button)["x"].get<double>(), (*button)["y"].get<double>()};
    const double dx = (*button)["w"].get<double>() / 4;
    const double dy = (*button)["h"].get<double>() / 4;
    for (const double sx : {0.0, -1.0, 1.0}) {
        for (const double sy : {0.0, -1.0, 1.0}) {
            const Point at{centre.x + sx * dx, centre.y + sy * dy};
            if (std::none_of(std::next(button), leaves.end(), [&](const Json& leaf) { return covers(leaf, at); })) {
                return at;
            }
        }
    }
    return std::nullopt;
}

/// The longest quiet of a run on `waves`: its largest gap, and the wait for an empty screen after the longest
/// flight, at the slowest speed that game time runs in a run.
double longestQuiet(const WaveTable& waves) {
    double gapMs = 0;
    double flightMs = 0;
    for (int number = 1; number <= waves.setCount(); ++number) {
        for (const Wavelet& wavelet : waves.set(number)) {
            for (const WaveletRow& row : wavelet) {
                gapMs = std::max(gapMs, row.gap.max * TABLE_UNIT_MS);
                flightMs = std::max(flightMs, row.time.max * TABLE_UNIT_MS);
            }
        }
    }
    return (gapMs + flightMs + UNTABLED_WAIT_MS) / Freeze::TIME_SCALE;
}

}  // namespace

RunWatch::RunWatch(HeadlessGame& game, Say say)
    : game_(game),
      say_(say ? std::move(say) : Say([&game](const std::string& line) { return game.drive().command(line); })) {}

bool RunWatch::isMenu(const Json& state) {
    return state["scene"] == "GamePlay" && state["status"] == STATUS_MENU && state["overlay"].is_null();
}

double RunWatch::longestQuietMs() const {
    return longestQuiet(game_.app().game().controller.waves());
}

Json RunWatch::look(const std::string& line) {
    return game_.drive().command(line);
}

void RunWatch::wait(double ms) {
    say_(fmt::format("wait {}", ms));
}

bool RunWatch::heldTooLong(double& sinceMs, bool isWrong, double nowMs, double allowanceMs) const {
    if (!isWrong) {
        sinceMs = -1;
        return false;
    }
    if (sinceMs < 0) sinceMs = nowMs;
    return nowMs - sinceMs > allowanceMs;
}

std::optional<std::string> RunWatch::check() {
    const Json state = look("state");
    const double nowMs = state["ms"].get<double>();
    std::optional<std::string> fault;
    if (state["scene"] != "GamePlay" || state["exited"] == true) {
        wrongOverlaySinceMs_ = -1;
    } else {
        const int status = state["status"].get<int>();
        const std::string overlay = overlayOf(state);
        bool isWrong = false;
        if (status != STATUS_MENU && status != STATUS_GAMEPLAY && status != STATUS_HOW_TO_PLAY) {
            // The special waves open their own pause panel over themselves.
            const bool isWavePause = status == STATUS_PAUSE && (overlay == scene::CHALLENGE || overlay == scene::BONUS);
            isWrong = overlay != TBL_STATUS_SCENES[std::size_t(status)] && !isWavePause;
        }
        if (heldTooLong(wrongOverlaySinceMs_, isWrong, nowMs, OVERLAY_CHANGE_MS)) {
            fault = fmt::format("status {} has stood for {:.1f} s {}", status, (nowMs - wrongOverlaySinceMs_) / 1000,
                                overlay.empty() ? "with no overlay" : "under the overlay " + overlay);
        }
    }
    if (!fault) fault = checkFall(state);
    if (!fault) fault = checkRun(state, nowMs);
    lastLookMs_ = nowMs;
    return fault;
}

std::optional<std::string> RunWatch::checkFall(const Json& state) {
    // The drive notes each special wave on the frame it comes, however short its stay between two looks.
    const Json opened = state.value("waveOpened", Json());
    if (!opened.is_object() || opened == lastWaveOpened_) return std::nullopt;
    lastWaveOpened_ = opened;
    if (opened["over"] != true) return std::nullopt;
    return fmt::format(
        "{} opened at {:.1f} s with the star fallen, before any continue",
        opened["overlay"] == scene::CHALLENGE ? "the boss fight (status 4)" : "the bonus wave (status 5)",
        opened["ms"].get<double>() / 1000);
}

std::optional<std::string> RunWatch::checkRun(const Json& state, double nowMs) {
    const double sinceLastMs = lastLookMs_ >= 0 ? std::max(0.0, nowMs - lastLookMs_) : 0;
    if (!isPlaying(state)) {
        hiddenViewSinceMs_ = noPauseSinceMs_ = -1;
        staleCountSinceMs_.fill(-1);
        // A run that has ended, or has not begun, owes no progress.
        const int status = state["status"].get<int>();
        if (!state.contains("over") || status == STATUS_MENU || status == STATUS_RESULTS) {
            quietMs_ = 0;
            lastProgress_ = nullptr;
        }
        return std::nullopt;
    }
    if (heldTooLong(hiddenViewSinceMs_, state["shown"] == false, nowMs, SHOWN_WITHIN_MS)) {
        return fmt::format("in a run the view has been hidden for {:.1f} s", (nowMs - hiddenViewSinceMs_) / 1000);
    }
    if (heldTooLong(noPauseSinceMs_, !isPauseShown(state), nowMs, SHOWN_WITHIN_MS)) {
        return fmt::format("in a run the pause button has been hidden for {:.1f} s", (nowMs - noPauseSinceMs_) / 1000);
    }
    for (std::size_t kind = 0; kind < KINDS.size(); ++kind) {
        const int live = state["live"][KINDS[kind]].get<int>();
        const int flying = state["flying"][KINDS[kind]].get<int>();
        if (heldTooLong(staleCountSinceMs_[kind], live > flying, nowMs, COUNT_LEFT_WITHIN_MS)) {
            return fmt::format("{} {} have been counted live for {:.1f} s, but only {} of them are in flight", live,
                               KINDS[kind], (nowMs - staleCountSinceMs_[kind]) / 1000, flying);
        }
    }
    const Json progress{state["launched"], state["nebula"], state["stage"]};
    if (progress != lastProgress_) {
        lastProgress_ = progress;
        quietMs_ = 0;
    } else {
        quietMs_ += sinceLastMs;
    }
    const double allowedMs = longestQuietMs();
    if (quietMs_ > allowedMs) {
        return fmt::format(
            "the run has stood still for {:.1f} s, longer than its wave table allows ({:.1f} s): nothing launched "
            "since the {}th, no stage begun, {} counted live",
            quietMs_ / 1000, allowedMs / 1000, state["launched"].get<int>(), state["obstacles"].get<int>());
    }
    return std::nullopt;
}

bool RunWatch::tapFrame(const std::string& sheet, int frame, bool isSaid) {
    const Json reply = isSaid ? say_("nodes") : look("nodes");
    for (const Json& leaf : reply["nodes"]) {
        if (leaf.value("sheet", "") == sheet && leaf.value("frame", -1) == frame) {
            say_(fmt::format("down 1 {} {}", leaf["x"].get<double>(), leaf["y"].get<double>()));
            wait(FRAME_MS);
            say_(fmt::format("up 1 {} {}", leaf["x"].get<double>(), leaf["y"].get<double>()));
            return true;
        }
    }
    return false;
}

std::optional<std::string> RunWatch::probePause() {
    const Json before = look("state");
    if (!isPlaying(before) || !isPauseShown(before)) return std::nullopt;
    const std::optional<Point> at = uncoveredPointOfPause(look("nodes"));
    if (!at) return std::nullopt;
    const double x = at->x;
    const double y = at->y;
    say_(fmt::format("down 1 {} {}", x, y));
    wait(FRAME_MS);
    say_(fmt::format("up 1 {} {}", x, y));
    Json state;
    for (double waited = 0;; waited += LOOK_EVERY_MS) {
        state = look("state");
        if (state["status"] == STATUS_PAUSE && overlayOf(state) == scene::GAME_PLAY_PAUSE) break;
        if (waited >= PAUSE_OPENS_WITHIN_MS) {
            return fmt::format("a tap on the pause button at ({}, {}) did not open the pause: status {}, overlay {}", x,
                               y, state["status"].dump(), state["overlay"].dump());
        }
        wait(LOOK_EVERY_MS);
    }
    const std::string buttons = sheetName(infoButtons::PLAY);
    double pressedMs = -1;
    for (double waited = 0;; waited += LOOK_EVERY_MS) {
        state = look("state");
        if (state["status"] == STATUS_GAMEPLAY && state["overlay"].is_null()) break;
        // The run plays again as the countdown ends, and may move on before the next look; not before that end.
        if (hasMovedOn(state)) {
            if (pressedMs >= 0 && movedOnMs(state, before) >= pressedMs + COUNTDOWN_MS) break;
            return fmt::format("the run went on under the pause, before its countdown could end: status {}, overlay {}",
                               state["status"].dump(), state["overlay"].dump());
        }
        if (waited >= RUN_BACK_WITHIN_MS) {
            return fmt::format("the pause's play button did not bring the run back: status {}, overlay {}",
                               state["status"].dump(), state["overlay"].dump());
        }
        // The panel slides in; its button is pressed once it shows and then hides, and the countdown plays.
        if (state["status"] == STATUS_PAUSE && tapFrame(buttons, infoButtons::PLAY.number)) {
            pressedMs = state["ms"].get<double>() + FRAME_MS;
        }
        wait(LOOK_EVERY_MS);
    }
    return std::nullopt;
}

std::optional<std::string> RunWatch::probeBackKey() {
    for (double waited = 0; waited < MENU_WITHIN_MS;) {
        const Json state = look("state");
        // A lesson has no way back to the menu but its end; a game that has quit is at its end.
        if (state["exited"] == true || state["status"] == STATUS_HOW_TO_PLAY || isMenu(state)) return std::nullopt;
        if (auto fault = check()) return fault;
        waited += pressBack(state);
    }
    return fmt::format("the back key did not bring the menu back in {:.0f} minutes", MENU_WITHIN_MS / 60000);
}

double RunWatch::pressBack(const Json& state) {
    const std::string buttons = sheetName(infoButtons::PLAY);
    double waitedMs = BACK_EVERY_MS;
    if (state["overlay"] == scene::QUIT) {
        // The quit question takes no back key while it is up; its "no" gives the menu back.
        if (tapFrame(buttons, infoButtons::NO.number, true)) waitedMs += FRAME_MS;
    } else if (state["overlay"] == scene::GAME_PLAY_RESULTS) {
        // The results have no way back but their three ways out; the store's leads on to the menu. When it is
        // gone, an advert covers the screen, and a tap closes it.
        if (!tapFrame(buttons, infoButtons::YES.number, true)) {
            say_("down 1 240 160");
            wait(FRAME_MS);
            say_("up 1 240 160");
        }
        waitedMs += FRAME_MS;
    } else {
        say_("key back");
    }
    wait(BACK_EVERY_MS);
    return waitedMs;
}

}  // namespace vorlan
