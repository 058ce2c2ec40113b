#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace vorlan {

/// What the crossings are run with.
struct CrossingOptions {
    /// How far apart the steps across each event's window stand; 0 for each event's own coarse steps.
    double stepMs = 0;
    /// Only the event of this name, if given.
    std::string event;
    /// Where each crossing's data folder and commands are kept while it runs, and the commands of a failed one stay.
    std::filesystem::path logDir;
};

/// The systematic search beside the monkey's random one: each timed event of a run (a stage's start, the special
/// move's cinematic, the assist picker closing, the countdown after a pause, a power-up's flight to its counter, a
/// freeze's start and end, the bonus wave opening and closing, the boss fight's start, win and loss, a planet's hit
/// overlay) is reached as a player reaches it, from a saved game that owns what it needs, with the test players
/// playing. Then at each step across a window around it the run is played again to that step, and the star takes
/// its fatal hit there with a continue owned, once accepted and once declined, or the game is suspended there; the
/// run's watch looks on until the run has gone on for a while or has ended. Each failure is written to `out` with
/// the commands that show it again, and the last line says how many crossings held. Returns the failures.
int runCrossings(const CrossingOptions& options, std::ostream& out);

/// The names of the timed events, in the order they are crossed.
std::vector<std::string> crossingEvents();

}  // namespace vorlan
