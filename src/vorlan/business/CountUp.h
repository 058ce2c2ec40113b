#pragma once

#include "engine/core/Lifetime.h"
#include "engine/display/DisplayObject.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorlan {

class Game;
class Group;
class Sprite;
class Text;

/// How a screen's coins fly: the store's are the model; the results overlay's legs and sparkles are quicker.
struct CoinFlightStyle {
    Ms leg = 500ms;
    double sparklePeak = 0.63;
    Ms sparkleRise = 200ms;
};

/// A screen's rolling numbers and its coin flight. `countTo` rolls the number shown in a text to a new value, frame
/// by frame; the coins fly out of the coin box in the top-right corner while coins are spent and into it while they
/// are earned. Both run in wall time, so overlays do not pause them. Counts count frames, as the game was tuned to:
/// on a 60-frame screen a count takes half its nominal time.
///
/// A screen that shows a coin box makes one when it builds its view and keeps it as long as that view; every count,
/// leg and sparkle ends with the view.
class CountUp {
public:
    /// Frames of a count per millisecond of its nominal duration.
    static constexpr double STEPS_PER_MS = 0.03;
    static constexpr int COINS = 4;

    CountUp(Game& game, Group& view, CoinFlightStyle style = {});
    CountUp(const CountUp&) = delete;
    CountUp& operator=(const CountUp&) = delete;

    /// Rolls the number that `text` shows to `target` over `duration`; a count already running on it stops first.
    void countTo(Text& text, double target, Ms duration, std::function<void()> onComplete = {});
    /// Stops the count on `text` where it is, without its callback.
    void stopCount(Text& text);
    bool isCounting(const Text& text) const;

    /// +1: the coins fly out of the box (spending); -1: into it (earning); nothing: they fade where they are.
    void coinFlight(std::optional<int> direction = std::nullopt);
    /// The group of coins, which the screen places behind its coin box.
    Group& coins() const { return *coins_; }

private:
    struct Count {
        Ref<Text> text;
        double value = 0;
        double increment = 0;
        double target = 0;
        int steps = 0;
        int made = 0;
        std::function<void()> onComplete;
        bool isStopped = false;
    };
    struct Leg {
        Point from;
        double fromAlpha = 1;
        Point to;
        double toAlpha = 0;
    };

    void stepCounts();
    void startLeg(int coin);
    void sparkle(int coin);

    Game& game_;
    CoinFlightStyle style_;
    Ref<Group> view_;
    std::vector<std::shared_ptr<Count>> counts_;
    Group* coins_;
    std::array<Sprite*, COINS> coinSprites_{};
    std::array<Sprite*, COINS> sparkles_{};
    std::array<Leg, COINS> legs_{};
    std::array<ChainHandle, COINS> running_{};
    std::array<TimerHandle, COINS> starts_{};
    TweenHandle fade_;
    Lifetime lifetime_;
};

}  // namespace vorlan
