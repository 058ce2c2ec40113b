#pragma once

#include "engine/display/Group.h"
#include "engine/time/Chain.h"
#include "engine/widgets/PushButton.h"

#include <functional>
#include <string>

namespace vorlan {

class Game;
class Sprite;

/// What a rock button shows and does.
struct RockButtonParams {
    Frame defaultFrame;
    std::string id;
    /// Runs 100 ms after the press, while the rocks still burst; it gets the icon that was pressed.
    std::function<void(PushButton&)> onRelease;
};

/// One pose of a rock button's breathing.
struct BreathPose {
    double scale = 1;
    double rotation = 0;
    Ms time = 3000ms;
};

/// Every button of the game: an icon resting on two ice rocks. It breathes while idle and bursts like a destroyed
/// block when pressed. A press on any rock button locks every other one for 300 ms. It lives as long as its
/// parent; its breathing stops with it.
class RockButton : public Group {
public:
    RockButton(Game& game, RockButtonParams params);

    /// False ignores presses: corner frames hold a control inactive until it has slid in.
    bool isActive = true;
    /// The icon; screens reach it to blink or turn it.
    PushButton& icon() const { return *icon_; }

    /// Breathes from the present pose to `tblTo`, then to `tblFrom`, and so on, each pose's scale taken of the
    /// button's own size.
    void breath();

    /// The size its screen gives it, 1 unless set. Breathing swings it between 97 % and all of this size, so a
    /// button is sized here and not by its scale, which the breath moves.
    double size() const { return size_; }
    void setSize(double size);

    /// Calls for the press: the icon blinks the interface's one way (`Util::blink`) for as long as it lives.
    void blink();

    BreathPose tblFrom;
    BreathPose tblTo;

private:
    void press(PushButton& icon);
    void recover();

    Game& game_;
    RockButtonParams params_;
    Sprite* rockA_;
    Sprite* rockB_;
    PushButton* icon_;
    int rockStill_;
    double size_ = 1;
    ChainHandle trtBreathCancel_;
};

}  // namespace vorlan

namespace vorlan {

/// The interface kit's rock buttons and their press lock, one for the whole game.
class Wgt {
public:
    explicit Wgt(Game& game) : game_(game) {}

    /// True for 300 ms after an accepted press of any rock button.
    bool isAnimating = false;

    /// A rock button in `parent`, breathing; place it by its centre.
    RockButton& newButton(Group& parent, RockButtonParams params);

private:
    Game& game_;
};

}  // namespace vorlan
