#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"

#include <array>

namespace vorlan {

class ViewPort;

/// Chains of quick destructions and the combos they make: a chain of six or more raises the combo level with a
/// badge and its points, lifts the multiplier, and fills a segment of the combo bar, which drains a segment every
/// three seconds; the fourth level opens the bonus wave. Wall time, apart from the wait before the bonus wave.
/// Lives as long as its view.
class ComboMeter {
public:
    static constexpr int MAX_LEVEL = 4;
    static constexpr Ms CHAIN_GAP = 200ms;
    static constexpr Ms DRAIN_TIME = 3000ms;

    /// The strength of a combo that a chain of this many destructions makes: 0 for none, else 1 to 5.
    static int strength(int hitChain);

    ComboMeter(ViewPort& view, Group& hud, Group& popups);

    /// A destruction: it joins the chain if it came within 200 ms of the one before.
    void count();
    int level() const { return comboLevel_; }
    int hitChain() const { return hitChain_; }
    double fillHeight() const { return fill_->height(); }
    double segmentHeight() const { return segment_; }
    Group& bar() const { return *bar_; }
    const Sprite& levelBadge() const { return *badge_; }
    /// The bonus wave waits 250 ms of game time after the fourth level; a stage start cancels it.
    bool isBonusPending() const { return bonusWait_.isRunning(); }
    /// The star has fallen: a bonus wave still to come does not open, not even after a continue.
    void dropBonus();

private:
    void endChain();
    void raiseCombo(int n);
    void updateComboBar();
    void drainCombo();
    /// After the fourth level: the badge back at "0" and the bar away.
    void emptyBar();
    void hideBar();

    ViewPort& view_;
    int hitChain_ = 0;
    int comboLevel_ = 0;
    double segment_;
    double restX_;
    Group* bar_;
    Rect* fill_;
    Sprite* badge_;
    struct Popup {
        Sprite* badge = nullptr;
        Text* points = nullptr;
        ChainHandle badgeMove;
        ChainHandle pointsMove;
    };
    std::array<Popup, MAX_LEVEL> popups_{};
    TimerHandle chainTimer_;
    ChainHandle slide_;
    ChainHandle drain_;
    ChainHandle bonusWait_;
};

}  // namespace vorlan
