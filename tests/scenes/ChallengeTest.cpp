/*
 * Plays the challenge wave, a boss fight between two nebulas, with a test camera in place of the
 * run's view. The rules, the choice of the boss's x and the depth scale are checked as plain
 * functions, and Arena opens a live wave over a star that the bots attack. Tapping the boss's core
 * takes a hit from it, and tapping a bot destroys the bot. Enough hits pay the reward, call the
 * completion callback and update the nebula, while losing the star ends the run instead.
 */
#include "OverlayField.h"
#include "sheets/infoNebula.h"
#include "sheets/infoNebulaGround.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/scenes/challenge/Boss.h"
#include "vorlan/controller/scenes/challenge/Bot.h"
#include "vorlan/controller/scenes/challenge/Challenge.h"
#include "vorlan/entities/Star.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vorlan::test {
namespace {

// Apart from the hop time, the values grow evenly with the nebula n: hits are 2n + 4, parts and
// palette n - 1, the first burst n + 2, the away time 1000(n + 2) and the reward 500n. The hop
// time falls from 600 to 300 at nebula 4 and is still 300 at nebula 6.
TEST(Challenge, EachNebulaSetsItsHitsPartsBurstsHopsAndPalette) {
    struct Case {
        int nebula, hits, parts, burst, hop, away, reward, palette;
    };
    for (const Case& c : {Case{2, 8, 1, 4, 600, 4000, 1000, 1}, Case{3, 10, 2, 5, 400, 5000, 1500, 2},
                          Case{4, 12, 3, 6, 300, 6000, 2000, 3}, Case{6, 16, 5, 8, 300, 8000, 3000, 5}}) {
        const Challenge::Rules rules = Challenge::rulesFor(c.nebula);
        EXPECT_EQ(rules.hits, c.hits) << c.nebula;
        EXPECT_EQ(rules.parts, c.parts) << c.nebula;
        EXPECT_EQ(rules.firstBurst, c.burst) << c.nebula;
        EXPECT_EQ(rules.hopMs, c.hop) << c.nebula;
        EXPECT_EQ(rules.awayMs, c.away) << c.nebula;
        EXPECT_EQ(rules.reward, c.reward) << c.nebula;
        EXPECT_EQ(rules.palette, c.palette) << c.nebula;
    }
}

TEST(Challenge, ABossXIsAlwaysFoundAndIsTheFartherEndWhenNoneLiesAHundredAway) {
    const auto stuck = [](double, double) { return 250.0; };
    // The generator keeps answering 250, only 10 from 240, so the search has to give up. Of the
    // two ends, 200 is 40 away and 260 only 20.
    EXPECT_EQ(Challenge::pickX(240, 200, 260, stuck), 200);
    // Here 100 lies 160 from 260 and 400 lies 140 from it, so 100 is taken.
    EXPECT_EQ(Challenge::pickX(260, 100, 400, stuck), 100);
    EXPECT_EQ(Challenge::pickX(250, 100, 400, [](double, double) { return 120.0; }), 120);
}

TEST(Challenge, DepthGrowsFromAThirdAtTheTopAndMirrorsAboveTheScreen) {
    EXPECT_DOUBLE_EQ(Challenge::perspectiveScale(0, 311), 0.3);
    // Full size is reached at 0.595 * 281, about 167 points down, and is kept below that, as at
    // 300.
    EXPECT_DOUBLE_EQ(Challenge::perspectiveScale(0.595 * 281, 311), 1);
    EXPECT_DOUBLE_EQ(Challenge::perspectiveScale(300, 311), 1);
    EXPECT_LT(Challenge::perspectiveScale(-100, 311), 0);
}

/// A challenge wave, for nebula 2 unless told otherwise, over a star of full health.
struct Arena : OverlayField {
    explicit Arena(bool isSkipped = false, int nebula = 2) {
        // The nebula, the skip flag and the star must all be in place before the wave is opened at
        // the end.
        camera.currentNebula = nebula;
        game.controller.isPassThrough = isSkipped;
        // The star lives in the camera's layer, and this pointer only refers to it.
        star = &camera.layer(4).add<Star>(camera, StarParams{});
        ChallengeParams params{&camera, star, [this] { ++completions; }};
        open(STATUS_CHALLENGE, params);
    }
    Challenge& wave() { return static_cast<Challenge&>(*overlay()); }
    void hitBoss() {
        Boss* boss = wave().boss();
        ASSERT_NE(boss, nullptr);
        tapOn(boss->inner());
    }
    Star* star = nullptr;
    int completions = 0;
};

TEST(Challenge, TheArenaLaysTheGroundAndCloudsOfTheNebulaJustEndedWithItsGlowOnTheStarAndDepthTowardsIt) {
    for (const auto& [nebula, palette] : {std::pair{2, 1}, {5, 4}, {6, 5}}) {
        Arena field(false, nebula);
        const Sprite& ground = field.wave().ground();
        EXPECT_EQ(&ground.sheet(), &infoNebulaGround::ground(palette)) << nebula;
        const Constants& screen = field.game.constants;
        const Bounds box = ground.stageBounds();
        EXPECT_DOUBLE_EQ((box.xMin + box.xMax) / 2, 240) << nebula;
        EXPECT_DOUBLE_EQ((box.yMin + box.yMax) / 2, screen.BOTTOM) << nebula;
        EXPECT_LT(box.yMin, screen.TOP - 9) << nebula;
        EXPECT_LT(box.xMin, screen.LEFT - 6) << nebula;
        EXPECT_GT(box.xMax, screen.RIGHT + 6) << nebula;

        // The wisps that come down out of it are that nebula's own clouds, and the nearer one is the larger.
        field.run(3000);
        std::vector<const Sprite*> wisps;
        // A std::function, because the lambda calls itself to walk the nested groups.
        const std::function<void(const DisplayObject&)> collect = [&](const DisplayObject& object) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&object);
                sprite && &sprite->sheet() == &infoNebula::SHEET)
                wisps.push_back(sprite);
            if (const auto* group = dynamic_cast<const Group*>(&object)) {
                for (std::size_t i = 0; i < group->numChildren(); ++i) collect(group->child(i));
            }
        };
        collect(field.overlay()->view());
        // With fewer than two wisps the size comparison below would check nothing.
        ASSERT_GE(wisps.size(), 2u) << nebula;
        std::sort(wisps.begin(), wisps.end(), [](const Sprite* a, const Sprite* b) { return a->y < b->y; });
        for (const Sprite* wisp : wisps) {
            // The offset is counted from this palette's picture 0, and the cloud layers are 3 to
            // 5, so a frame of any other kind shows up here.
            const int layer = wisp->frame() - infoNebula::kindPicture(palette, 0).number;
            EXPECT_TRUE(layer >= 3 && layer <= 5) << nebula << ": frame " << wisp->frame();
        }
        for (std::size_t i = 1; i < wisps.size(); ++i) {
            EXPECT_LT(wisps[i - 1]->yScale, wisps[i]->yScale) << nebula << " at y " << wisps[i]->y;
        }
    }
}

