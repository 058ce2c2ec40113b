#pragma once

#include "Monkey.h"
#include "TestPlayer.h"

#include <string>

namespace vorlan {

class Scene;
class ViewPort;

/// How deep an outing went.
struct OutingDepth {
    int bonusWaves = 0;
    int bosses = 0;     ///< boss fights begun
    int continues = 0;  ///< continues taken
    int specialMoves = 0;
};

/// A monkey that plays the runs as a good player does and cuts in where a player would least be expected to. The
/// test players play stretches of each run, the boss fights and the bonus waves on screen, through the headless
/// game's finger commands, and now and then let go when most is at stake; between the stretches, at random, the star is
/// tapped or tapped twice, the pause button pressed, the game suspended, the back key pressed, or fingers are held
/// still while the star takes its hits. Its saved game owns continues, charges, shields, planet shields, upgraded
/// power-ups and assists, so that the runs reach the bosses, the bonus waves and the continue offers. The menus, the
/// results and every screen it does not play are left to the plain monkey's hand. Every command it gives is written
/// down as the plain monkey's are, so that what it did replays with the headless program. It lives for one outing.
class SkilledMonkey final : public Monkey {
public:
    explicit SkilledMonkey(const MonkeyOptions& options);

    const OutingDepth& depth() const { return depth_; }

protected:
    void prepare() override;
    std::optional<std::string> turn() override;

private:
    /// Gives the saved game continues, charges, planet shields, shots and assists, and with `isUpgrading` its
    /// power-ups at high levels; then starts the game again on it.
    void stock(bool isUpgrading);
    /// A stretch of the run on screen, played by the test player until it ends, an overlay opens or the stretch
    /// is over; then, at random, a cut-in.
    std::optional<std::string> playRun(ViewPort& view);
    /// A stretch of the boss fight or the bonus wave, likewise.
    std::optional<std::string> playWave(Scene& wave);
    /// One of the things a player does that the test players never do, at the moment it happens to be.
    std::optional<std::string> cutIn(bool isInRun);
    void tapAt(double x, double y);
    /// Fingers put down and left there, while the run goes on around them.
    void holdStill();
    /// Whether the overlay on screen, if any, has just come; counts the special waves and moves it sees begin.
    void observe();
    void finger(int phase, Point at);
    std::uint32_t nextSeed();
    /// The checks after every stretch.
    std::optional<std::string> afterStretch();

    PlayerSkill skill_;
    OutingDepth depth_;
    std::string lastOverlay_;
};

}  // namespace vorlan
