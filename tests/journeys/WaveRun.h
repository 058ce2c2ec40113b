#pragma once

#include "Journey.h"

#include <functional>
#include <set>

namespace vorlan {
class ViewPort;
}

namespace vorlan::test {

/// Quick eyes and a quick, sure finger.
inline constexpr PlayerSkill STRONG{120, 3, 2};
/// A slower eye: with `FOR_BONUS`, the player whose run fills the combo meter.
inline constexpr PlayerSkill STEADY{250, 3, 2};

/// What a saved game owns.
struct Goods {
    int continues = 0;
    int specialMoves = 0;
    int assists = 0;  ///< of the doubled multiplier
    int halfDamage = 0;
    int planets = 0;
    /// Every upgrade at its top level.
    bool isUpgraded = false;
};
/// The saved game whose run, played by `STEADY` with half damage, fills the combo meter on its way.
inline constexpr Goods FOR_BONUS{.continues = 3, .halfDamage = 1, .isUpgraded = true};

/// The player comes back to a saved game past the lessons that owns `goods`, and sees the menu.
void comeBack(Journey& journey, const Goods& goods);
/// From the menu to the first frame of a run.
void startRun(Journey& journey);
ViewPort* playView(Journey& journey);
/// How many of store item `id` the saved game holds.
int owned(Journey& journey, int id);
/// From the menu of `FOR_BONUS` to the moment its run's bonus wave opens, trying again with another hand when a
/// run ends first.
void reachBonus(Journey& journey);

/// What a run played through by `playThrough` came to.
struct RunStory {
    /// The nebulas the run's view has been in.
    std::set<int> nebulas;
    int bossesBeaten = 0;
    int bossesLost = 0;
    int bonusWaves = 0;
    int continues = 0;
    /// The results came.
    bool isOver = false;
    double ms = 0;
};

/// How a special wave went.
struct WaveOutcome {
    bool isBeaten = false;  ///< the boss fell
    int hits = 0;           ///< of the bonus wave
    std::int64_t total = 0;
};

/// Plays the special wave on screen, the boss fight or the bonus wave, with the wave players through the drive's
/// finger commands, until the wave hands the run back or `maxMs` have passed.
WaveOutcome playWave(Journey& journey, const PlayerSkill& skill, double maxMs, std::uint32_t seed = 1,
                     const std::function<void()>& everyFrame = {});

/// Plays a whole run from its first frame with fingers only: the test player plays the run, the wave players the
/// special waves, the cinematic and the untouchable hit play out, an assist picker is passed with play, and each
/// continue offer is answered by `takeContinue`. It goes on until the results come, `stop` holds or `maxMs` of
/// play have passed.
RunStory playThrough(Journey& journey, const PlayerSkill& skill, double maxMs,
                     const std::function<bool(const RunStory&)>& takeContinue,
                     const std::function<bool(const RunStory&)>& stop = {}, std::uint32_t seed = 1);

}  // namespace vorlan::test
