/*
 * Puts the star of a play field through hits, shields, jumps, charges and its explosion, and
 * checks its health, the saved goods and the sounds heard. Time passes through field.run in
 * milliseconds, so animated or delayed effects are run before they are checked. Tests that need
 * goods in store pass ViewField a callback that edits the saved data.
 */
#include "vorlan/entities/Star.h"

#include "cameras/ViewField.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(Star, TheMovingHealthTextRisesInBlackAtFourTenths) {
    ViewField field;
    Star& star = field.view->star();
    ASSERT_TRUE(star.collision(-20));
    field.run(250);
    const auto& gauge = dynamic_cast<const Group&>(star.child(0));
    const Text* moving = nullptr;
    // A child that is no Text casts to null and is passed over. The moving text is known by its
    // wording, in which the blanks around -20% count.
    for (std::size_t i = 0; i < gauge.numChildren(); ++i) {
        const auto* text = dynamic_cast<const Text*>(&gauge.child(i));
        if (text && text->text() == " -20% ") moving = text;
    }
    ASSERT_NE(moving, nullptr);
    EXPECT_DOUBLE_EQ(moving->alpha * moving->style().color.a, 0.4) << "at the top of its rise";
}

TEST(Star, DamageSoundsByItsSize) {
    struct Case {
        double damage;
        SoundId sound;
    };
    // Damage is negative. The steps lie on the small side of the limit: 25 still makes the first
    // sound, 26 the second, 50 still the second and 75 the third.
    for (const auto [damage, sound] : {Case{-25, SoundId::STAR_COLLISION_1},
                                       {-26, SoundId::STAR_COLLISION_2},
                                       {-50, SoundId::STAR_COLLISION_2},
                                       {-75, SoundId::STAR_COLLISION_3}}) {
        ViewField field;
        EXPECT_TRUE(field.view->star().collision(damage));
        EXPECT_EQ(field.heard(sound), 1) << damage;
        EXPECT_EQ(field.view->star().health, 100 + damage);
    }
}

TEST(Star, StartsAtFullSize) {
    ViewField field;
    field.view->start();
    field.run(1500);
    EXPECT_DOUBLE_EQ(field.view->star().xScale, 1);
    EXPECT_TRUE(field.view->star().isVisible);
}

TEST(Star, HealthStaysWithinNothingAndFull) {
    ViewField field;
    Star& star = field.view->star();
    // 100 - 95 + 20 gives 25; taking 60 from that stops at 0 instead of -35, and adding 200 stops
    // at 100.
    star.addHealth(-95);
    star.addHealth(20);
    EXPECT_EQ(star.health, 25);
    star.addHealth(-60);
    EXPECT_EQ(star.health, 0);
    star.addHealth(200);
    EXPECT_EQ(star.health, 100);
}

TEST(Star, ShieldsTakeHitsFromTheOutermostRingInwards) {
    ViewField field(6, [](Persistence& data) {
        StoreItem shields = data.getStore("1");
        shields.v = 3;
        data.setStore("1", shields);
    });
    Star& star = field.view->star();
    ASSERT_EQ(star.numQttShieldsMax, 3);
    star.activeShield();
    // Each hit takes one ring and returns false, so three hits of 50, together more than the whole
    // health, leave it at 100. The fourth finds no ring, returns true and ends the perfect
    // defense.
    for (int left = 2; left >= 0; --left) {
        EXPECT_FALSE(star.collision(-50));
        EXPECT_EQ(star.numQttShieldsActive, left);
    }
    EXPECT_EQ(star.health, 100);
    EXPECT_TRUE(star.isPerfectDefense);
    EXPECT_FALSE(field.game.controller.isHittedStar);
    EXPECT_EQ(field.heard(SoundId::SHIELD), 3);
    EXPECT_TRUE(star.collision(-50));
    EXPECT_EQ(star.health, 50);
    EXPECT_FALSE(star.isPerfectDefense);
    EXPECT_TRUE(field.game.controller.isHittedStar);
}

TEST(Star, DoubleResistanceHalvesEveryChangeRoundingHalvesUp) {
    struct Case {
        double delta;
        double health;
    };
    // Half of 25 is 12.5, which would leave 87.5 and counts as 88; likewise 62.5 becomes 63 and
    // 93.5 becomes 94.
    for (const auto [delta, health] : {Case{-25, 88}, {-75, 63}, {-13, 94}}) {
        ViewField field;
        field.view->codAssist = STORE_DOUBLE_RESISTENCE;
        field.view->star().addHealth(delta);
        EXPECT_EQ(field.view->star().health, health) << delta;
    }
    ViewField field;
    field.view->codAssist = STORE_DOUBLE_RESISTENCE;
    Star& star = field.view->star();
    star.addHealth(-100);
    star.addHealth(-100);
    ASSERT_EQ(star.health, 0);
    star.reset(1);
    EXPECT_EQ(star.health, 50) << "the reset after a continue restores half";
}

