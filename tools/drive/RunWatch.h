#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace vorlan {

class HeadlessGame;

/// What must hold of a run at every moment, seen from outside after each stretch of frames:
/// - a status other than the menu, a run and a lesson stands only with its own overlay, allowing no more than that
///   overlay's own opening and closing;
/// - in a run the view and the pause button are shown;
/// - a run moves on: within the longest quiet its wave table allows, something is launched, a stage begins or the
///   run ends;
/// - nothing stays counted as live once its flight has ended;
/// - no special wave (the bonus wave or the boss fight) opens once the star has fallen, until a continue brings it
///   back.
/// Its probes, for callers that may change the game, tap the pause button and press the back key. It reads the game
/// through the drive's commands and the wave table, and its `check` changes nothing. One watches one start of a
/// game: a game started again needs a new watch.
class RunWatch {
public:
    /// Where the probes send the commands that change the game, so that the caller can write them down; the drive
    /// itself when none is given.
    using Say = std::function<nlohmann::ordered_json(const std::string&)>;

    /// How long the back key alone may take to bring the menu back: in a run it does nothing, so an unattended run
    /// has to end first.
    static constexpr double MENU_WITHIN_MS = 12 * 60000;
    /// The countdown after a pause, from the press on its play button to the run's own status again.
    static constexpr double COUNTDOWN_MS = 2400;

    /// Whether `state` shows the menu, with nothing over it.
    static bool isMenu(const nlohmann::ordered_json& state);

    explicit RunWatch(HeadlessGame& game, Say say = {});

    /// Looks at the game as it stands now; the fault in one line, or nothing. Made after each stretch of frames; a
    /// fault shorter than the allowance it is given may go unseen between two looks far apart.
    std::optional<std::string> check();
    /// In a run under no overlay: taps the pause button where nothing drawn over it would take the finger first,
    /// checks that the pause opens, and plays on with its play button through the countdown. Nothing is done, and
    /// nothing is wrong, at any other moment, nor while the button is covered all over.
    std::optional<std::string> probePause();
    /// Presses the back key, and only it (with the own buttons of the two screens that take none), until the menu
    /// shows; the fault if it does not within a few presses.
    std::optional<std::string> probeBackKey();
    /// One step of the way back to the menu from what `state` shows: the back key, or on the two screens that take
    /// none their own button, then a wait for the screen to answer. Every command goes through the caller's `say`,
    /// the looks for the buttons too. How long it waited, in milliseconds of frames.
    double pressBack(const nlohmann::ordered_json& state);

    /// The longest a run may stand still, in milliseconds of frames; the wave table is read when the first scene
    /// shows, after the game and its watch are made, so this is worked out from it at each asking.
    double longestQuietMs() const;

private:
    nlohmann::ordered_json look(const std::string& line);
    /// Tracks how long `isWrong` has held without a break; whether it has held longer than `allowanceMs`.
    bool heldTooLong(double& sinceMs, bool isWrong, double nowMs, double allowanceMs) const;
    std::optional<std::string> checkRun(const nlohmann::ordered_json& state, double nowMs);
    std::optional<std::string> checkFall(const nlohmann::ordered_json& state);
    /// Taps the first frame `frame` of `sheet` that shows; whether one did. The look for it is said when `isSaid`.
    bool tapFrame(const std::string& sheet, int frame, bool isSaid = false);
    void wait(double ms);

    HeadlessGame& game_;
    Say say_;

    double wrongOverlaySinceMs_ = -1;
    double hiddenViewSinceMs_ = -1;
    double noPauseSinceMs_ = -1;
    std::array<double, 4> staleCountSinceMs_{-1, -1, -1, -1};
    double quietMs_ = 0;
    double lastLookMs_ = -1;
    /// The last special wave's opening that was looked at.
    nlohmann::ordered_json lastWaveOpened_;
    nlohmann::ordered_json lastProgress_;
};

}  // namespace vorlan