TEST(Challenge, EightHitsAtLeast200MsApartBeatTheBossAndPayTheReward) {
    Arena field;
    EXPECT_EQ(field.game.controller.status, STATUS_CHALLENGE);
    field.run(200);
    field.hitBoss();
    field.run(100);
    field.hitBoss();
    // The second tap came 100 ms after the first and was ignored: 8 - 1 = 7.
    EXPECT_EQ(field.wave().hitsLeft(), 7);
    for (int hit = 2; hit <= 8; ++hit) {
        field.run(250);
        field.hitBoss();
    }
    EXPECT_EQ(field.wave().hitsLeft(), 0);
    // Once the boss is beaten the panel must not open, or it could hold up the win sequence.
    field.wave().openPausePanel();
    EXPECT_EQ(field.game.controller.status, STATUS_CHALLENGE);
    // The bar, the boss's death shake and the win screen's fade to black come first.
    field.run(2900);
    EXPECT_EQ(field.camera.score(), 0);
    field.run(400);
    EXPECT_EQ(field.camera.score(), 1000);
    field.run(1000);
    EXPECT_EQ(field.completions, 1);
    EXPECT_EQ(field.camera.nebulaUpdates, 1);
    EXPECT_EQ(field.camera.hidden.back(), false);
    field.run(1000);
    // The status is back in play before the check that the overlay has gone, which needs a further
    // 600 ms.
    EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY);
    field.run(600);
    EXPECT_EQ(field.overlay(), nullptr);
}

TEST(Challenge, TheLastHitBlackensEveryBotOnScreenAndSetsThemAllOffOneAfterAnother) {
    Arena field;
    field.run(1000);
    for (int hit = 1; hit < 8; ++hit) {
        field.hitBoss();
        field.run(250);
    }
    // One bot is already going up in smoke when the boss takes its last hit.
    const auto onScreen = [&field] {
        std::vector<Bot*> shown;
        for (const Ref<Bot>& ref : field.wave().bots()) {
            // A Ref gives null once its bot is gone, so this keeps only the bots that still exist.
            if (Bot* bot = ref.get()) shown.push_back(bot);
        }
        return shown;
    };
    ASSERT_GE(onScreen().size(), 3u);
    Bot& exploding = *onScreen().back();
    field.tapOn(exploding);
    ASSERT_TRUE(exploding.isDestroyed);
    // Sounds are switched on only now, so that the count below starts with the last hit.
    field.game.jukebox.activateSounds(true);
    field.hitBoss();
    ASSERT_EQ(field.wave().hitsLeft(), 0);
    const std::vector<Bot*> shown = onScreen();
    for (const Bot* bot : shown) EXPECT_EQ(bot->fillColor, (Color{0, 0, 0, 1})) << "bot " << bot->index;
    field.run(1200);
    EXPECT_EQ(std::count(field.sounds.begin(), field.sounds.end(), SoundId::SPACESHIP_EXPLOSION),
              std::ptrdiff_t(shown.size()));
}

