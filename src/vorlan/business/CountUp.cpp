/*
 * Drives two independent effects of a coin box: numbers that roll inside a text and coins that fly
 * in a loop. Counts sit in a shared list that one frame listener advances, each adding a fixed
 * increment until its steps are used up. A coin flight gives each coin a leg to travel, starts the
 * coins one after another, and lets every finished leg start the next with a new sparkle. The loop
 * runs until `coinFlight` is called without a direction.
 */
#include "vorlan/business/CountUp.h"

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Util.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vorlan {

namespace {

constexpr Ms COIN_START_GAP = 150ms;
constexpr double COIN_SPREAD = 10;
constexpr double SPENT_COIN_DROP = 70;
constexpr double EARNED_COIN_RISE_FROM = 60;
constexpr double SPARKLE_REACH = 35;
constexpr double SPARKLE_SMALL = 0.1;
constexpr double SPARKLE_TURN_UP = 45;
constexpr double SPARKLE_TURN_DOWN = 60;
constexpr Ms SPARKLE_FALL = 300ms;
constexpr Color SPARKLE_TINT{1, 0.9, 0};
constexpr Ms STOP_FADE = 200ms;
constexpr double STOPPED_ALPHA = 0.01;

/// The number a count starts from: what the text shows, without its thousands separators.
double shownNumber(const std::string& shown) {
    // Commas must go because `strtod` stops at the first one; the leading space that `shownText`
    // writes is skipped by it. " 1,250" gives 1250, and an empty text gives 0.
    std::string digits;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(digits), [](char c) { return c != ','; });
    return std::strtod(digits.c_str(), nullptr);
}

std::string shownText(double value) {
    // The fraction is cut off, not rounded, so a running value of 12.9 shows as 12.
    return " " + formatNumber(static_cast<std::int64_t>(std::trunc(value)));
}

}  // namespace

CountUp::CountUp(Game& game, Group& view, CoinFlightStyle style) : game_(game), style_(style), view_(view) {
    coins_ = &view.add<Group>();
    coins_->x = game.constants.RIGHT;
    coins_->y = game.constants.TOP;
    for (int k = 0; k < COINS; ++k) {
        auto& coin = coins_->add<Sprite>(infoUtilUi::COIN);
        coin.anchorX = 0;
        coin.anchorY = 0.5;
        coin.alpha = 0;
        coinSprites_[k] = &coin;
    }
    for (int k = 0; k < COINS; ++k) {
        // Sparkles are children of the view, not of the coin group, so fading the group leaves
        // them alone and they are placed in the view's coordinates.
        auto& sparkle = view.add<Sprite>(infoUtilUi::SPARKLE);
        sparkle.fillColor = SPARKLE_TINT;
        sparkle.alpha = 0;
        sparkles_[k] = &sparkle;
    }
    // The listener captures `this` and ends with `lifetime_`, which is declared last and so is
    // destroyed before the members that the listener uses.
    game.engine.onFrame(lifetime_, [this](double) { stepCounts(); });
}

void CountUp::countTo(Text& text, double target, Ms duration, std::function<void()> onComplete) {
    stopCount(text);
    auto count = std::make_shared<Count>();
    count->text = text;
    count->value = shownNumber(text.text());
    count->target = target;
    // A count of 1000 ms gets 30 steps; from 100 to 400 the increment is 10 a frame. A duration
    // too short for one step leaves 0, and the next frame shows the target at once.
    count->steps = static_cast<int>(std::lround(duration.count() * STEPS_PER_MS));
    count->increment = count->steps > 0 ? (target - count->value) / count->steps : 0;
    count->onComplete = std::move(onComplete);
    counts_.push_back(std::move(count));
}

void CountUp::stopCount(Text& text) {
    for (auto& count : counts_) {
        // The flag matters besides the erasing: `stepCounts` may be walking its copy of the list,
        // and the shared object tells it to skip this count.
        if (count->text.get() == &text) count->isStopped = true;
    }
    std::erase_if(counts_, [](const auto& count) { return count->isStopped; });
}

bool CountUp::isCounting(const Text& text) const {
    return std::any_of(counts_.begin(), counts_.end(),
                       [&](const auto& count) { return !count->isStopped && count->text.get() == &text; });
}

