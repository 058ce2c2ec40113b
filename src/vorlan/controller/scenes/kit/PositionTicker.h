#pragma once

#include "engine/time/Timers.h"
#include "engine/time/Tween.h"

#include <array>
#include <cstdint>
#include <string>

namespace vorlan {

class Game;
class Group;
class Text;

/// The player's four ranking positions (today, this week, all time, own country) shown one at a time: a title over
/// the position, turning to the next type every period with a short fade. A position that is still unknown or that
/// the server could not give shows the text it was given. The menu and the results show one. It lives as long as its
/// group.
class PositionTicker {
public:
    static constexpr int TYPES = 4;
    static constexpr Ms FADE = 250ms;

    PositionTicker(Game& game, Group& parent, double titleSize, double valueSize);

    Group& group() const { return *group_; }
    /// The type shown now, 1 to 4.
    int type() const { return type_; }
    /// The four texts: positions written as `formatPosition` writes them, or a message.
    void setPositions(const std::array<std::string, TYPES>& positions) { positions_ = positions; }
    /// Shows the next type, fading out and in.
    void rotate();
    /// Rotates now after `first`, then every `period`.
    void start(Ms first, Ms period);

    /// A position as the game writes it: thousands separated, followed by "º".
    static std::string formatPosition(std::int64_t position);

private:
    void show();

    Game& game_;
    Group* group_;
    Text* title_;
    Text* value_;
    std::array<std::string, TYPES> positions_;
    int type_ = 1;
    TimerHandle timer_;
};

}  // namespace vorlan
