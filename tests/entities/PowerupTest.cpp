/*
 * Checks power-ups from the draw of their kind to the moment the stash may hand the same sprite
 * out again. The draw follows the calendar, so a test sets field.calendar.seconds to a second
 * known to give the wanted kind before it picks or launches. A launched power-up holds
 * counts.powerups at 1, the gate, until it is collected, leaves or its held time ends, and several
 * tests step across that moment.
 */
#include "vorlan/entities/Powerup.h"

#include "cameras/ViewField.h"
#include "vorlan/entities/PowerupStash.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

/// Every upgrade bought to its first level, so that the run offers every kind.
void ownEveryUpgrade(Persistence& data) {
    for (int id = STORE_SHIELD; id <= STORE_ZANDREL; ++id) {
        StoreItem item = data.getStore(std::to_string(id));
        item.k = 0;
        // Calling front on an empty s is undefined, hence the guard; the next line then covers
        // both an empty s and one that starts with 0.
        if (item.v == 0 && !item.s.empty()) item.v = item.s.front();
        if (item.v == 0) item.v = 1;
        data.setStore(std::to_string(id), item);
    }
}

/// The clock second at which the stash's draw gives `kind`.
std::int64_t secondFor(int kind) {
    Random random;
    // The loop ends only on a match, so kind must be one that kindOfDraw can give. Each round
    // seeds from the second and takes the first draw of 1 to 100, which has to stay in step with
    // the stash's own draw.
    for (std::int64_t second = 1800000000;; ++second) {
        random.seedFromClockAt(second);
        if (PowerupStash::kindOfDraw(random.draw(1, 100)) == kind) return second;
    }
}

TEST(Powerup, DrawsKindsByTheirShares) {
    struct Case {
        int r;
        int kind;
    };
    // Draws up to 29 give the hole, 30 to 59 health and 90 to 100 the shield. Both sides of these
    // borders are tried, so a border moved by one shows.
    for (const auto [r, kind] : {Case{1, POWERUP_HOLE},
                                 {29, POWERUP_HOLE},
                                 {30, POWERUP_HEALTH},
                                 {59, POWERUP_HEALTH},
                                 {60, POWERUP_SLOW},
                                 {75, POWERUP_ZANDREL},
                                 {89, POWERUP_ZANDREL},
                                 {90, POWERUP_SHIELD},
                                 {100, POWERUP_SHIELD}}) {
        EXPECT_EQ(PowerupStash::kindOfDraw(r), kind) << r;
    }
}