void CountUp::stepCounts() {
    // A callback may start or stop counts: step a copy.
    const auto counts = counts_;
    for (const auto& count : counts) {
        if (count->isStopped) continue;
        Text* text = count->text.get();
        // The text was removed from under the count, so the count ends without its callback.
        if (text == nullptr) {
            count->isStopped = true;
            continue;
        }
        if (count->made < count->steps) {
            ++count->made;
            count->value += count->increment;
            text->setText(shownText(count->value));
            continue;
        }
        // One frame after the last step the target itself is written, which clears rounding errors
        // summed up by the increments.
        text->setText(shownText(count->target));
        // Marked before the callback, so that `isCounting` is already false inside it and a new
        // count can be started on the same text.
        count->isStopped = true;
        if (count->onComplete) count->onComplete();
    }
    std::erase_if(counts_, [](const auto& count) { return count->isStopped; });
}

void CountUp::coinFlight(std::optional<int> direction) {
    if (!view_) return;
    // A stop may still be fading the group or have left it at 0.01, so both are undone before
    // coins fly again.
    fade_.cancel();
    coins_->alpha = 1;
    if (!direction) {
        game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_SOUND_COINS, {}});
        fade_ = game_.engine.transitions().to(*coins_, {.alpha = STOPPED_ALPHA, .time = STOP_FADE});
        for (int k = 0; k < COINS; ++k) {
            // Cancelling both the legs and the pending starts freezes coins in flight and keeps
            // waiting ones from setting off while the group fades.
            running_[k].cancel();
            starts_[k].cancel();
        }
        return;
    }
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::PLAY_SOUND_COINS, {}});
    for (int k = 0; k < COINS; ++k) {
        Sprite& coin = *coinSprites_[k];
        // Positions are relative to the group in the top-right corner. With its left edge
        // anchored, a coin at minus its width ends exactly at the right safe line.
        const Point rest{-coin.width(), coin.height() / 2};
        const double spread = rest.x + 2 * static_cast<double>(game_.random.draw(-COIN_SPREAD, COIN_SPREAD));
        if (*direction > 0) {
            legs_[k] = {.from = rest, .fromAlpha = 1, .to = {spread, SPENT_COIN_DROP}, .toAlpha = 0};
        } else {
            legs_[k] = {.from = {spread, EARNED_COIN_RISE_FROM}, .fromAlpha = 0, .to = rest, .toAlpha = 1};
        }
        coin.x = legs_[k].from.x;
        coin.y = legs_[k].from.y;
        coin.alpha = legs_[k].fromAlpha;
        starts_[k].cancel();
        // The coins start 150, 300, 450 and 600 ms after the call, which keeps them apart in every
        // later round, since their legs take equally long.
        starts_[k] = game_.engine.timers().after(COIN_START_GAP * (k + 1), coin.lifetime(), [this, k] { startLeg(k); });
    }
}

void CountUp::startLeg(int k) {
    Sprite& coin = *coinSprites_[k];
    if (coin.isRemoved()) return;
    // Leaves one chain per coin when a new flight begins while an old leg is still running.
    running_[k].cancel();
    const Leg& leg = legs_[k];
    coin.x = leg.from.x;
    coin.y = leg.from.y;
    coin.alpha = leg.fromAlpha;
    sparkle(k);
    // The leg is looked up again on each round, so a direction changed in `legs_` takes effect at
    // the next start.
    running_[k] = game_.engine.transition(coin)
                      .to({.x = leg.to.x, .y = leg.to.y, .alpha = leg.toAlpha, .time = style_.leg})
                      .then([this, k] { startLeg(k); });
}

void CountUp::sparkle(int k) {
    Sprite& sparkle = *sparkles_[k];
    const double reach = SPARKLE_REACH;
    sparkle.x = game_.constants.RIGHT - static_cast<double>(game_.random.draw(0, reach));
    sparkle.y = game_.constants.TOP + static_cast<double>(game_.random.draw(0, reach));
    sparkle.xScale = sparkle.yScale = SPARKLE_SMALL;
    sparkle.alpha = 0;
    sparkle.rotation = static_cast<double>(game_.random.draw(0, 359));
    // Rotation targets are absolute: a sparkle that starts at 90 turns to 135 while growing and to
    // 195 while shrinking. With the default style it lasts 200 + 300 ms, just as long as one leg.
    game_.engine.transition(sparkle)
        .to({.xScale = style_.sparklePeak,
             .yScale = style_.sparklePeak,
             .alpha = 1,
             .rotation = sparkle.rotation + SPARKLE_TURN_UP,
             .time = style_.sparkleRise})
        .to({.xScale = SPARKLE_SMALL,
             .yScale = SPARKLE_SMALL,
             .alpha = 0,
             .rotation = sparkle.rotation + SPARKLE_TURN_UP + SPARKLE_TURN_DOWN,
             .time = SPARKLE_FALL});
}

}  // namespace vorlan
