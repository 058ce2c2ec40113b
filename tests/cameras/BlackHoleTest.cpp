/*
 * Drives the black hole powerup through the view: the saved data is prepared first, a small
 * rectangle marks where the hole opens, and frames are then stepped by hand. What the hole catches
 * is stopped within the touch call itself, whereas swallowing, points and sound come while time
 * runs. The tests therefore check some results before the first frame and others after it.
 */
#include "vorlan/controller/cameras/BlackHole.h"

#include "cameras/ViewField.h"
#include "vorlan/controller/cameras/ComboMeter.h"
#include "vorlan/entities/Particle.h"
#include "vorlan/entities/Spaceship.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

// Runs on the fresh saved data before the view is made. The item is copied, changed and stored
// back under the same key.
void ownHole(Persistence& data) {
    StoreItem hole = data.getStore("3");
    hole.k = 0;
    hole.v = 400;
    data.setStore("3", hole);
}

TEST(BlackHole, SwallowsWhatIsInRangeAndScoresWhatArrivesInTime) {
    ViewField field(6, ownHole);
    Rect& where = field.view->layer(6).add<Rect>(10, 10);
    where.x = 100;
    where.y = 160;
    // From the hole at (100, 160) the three lie 50, 380 and 410 away; the last is out of reach and
    // must not be stopped.
    auto& near = field.addObstacle({150, 160}, 10);
    auto& far = field.addObstacle({480, 160}, 10);
    auto& outside = field.addObstacle({100, 570}, 10);
    std::array<int, 2> swallowed{};
    near.swallowed = &swallowed[0];
    far.swallowed = &swallowed[1];
    field.view->numMultiplier = 2;
    field.view->powerupTouchOn(where, POWERUP_HOLE);
    // No frame has run yet, so the stopping belongs to the touch and not to the pull that follows.
    EXPECT_EQ(near.stops, 1);
    EXPECT_EQ(far.stops, 1);
    EXPECT_EQ(outside.stops, 0);
    field.run(2000);
    EXPECT_EQ(swallowed[0], 1);
    EXPECT_EQ(swallowed[1], 1) << "380 away it arrives after the vortex scored";
    // 10 points times the multiplier of 2 make 20; had the far one counted as well, it would be
    // 40.
    EXPECT_EQ(field.view->score(), 20) << "only the near one's points, doubled";
    EXPECT_EQ(field.heard(SoundId::VORTEX), 1);
}

TEST(BlackHole, CountsForTheMissionFromFiveCatchesOn) {
    for (const int stones : {4, 5}) {
        ViewField field(6, ownHole);
        StatRecord& holes = field.track("nBlackHole");
        Rect& where = field.view->layer(6).add<Rect>(10, 10);
        where.x = 200;
        where.y = 160;
        // The stones stand 10 to 50 to the right of the hole, well within reach, so their number
        // alone decides: four leave the statistic at 0, five raise it to 1.
        for (int i = 0; i < stones; ++i) field.addObstacle({210.0 + i * 10, 160});
        field.view->powerupTouchOn(where, POWERUP_HOLE);
        EXPECT_EQ(holes.v, stones == 5 ? 1 : 0) << stones;
    }
}

TEST(BlackHole, PullsInAMeteorWhoseTrailItTookFramesBefore) {
    ViewField field(6, ownHole);
    LaunchItem item{.camera = field.view, .isPowerup = false};
    item.row.kind = 0;
    item.row.time = ValueSpec::of(2800);
    item.row.size = ValueSpec::of(1);
    item.row.position = ValueSpec::of(1);
    Particle& meteor = *Particle::launch(item);
    // Without this check a launch that gave a plain particle would let the test pass with no trail
    // involved.
    ASSERT_TRUE(meteor.isMeteor());
    // The launch decides where the meteor starts, so the hole is placed relative to it.
    Rect& where = field.view->layer(6).add<Rect>(10, 10);
    where.x = meteor.x + 100;
    where.y = meteor.y;
    field.view->powerupTouchOn(where, POWERUP_HOLE);
    // The pull lasts well past the frame that frees the trail's group.
    field.run(1000);
    EXPECT_EQ(field.view->counts.particles, 0);
}

TEST(BlackHole, TakesAShipsHealthRingAndLeavesItsRingBackground) {
    ViewField field(6, ownHole);
    LaunchItem item{.camera = field.view};
    item.row.kind = ROW_SPACESHIP;
    item.row.time = ValueSpec::of(20000);
    item.row.size = ValueSpec::of(1);
    item.row.position = ValueSpec::of(1);
    Spaceship& ship = Spaceship::launch(item);
    field.run(1000);
    ship.hit(STRENGTH_ENERGY);
    // These references turn false once their object is gone, so they can still be asked after the
    // hole has taken the ship apart.
    const Ref<DisplayObject> background(ship.child(0));
    const Ref<DisplayObject> ring(ship.child(1));
    // Makes sure that child 1 really is the ring, since the checks below rely on the order of the
    // children.
    ASSERT_EQ(static_cast<Sprite&>(*ring.get()).sequence(), "ring");
    Rect& where = field.view->layer(6).add<Rect>(10, 10);
    where.x = ship.x + 50;
    where.y = ship.y;
    field.view->powerupTouchOn(where, POWERUP_HOLE);
    EXPECT_TRUE(background);
    EXPECT_FALSE(ring);
    field.run(1500);
    EXPECT_EQ(field.view->counts.spaceships, 0);
}

TEST(BlackHole, AnEmptyHoleStillTurnsAndCountsInTheChain) {
    ViewField field(6, ownHole);
    Rect& where = field.view->layer(6).add<Rect>(10, 10);
    field.view->powerupTouchOn(where, POWERUP_HOLE);
    // The chain is read while it still stands at 1; the sound and the hidden sprite are checked
    // 300 ms later, when the vortex is over.
    field.run(950);
    EXPECT_EQ(field.view->combo().hitChain(), 1);
    field.run(300);
    EXPECT_EQ(field.heard(SoundId::VORTEX), 1);
    EXPECT_EQ(field.view->score(), 0);
    EXPECT_FALSE(field.view->vortexSprite().isVisible);
}

}  // namespace
}  // namespace vorlan::test