TEST(Powerup, APickGivesNothingForAKindNotOfferedOnScreenOrOverTheCharges) {
    {
        ViewField field;  // a first run owns no hole
        field.calendar.seconds = secondFor(POWERUP_HOLE);
        EXPECT_EQ(field.view->powerups().pick(0), nullptr);
    }
    {
        ViewField field(6, ownEveryUpgrade);
        field.calendar.seconds = secondFor(POWERUP_ZANDREL);
        // The refused pick comes first: were it counted, counts.powerups would be 2 at the end.
        EXPECT_EQ(field.view->powerups().pick(PowerupStash::MAX_ZANDREL), nullptr);
        Powerup* first = field.view->powerups().pick(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(field.view->powerups().pick(0), nullptr) << "its sprite is still on screen";
        EXPECT_EQ(field.view->counts.powerups, 1);
    }
    {
        ViewField field(2);
        for (int kind = 1; kind <= NUM_POWERUP_KINDS; ++kind) {
            EXPECT_NE(field.view->powerups().sprite(kind), nullptr) << "a lesson offers kind " << kind;
        }
    }
}

TEST(Powerup, AnUncollectedOneLeavesAfterItsFlightInGameTime) {
    for (const bool isFrozen : {false, true}) {
        ViewField field(6, ownEveryUpgrade);
        field.calendar.seconds = secondFor(POWERUP_HEALTH);
        field.view->isFrozen = isFrozen;
        Powerup* powerup = field.view->powerups().launch(200, 150, 0);
        ASSERT_NE(powerup, nullptr);
        // The first move lasts 400 ms, or 100 when frozen, and 6000 and 200 follow, which makes
        // 6600 or 6300. The two checks stand 100 ms either side of that.
        const double flight = (isFrozen ? 100 : 400) + 6000 + 200;
        field.run(flight - 100);
        EXPECT_TRUE(powerup->isVisible) << isFrozen;
        field.run(200);
        EXPECT_FALSE(powerup->isVisible) << isFrozen;
        EXPECT_EQ(field.view->counts.powerups, 0);
    }
}

TEST(Powerup, IsCollectedOnceAndNotOnceTheRunIsOver) {
    for (const bool isOver : {false, true}) {
        ViewField field(6, ownEveryUpgrade);
        field.calendar.seconds = secondFor(POWERUP_HEALTH);
        field.track("nGetPowerups");
        // Health drops from 100 to 50, which leaves room for the gain to show.
        field.view->star().addHealth(-50);
        Powerup* powerup = field.view->powerups().launch(200, 150, 0);
        ASSERT_NE(powerup, nullptr);
        field.run(500);
        if (isOver) {
            field.view->doGameOver(false);
            field.run(1000);
        }
        const Point at = powerup->toStage({0, 0});
        // Three touch events meet the same power-up, yet the statistic must rise by one and the
        // health by a single gain.
        field.touch(1, TouchPhase::BEGAN, at);
        field.touch(1, TouchPhase::MOVED, {at.x + 1, at.y});
        field.touch(1, TouchPhase::ENDED, {at.x + 1, at.y});
        const double gain = field.store(STORE_HEALTH).v;
        EXPECT_EQ(field.view->getStats()["nGetPowerups"]->v, isOver ? 0 : 1);
        EXPECT_EQ(field.view->star().health, isOver ? 50 : 50 + gain);
    }
}

TEST(Powerup, ASpecialMoveTouchedJustBeforeTheFallStillEndsItsFlightAtTheCounter) {
    for (const bool isOver : {false, true}) {
        ViewField field(6, [](Persistence& data) {
            ownEveryUpgrade(data);
            // With a continue in store the fall offers the Continue overlay, which the test needs
            // to get back into play.
            StoreItem continues = data.getStore(std::to_string(STORE_CONTINUE));
            continues.v = 1;
            data.setStore(std::to_string(STORE_CONTINUE), continues);
        });
        field.calendar.seconds = secondFor(POWERUP_ZANDREL);
        const std::int64_t charges = field.view->star().zandrelCharges();
        Powerup* powerup = field.view->powerups().launch(200, 150, charges);
        ASSERT_NE(powerup, nullptr);
        field.run(500);
        const Point at = powerup->toStage({0, 0});
        field.touch(1, TouchPhase::BEGAN, at);
        field.touch(1, TouchPhase::ENDED, at);
        // Just 100 ms pass, so the flight to the counter is still under way when the run falls.
        field.run(100);
        if (isOver) {
            field.view->doGameOver(false);
            field.run(1500);
            ASSERT_EQ(field.overlay(), "Continue");
            field.view->continueRun(true);
        }
        field.run(1500);
        EXPECT_FALSE(powerup->isVisible) << isOver;
        EXPECT_EQ(field.view->counts.powerups, 0) << isOver;
        EXPECT_EQ(field.view->star().zandrelCharges(), isOver ? charges : charges + 1)
            << "the charge is given only while the view still plays";
        // Getting the same sprite back shows that the stash holds it free again; a flight left
        // unfinished would keep it blocked.
        EXPECT_EQ(field.view->powerups().launch(200, 150, charges), powerup) << isOver;
    }
}

TEST(Powerup, AShieldsCountHoldsTheGateASecondLonger) {
    ViewField field(6, ownEveryUpgrade);
    field.calendar.seconds = secondFor(POWERUP_SHIELD);
    Powerup* powerup = field.view->powerups().launch(200, 150, 0);
    ASSERT_NE(powerup, nullptr);
    powerup->release();
    field.run(900);
    // Counted from the release, 900 ms lies inside the held second and 1100 past it.
    EXPECT_EQ(field.view->counts.powerups, 1);
    field.run(200);
    EXPECT_EQ(field.view->counts.powerups, 0);
}

TEST(Powerup, GrowsToItsOwnSizeOnItsFirstMove) {
    ViewField field(6, ownEveryUpgrade);
    field.calendar.seconds = secondFor(POWERUP_HEALTH);
    Powerup* powerup = field.view->powerups().launch(200, 150, 0);
    ASSERT_NE(powerup, nullptr);
    EXPECT_DOUBLE_EQ(powerup->xScale, 0.2);
    // 500 ms covers the first move of 400, which grows the sprite from 0.2 to 1.
    field.run(500);
    EXPECT_NEAR(powerup->xScale, 1, 1e-9);
    EXPECT_NEAR(powerup->yScale, 1, 1e-9);
}

TEST(Powerup, AShieldPickedAgainWithinItsHeldSecondKeepsTheGateShut) {
    ViewField field(6, ownEveryUpgrade);
    field.calendar.seconds = secondFor(POWERUP_SHIELD);
    Powerup* powerup = field.view->powerups().launch(200, 150, 0);
    ASSERT_NE(powerup, nullptr);
    powerup->release();
    field.run(500);
    ASSERT_EQ(field.view->powerups().launch(200, 150, 0), powerup) << "the stash reuses its shield";
    // This reaches 1300 ms after the release, past the first held second, which would run out at
    // 1000, while the second flight still has over five seconds to go.
    field.run(800);
    EXPECT_TRUE(powerup->isVisible);
    EXPECT_EQ(field.view->counts.powerups, 1)
        << "the first flight's held second must not end the second flight's count";
}

}  // namespace
}  // namespace vorlan::test
