#pragma once

#include "engine/time/Timers.h"

#include <map>
#include <string>

namespace vorlan {

class Game;
struct KeyEvent;
enum class SystemInput : std::uint8_t;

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
    /// Hides the status bar; nothing to hide on a desktop.
    void hideStatusbar() {}

private:
    void stepKey(const std::string& name, double amount);

    Game& game_;
    bool isBackDown_ = false;
    std::map<std::string, TimerHandle, std::less<>> repeats_;
};

}  // namespace vorlan