TEST(Star, ALessonHitLeavesTheStarAliveOnlyForTheLargeShipsShot) {
    ViewField field(2);
    Star& star = field.view->star();
    star.addHealth(-7);
    EXPECT_EQ(star.health, 93);
    EXPECT_EQ(star.numHealthAccumlated, -7);
    // The smaller change kills where -7 did not. A full -100 is added to the -7 already counted,
    // giving -107, although only 93 points were left.
    star.addHealth(-3);
    EXPECT_EQ(star.health, 0);
    EXPECT_EQ(star.numHealthAccumlated, -107) << "the gauge shows the whole health lost, not what was left";
}

TEST(Star, JumpsMoveInGameTimeAndAwayKeepsTheStation) {
    ViewField field;
    Star& star = field.view->star();
    bool isDone = false;
    star.jump({.numPos = 3, .numTime = 800ms, .onComplete = [&isDone] { isDone = true; }});
    EXPECT_EQ(star.getCurrentPos(), 3) << "the station changes at once";
    // The pause outlasts the 800 ms jump, so a jump that ignored it would be done by now. After
    // the resume, 900 ms cover the whole jump.
    field.game.trt.pauseAll();
    field.run(1000);
    EXPECT_FALSE(isDone);
    field.game.trt.resumeAll();
    field.run(900);
    EXPECT_TRUE(isDone);
    EXPECT_DOUBLE_EQ(star.x, 370);
    EXPECT_EQ(field.heard(SoundId::JUMP), 1);

    star.jump({.numPos = Star::POS_AWAY, .numTime = 400ms});
    field.run(500);
    EXPECT_EQ(star.getCurrentPos(), 3);
    EXPECT_DOUBLE_EQ(star.x, 100);

    bool isAtOnce = false;
    // Without a numTime, onComplete runs inside the call, so no field.run comes before the check.
    star.jump({.numPos = 3, .onComplete = [&isAtOnce] { isAtOnce = true; }});
    EXPECT_TRUE(isAtOnce);
    EXPECT_EQ(field.heard(SoundId::JUMP), 1);
}

TEST(Star, ExplodesOnceAndHandsOverWhenTheExplosionHasPlayed) {
    ViewField field;
    Star& star = field.view->star();
    int calls = 0;
    star.explode([&calls] { ++calls; });
    star.explode([&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    star.recoveryHealth();
    field.run(700);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(field.heard(SoundId::STAR_EXPLOSION), 1);
    EXPECT_EQ(field.heard(SoundId::FLAME), 0) << "no health power-up during the explosion";
}

TEST(Star, ChargesChangeAtMostOnceInThreeSeconds) {
    ViewField field(6, [](Persistence& data) {
        StoreItem charges = data.getStore("5");
        charges.v = 1;
        data.setStore("5", charges);
    });
    Star& star = field.view->star();
    const std::int64_t most = field.store(STORE_ZANDREL).t;
    EXPECT_TRUE(star.addZandrel(-1));
    EXPECT_FALSE(star.addZandrel(1)) << "locked";
    field.run(200);
    EXPECT_EQ(field.heard(SoundId::NEGATION), 0) << "a locked change is silent";
    // With the 200 ms before it, this makes 3200 ms since the accepted change, past the lock, so
    // the next refusal comes from the empty store and is heard.
    field.run(3000);
    EXPECT_FALSE(star.addZandrel(-1)) << "none left";
    field.run(200);
    EXPECT_EQ(field.heard(SoundId::NEGATION), 1);
    EXPECT_EQ(star.zandrelCharges(), 0);
    StoreItem full = field.store(STORE_ZANDREL);
    full.v = most;
    field.game.controller.getData().setStore("5", full);
    EXPECT_FALSE(star.addZandrel(1));
}

TEST(Star, ShotsAreSpentAndSavedOneATap) {
    ViewField field(6, [](Persistence& data) {
        StoreItem shots = data.getStore("6");
        shots.v = 2;
        data.setStore("6", shots);
    });
    Star& star = field.view->star();
    star.setActive(true);
    // The return value is the number of shots left: 1, then 0, and 0 again for a tap with none
    // left, which must not take the saved count below zero.
    EXPECT_EQ(star.shot(100, 100), 1);
    EXPECT_EQ(star.shot(100, 100), 0);
    EXPECT_EQ(star.shot(100, 100), 0);
    EXPECT_EQ(field.store(STORE_SHOT).v, 0);
}

}  // namespace
}  // namespace vorlan::test
