#pragma once

#include "engine/display/TextRasterizer.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"

#include <array>
#include <cstdint>
#include <string>

namespace vorlan {

class Game;
class Group;
class Text;

/// The player's four ranking positions (today, this week, all time, own country) shown one at a time: a title over
/// the position, turning to the next type every period with a short fade. A position that is still unknown or that
/// the server could not give shows the text it was given. The front menu and the results show one, each in its own
/// look. It lives as long as its group; `stop` ends its turning earlier.
class PositionTicker {
public:
    static constexpr int TYPES = 4;
    static constexpr Ms FADE = 250ms;

    /// How a screen sets the two lines: their styles, their heights in the group and the anchor both stand on.
    struct Look {
        TextStyle title;
        TextStyle value;
        double titleY = 0;
        double valueY = 0;
        double anchorY = 0.5;
        /// Either line is scaled down to this width; 0 leaves them at their size.
        double maxWidth = 0;
    };

    PositionTicker(Game& game, Group& parent, const Look& look);

    Group& group() const { return *group_; }
    Text& title() const { return *title_; }
    Text& value() const { return *value_; }
    /// The type on show, 1 to 4. It moves on as a turn begins, so a touch during the fade already opens the next.
    int type() const { return type_; }
    /// The four texts: positions written as `formatPosition` writes them, or a message. They show at the next turn,
    /// or at once through `showCurrent`.
    void setPositions(const std::array<std::string, TYPES>& positions) { positions_ = positions; }
    /// Sets the title and the value of the type on show.
    void showCurrent();
    /// Moves on to the next type, fading out and in.
    void rotate();
    /// Turns after `first`, then every `period`.
    void start(Ms first, Ms period);
    /// No further turn; a fade that runs is cut short.
    void stop();

    /// A position as the game writes it: thousands separated, followed by "º".
    static std::string formatPosition(std::int64_t position);

private:
    void fit();

    Game& game_;
    Group* group_;
    Text* title_;
    Text* value_;
    std::array<std::string, TYPES> positions_;
    double maxWidth_;
    int type_ = 1;
    TimerHandle timer_;
    ChainHandle fade_;
};

}  // namespace vorlan