TEST(Challenge, BotsComeInBurstsOfFourThenFiveASecondApartAndANewBurstEveryFiveSeconds) {
    Arena field;
    field.run(100);
    // Seconds into the fight, and the bots spawned by then: the first two bursts run side by side, and the third
    // (of six) spawns its first a second after the five-second mark.
    double played = 0;
    // At 4.5 s both bursts have given 4 bots each, 8 in all, and the fifth of the second makes 9
    // by 5.5 s. By 10.5 s the third has added 5, making 14. At 11 s its sixth comes together with
    // the first of a fourth burst, making 16.
    for (const auto& [seconds, spawned] :
         {std::pair{0.5, 0u}, {1.5, 2u}, {3.5, 6u}, {4.5, 8u}, {5.5, 9u}, {6.5, 10u}, {10.5, 14u}, {11.5, 16u}}) {
        field.run(seconds * 1000 - played);
        played = seconds * 1000;
        // The list keeps the entries of bots that are gone, so its size counts those spawned.
        EXPECT_EQ(field.wave().bots().size(), spawned) << seconds << " s";
    }
}

TEST(Challenge, TheBossHangsFromItsTopCentreSoThatNoHopTakesItAboveTheTopSafeLine) {
    Arena field;
    const Constants& screen = field.game.constants;
    // Hop after hop the boss's top stands where the hop took it, never above the top safe line.
    int hops = 0;
    for (int frame = 0; frame < 1200 && hops < 3; ++frame) {
        Boss* boss = field.wave().boss();
        const Point before{boss->x, boss->y};
        field.run(1000.0 / 60);
        // A frame without movement means that the boss rests between hops. Frames in which it
        // moved, or in which it is still above the safe line, are passed over.
        if (boss->y < screen.TOP || boss->x != before.x || boss->y != before.y) continue;
        const Bounds drawn = boss->stageBounds();
        EXPECT_NEAR(drawn.yMin, boss->y, 1e-6);
        EXPECT_NEAR((drawn.xMin + drawn.xMax) / 2, boss->x, 1e-6);
        EXPECT_GE(drawn.yMin, screen.TOP - 1e-6);
        ++hops;
        // 700 ms outlasts the 600 ms hop time of nebula 2, so the next rest found follows a new
        // hop.
        field.run(700);
    }
    EXPECT_EQ(hops, 3);
}

TEST(Challenge, ATapOnABotThatCoversTheBossTakesTheBotAndHitsTheBossToo) {
    Arena field;
    Boss* boss = nullptr;
    Bot* bot = nullptr;
    // Once the boss stands in view between two hops, the newest bot is held over its core.
    for (int frame = 0; frame < 600 && !bot; ++frame) {
        boss = field.wave().boss();
        const Point before{boss->x, boss->y};
        field.run(1000.0 / 60);
        if (boss->y < 40 || boss->x != before.x || boss->y != before.y || field.wave().bots().empty()) continue;
        bot = field.wave().bots().back().get();
    }
    ASSERT_NE(bot, nullptr);
    // Its flight is cancelled first, or it could move off the spot before the tap.
    bot->trtCancel.cancel();
    const Bounds core = boss->inner().stageBounds();
    bot->x = (core.xMin + core.xMax) / 2;
    bot->y = (core.yMin + core.yMax) / 2;
    field.tapOn(*bot);
    EXPECT_TRUE(bot->isDestroyed);
    EXPECT_EQ(field.wave().hitsLeft(), 7);
}

TEST(Challenge, ASkippedWaveShowsTheNextNebulaWithoutRewardAndAPanelLeftOpenDoesNotHoldIt) {
    Arena field(true);
    field.run(100);
    field.wave().openPausePanel();
    EXPECT_EQ(field.game.controller.status, STATUS_PAUSE);
    field.run(3000);
    EXPECT_EQ(field.completions, 1);
    EXPECT_EQ(field.camera.score(), 0);
    EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY);
    // The skip counts for one wave: the flag must be cleared by its end.
    EXPECT_FALSE(field.game.controller.isPassThrough);
}

TEST(Challenge, TheStarLostToBotsEndsTheRunThroughTheViewsGameOver) {
    Arena field;
    // With 10 health left and no bot tapped, the star is lost well within the 20 s below.
    field.star->health = 10;
    field.run(200);
    field.run(20000);
    EXPECT_EQ(field.camera.gameOvers, std::vector<bool>{true});
    EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY);
    EXPECT_EQ(field.overlay(), nullptr);
    // The callback belongs to a wave that was won or skipped, so a lost one must not call it.
    EXPECT_EQ(field.completions, 0);
}

}  // namespace
}  // namespace vorlan::test
