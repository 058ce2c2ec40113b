#pragma once

#include "Journey.h"

#include <functional>
#include <set>

namespace vorlan::test {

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

/// Plays the special wave on screen, the boss fight or the bonus wave, with the wave players through the drive's
/// finger commands, until the wave hands the run back or `maxMs` have passed. Whether the wave's boss was beaten.
bool playWave(Journey& journey, const PlayerSkill& skill, double maxMs, std::uint32_t seed = 1);

/// Plays a whole run from its first frame with fingers only: the test player plays the run, the wave players the
/// special waves, the cinematic and the untouchable hit play out, an assist picker is passed with play, and each
/// continue offer is answered by `takeContinue`. It goes on until the results come, `stop` holds or `maxMs` of
/// play have passed.
RunStory playThrough(Journey& journey, const PlayerSkill& skill, double maxMs,
                     const std::function<bool(const RunStory&)>& takeContinue,
                     const std::function<bool(const RunStory&)>& stop = {}, std::uint32_t seed = 1);

}  // namespace vorlan::test
