/*
 * Checks the hover grid that ships move over and a ship's life on it. A ship enters from beyond
 * one edge, moves between hover points, shoots, and either leaves by an exit or falls to hits. The
 * camera holds the shared state: the ship count, the points taken in tblPositions, and the
 * touches, scores and collisions that reach it. Tests start a ship through one helper and then
 * step time, as moves, shots and removals happen in frames.
 */
#include "vorlan/entities/Spaceship.h"

#include "sheets/infoButtons.h"
#include "sheets/infoObstacles.h"
#include "support/GameField.h"
#include "vorlan/business/Constants.h"
#include "vorlan/entities/HoverGrid.h"
#include "vorlan/entities/ShipShot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vorlan {
namespace {

using test::GameField;

TEST(HoverGrid, KeepsItsDistanceFromTheSafeLinesOfAScreenThatShowsLess) {
    struct Case {
        Bounds visible;
        int index;
        Point at;
    };
    for (const auto& [visible, index, at] : {
             Case{{0, 0, 480, 320}, 1, {60, 64}},               // the whole play area: the table as it stands
             Case{{0, 0, 480, 320}, 19, {360, 256}},            //
             Case{{0, 0, 480, 320}, 17, {420, 192}},            //
             Case{{0, 52, 480, 268}, 1, {60, 116}},             // 20:9: the outer rows as far from the safe lines
             Case{{0, 52, 480, 268}, 8, {60, 204}},             //
             Case{{0, 52, 480, 268}, 4, {60, 116 + 88.0 / 3}},  // and those between spread evenly
             Case{{40, 0, 440, 320}, 13, {380, 64}},            // a narrower screen: the columns likewise
         }) {
        // On 52 to 268 the outer rows keep 64 from the edges: 52 + 64 = 116 and 268 - 64 = 204.
        // The 88 between them, split in three, put the second row at 116 + 29.3.
        const Point point = HoverGrid::point(5, index, Constants::forVisibleArea(visible, ""));
        EXPECT_NEAR(point.x, at.x, 1e-9) << index << " in " << visible.yMin;
        EXPECT_NEAR(point.y, at.y, 1e-9) << index << " in " << visible.yMin;
    }
}

TEST(HoverGrid, LetsNoShipCoverThePauseButtonOnAnyShapeOfScreen) {
    // The button stands in the bottom-right corner of the safe lines; the largest ship reaches half its picture.
    const Box button = infoButtons::INFO.box(infoButtons::PAUSE.number, 1);
    const double reach = infoObstacles::INFO.box(infoObstacles::SHIP_LARGE.number, 1).width / 2.0;
    // The four areas have the shapes 3:2, 16:9, 20:9 and 4:3.
    for (const Bounds& visible : {Bounds{0, 0, 480, 320}, Bounds{0, 25, 480, 295}, Bounds{0, 52, 480, 268},
                                  Bounds{80.0 / 3, 0, 480 - 80.0 / 3, 320}}) {
        const Constants safe = Constants::forVisibleArea(visible, "");
        for (int station = 1; station <= 5; ++station) {
            for (int index = 1; index <= HoverGrid::POINTS; ++index) {
                const Point point = HoverGrid::point(station, index, safe);
                // Measures from the ship's centre to the nearest point of the button's box. A
                // centre level with the button gives above as 0, so the sideways gap alone counts;
                // one inside the box gives 0 for both and fails.
                const double left = std::max(0.0, safe.RIGHT - button.width - point.x);
                const double above = std::max(0.0, safe.BOTTOM - button.height - point.y);
                EXPECT_GE(std::hypot(left, above), reach - 1e-9)
                    << "station " << station << ", point " << index << " at (" << point.x << ", " << point.y << ") in "
                    << visible.xMin << ", " << visible.yMin;
            }
        }
    }
}

// The side travels as the row's position and the hover time as its time. The launch returns a
// reference, so there is no null to check, but it must not be read once the ship is gone.
Spaceship& ship(GameField& field, int size, double hoverMs, int side = 1) {
    LaunchItem item{.camera = &field.camera};
    item.row.kind = ROW_SPACESHIP;
    item.row.time = ValueSpec::of(hoverMs);
    item.row.size = ValueSpec::of(size);
    item.row.position = ValueSpec::of(side);
    return Spaceship::launch(item);
}

TEST(Spaceship, FallsToExactlyItsNumberOfHits) {
    struct Case {
        int size;
        double strength;
        int hits;
    };
    // A ship takes 5 energy hits or 2 shots for each step of size, so size 3 needs 15 or 6.
    for (const auto [size, strength, hits] : {Case{1, STRENGTH_ENERGY, 5},
                                              {1, STRENGTH_SHOT, 2},
                                              {2, STRENGTH_SHOT, 4},
                                              {3, STRENGTH_ENERGY, 15},
                                              {3, STRENGTH_SHOT, 6}}) {
        GameField field;
        Spaceship& enemy = ship(field, size, 10000);
        for (int i = 1; i < hits; ++i) enemy.hit(strength);
        EXPECT_FALSE(enemy.isExploding) << "size " << size;
        enemy.hit(strength);
        EXPECT_TRUE(enemy.isExploding) << "size " << size;
        EXPECT_EQ(field.camera.scores, std::vector<int>{enemy.getCurrentScore()});
    }
    GameField field;
    Spaceship& big = ship(field, 3, 10000);
    // Three of six shots are half the damage. The other half is 7.5 energy hits, so the seventh
    // leaves the ship alive and the eighth ends it.
    for (int i = 0; i < 3; ++i) big.hit(STRENGTH_SHOT);
    for (int i = 1; i < 8; ++i) big.hit(STRENGTH_ENERGY);
    EXPECT_FALSE(big.isExploding);
    big.hit(STRENGTH_ENERGY);
    EXPECT_TRUE(big.isExploding);
}

TEST(Spaceship, EntersAndLeavesOnItsSideOfTheStar) {
    struct Case {
        int station;
        int side;
        int exit;
    };
    // At stations 4 and 3 the star stands near one edge and the ship uses the other, even with a
    // side of 1 or 20. At 5 the star is central and the side decides.
    for (const auto [station, side, exit] : {Case{4, 1, HoverGrid::EXIT_RIGHT},
                                             {3, 20, HoverGrid::EXIT_LEFT},
                                             {5, 2, HoverGrid::EXIT_LEFT},
                                             {5, 15, HoverGrid::EXIT_RIGHT}}) {
        GameField field;
        field.camera.station = station;
        field.camera.star = station == 4 ? Vector2D{60, 160} : station == 3 ? Vector2D{420, 160} : Vector2D{240, 160};
        Spaceship& enemy = ship(field, 1, 5000, side);
        const double exitX =
            exit == HoverGrid::EXIT_LEFT ? field.game.constants.LEFT - 50 : field.game.constants.RIGHT + 50;
        EXPECT_EQ(enemy.x, exitX) << station;
        field.frame();
        // The loop below asks for the count first, so that it stops without reading a ship that is
        // gone.
        EXPECT_FALSE(HoverGrid::isExit(enemy.numPositionCurrent()));
        while (field.camera.counts.spaceships > 0 && !HoverGrid::isExit(enemy.numPositionCurrent())) field.frame();
        EXPECT_EQ(enemy.numPositionCurrent(), exit) << station;
        field.run(6000);
        EXPECT_EQ(field.camera.counts.spaceships, 0);
        EXPECT_TRUE(field.camera.tblPositions.empty());
    }
}

TEST(Spaceship, WithNoHoverTimeLeavesUnseenAndNeverShoots) {
    GameField field;
    ship(field, 1, 0);
    field.run(850);
    EXPECT_EQ(field.camera.counts.spaceships, 0);
    EXPECT_TRUE(field.camera.collisions.empty());
}

TEST(Spaceship, ShootsFromItsSecondHoverPointUntilItDies) {
    GameField field;
    Spaceship& enemy = ship(field, 3, 60000);
    // A move of 800 ms, a hover of 1500 and another move of 800 bring the ship to its second
    // point, where the shooting starts.
    field.run(800 + 1500 + 800);
    EXPECT_EQ(enemy.numCountMoves(), 3);
    EXPECT_TRUE(enemy.isShotActive());
    field.run(6000);
    EXPECT_FALSE(field.camera.collisions.empty());
    // Noted before the kill: six shots fell a ship of size 3, and the long run after them would
    // let a leftover shot land.
    const std::size_t landed = field.camera.collisions.size();
    for (int i = 0; i < 6; ++i) enemy.hit(STRENGTH_SHOT);
    field.run(6000);
    EXPECT_EQ(field.camera.collisions.size(), landed) << "a shot in flight is called off";
    EXPECT_EQ(field.camera.counts.spaceships, 0);
    EXPECT_EQ(field.camera.stats["nSpaceshipsDestroyed"], 1);
}

TEST(Spaceship, TakesNewIdsAndNeverSharesAFreePoint) {
    GameField field;
    std::vector<Spaceship*> ships;
    for (int i = 0; i < 6; ++i) ships.push_back(&ship(field, 1, 60000, 1 + i));
    field.frame();
    std::set<int> held;
    std::set<int> ids;
    for (const auto& [id, point] : field.camera.tblPositions) {
        held.insert(point);
        ids.insert(id);
    }
    // Sets drop duplicates, so a size of 6 means six different points and six different ids.
    EXPECT_EQ(held.size(), 6U);
    EXPECT_EQ(ids.size(), 6U);
}

TEST(Spaceship, LocksTouchesForAQuarterSecondButNotTaps) {
    GameField field;
    Spaceship& enemy = ship(field, 3, 60000);
    field.run(900);
    const TouchEvent moved{.phase = TouchPhase::MOVED, .x = enemy.x, .y = enemy.y};
    enemy.dispatchTouch(moved);
    // The repeat comes in the same instant and is swallowed, while the tap passes. After 270 ms
    // the lock of 250 has ended and a touch counts again.
    enemy.dispatchTouch(moved);
    enemy.dispatchTap({.x = enemy.x, .y = enemy.y});
    EXPECT_EQ(field.camera.touched.size(), 1U);
    EXPECT_EQ(field.camera.tapped.size(), 1U);
    field.run(270);
    enemy.dispatchTouch(moved);
    EXPECT_EQ(field.camera.touched.size(), 2U);
}

}  // namespace
}  // namespace vorlan
