#pragma once

#include "engine/display/Group.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"

#include <cstdint>

#include <map>
#include <string>

namespace vorlan {

class Game;
class RockButton;
struct KeyEvent;
enum class SystemInput : std::uint8_t;

/// The group in which a corner control slides into its corner, and from which the screen slides it out again.
class CornerSlot : public Group {
public:
    double xFrom = 0;
    double yFrom = 0;
    ChainHandle trtCancel;
};

/// Writes a whole number with "," between thousands: 5,000 and -1,500.
std::string formatNumber(std::int64_t number);

/// The listeners that stay for the whole life of the application: the hardware keys (volume and back) and the
/// system's suspend and resume. Made once with the game, never removed.
class Util {
public:
    explicit Util(Game& game);

    /// The volume keys' first step on "down" and the step of each repeat while held.
    static constexpr double FIRST_STEP = 0.1;
    static constexpr double REPEAT_STEP = 0.05;
    static constexpr Ms REPEAT_PERIOD = 30ms;

    /// Handles a key; false for the volume keys, so that the system changes its own volume too.
    bool onKey(const KeyEvent& event);
    void onSystem(SystemInput event);
    /// A suspend during play: the moment is noted and the run's pause overlay opens.
    void pauseRun();
    /// Hides the status bar; nothing to hide on a desktop.
    void hideStatusbar() {}

    /// Slides up to four corner controls in from outside the screen, `delay` after now; each is inactive until it
    /// has arrived. The top-left control is the model: the others are turned so that they reach into the screen.
    void generateFrame(Group& parent, RockButton* topLeft, RockButton* topRight, RockButton* bottomRight,
                       RockButton* bottomLeft, Ms delay = 0ms);
    /// Slides every corner slot of `parent` but `except` back out in 300 ms.
    void slideFramesOut(Group& parent, const DisplayObject* except = nullptr);
    /// The one blink of the interface: `object` fades out and back in, a whole cycle every 2000 ms of wall time,
    /// for as long as it lives. It never jumps back, so it is gone only for an instant of each cycle.
    void blink(DisplayObject& object);

private:
    void stepKey(const std::string& name, double amount);
    /// True while the scene trampoline stands between two screens.
    bool isPassingThrough() const;

    Game& game_;
    bool isBackDown_ = false;
    std::map<std::string, TimerHandle, std::less<>> repeats_;
};

}  // namespace vorlan
