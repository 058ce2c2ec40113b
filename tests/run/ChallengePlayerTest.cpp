/*
 * Lets a ChallengePlayer loose on hand-placed sprites and checks when and where its finger comes
 * down. Tests place their sprites first, because play() creates the player and runs it to the end
 * before returning the taps. The taps go only into that list, so they do not act on the sprites.
 */
#include "ChallengePlayer.h"
#include "PlayField.h"

#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "sheets/infoButtons.h"
#include "sheets/infoObstacles.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <vector>

namespace vorlan {
namespace {

constexpr PlayerSkill GOOD{250, 1.2, 6};
constexpr double FRAME_MS = 1000.0 / 60;

/// An arena of a few still sprites, with the boss player's taps noted instead of delivered.
class Arena {
public:
    Arena() : field_(test::shareDir(), scratch_.path(), 1), arena_(field_.engine().sceneLayer().add<Group>()) {}
    // Runs before the members are destroyed, so the group leaves a scene layer that still exists.
    ~Arena() { arena_.removeSelf(); }

    Sprite& place(Frame frame, Point at) {
        auto& sprite = arena_.add<Sprite>(frame);
        sprite.x = at.x;
        sprite.y = at.y;
        return sprite;
    }

    /// Where the finger came down, and when, over `ms` of play.
    std::vector<std::pair<double, Point>> play(double ms) {
        ChallengePlayer player(field_.engine(), arena_, GOOD, 7);
        std::vector<std::pair<double, Point>> taps;
        player.setFinger([&](int phase, Point at) {
            if (phase == 0) taps.emplace_back(field_.engine().now(), at);
        });
        for (double played = 0; played < ms; played += FRAME_MS) {
            // The player moves before the clock does, so a tap carries the time at which its frame
            // began.
            player.step();
            field_.engine().step(FRAME_MS);
        }
        return taps;
    }

    double now() { return field_.engine().now(); }

private:
    // Members are built in this order: the field needs the directory's path, and the group lives
    // in the field's scene layer.
    test::TempDir scratch_;
    PlayField field_;
    Group& arena_;
};

// The margin widens the box on every side, edges included: a box from 100 to 140 with margin 18
// accepts x from 82 to 158. Margin 0 asks for a hit on the box itself.
bool isNear(const Sprite& sprite, Point at, double margin) {
    const Bounds box = sprite.stageBounds();
    return at.x >= box.xMin - margin && at.x <= box.xMax + margin && at.y >= box.yMin - margin &&
           at.y <= box.yMax + margin;
}

TEST(ChallengePlayer, ALowBotComesBeforeTheBossAndOnlyOnceThePlayerHasSeenIt) {
    Arena arena;
    const double start = arena.now();
    const Sprite& boss = arena.place(infoObstacles::BOSS_TOP, {240, 60});
    // Placed after the boss, so being first in the group cannot be what makes the bot the first
    // target.
    const Sprite& bot = arena.place(infoObstacles::BOT.at(1), {120, 230});
    const auto taps = arena.play(1000);
    ASSERT_FALSE(taps.empty());
    EXPECT_GE(taps.front().first - start, GOOD.reactionMs);
    EXPECT_TRUE(isNear(bot, taps.front().second, 3 * GOOD.aimError));
    EXPECT_FALSE(isNear(boss, taps.front().second, 0));
}

TEST(ChallengePlayer, TapsTheBossNoFasterThanItTakesHits) {
    Arena arena;
    const Sprite& boss = arena.place(infoObstacles::BOSS_TOP, {240, 60});
    const auto taps = arena.play(3000);
    // Gaps of 200 ms allow about 15 taps in 3000 ms. Asking for 8 also catches a player that is
    // far too slow, and gives the loop gaps to check.
    ASSERT_GE(taps.size(), 8u);
    for (std::size_t i = 1; i < taps.size(); ++i) {
        EXPECT_GE(taps[i].first - taps[i - 1].first, 200) << "tap " << i;
        EXPECT_TRUE(isNear(boss, taps[i].second, 3 * GOOD.aimError)) << "tap " << i;
    }
}

TEST(ChallengePlayer, LeavesABotOverThePauseButtonAloneAndTapsTheBoss) {
    Arena arena;
    const Sprite& pause = arena.place(infoButtons::PAUSE, {455, 295});
    // Five units from the button's own position, so a tap aimed at this bot would land on the
    // button.
    arena.place(infoObstacles::BOT.at(1), {455, 290});
    const Sprite& boss = arena.place(infoObstacles::BOSS_TOP, {240, 60});
    const auto taps = arena.play(3000);
    // Without this, a player that never taps would pass, since the loop would have nothing to
    // check.
    ASSERT_FALSE(taps.empty());
    for (const auto& [ms, at] : taps) {
        EXPECT_FALSE(isNear(pause, at, 0)) << at.x << ", " << at.y;
        EXPECT_TRUE(isNear(boss, at, 3 * GOOD.aimError)) << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace vorlan
