#include "Journey.h"

#include "sheets/infoObstacles.h"
#include "sheets/infoStar.h"
#include "sheets/infoUtilGameplay.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/persistence/StoreItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace vorlan::test {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;
/// The hand's fingertip lies this far up and left of its picture's centre; the tapping hand's a point less.
constexpr double FINGER_X = 21;
constexpr double FINGER_Y = 19;
/// How near the fingertip must pass to what it shows.
constexpr double ON_TARGET = 6;
/// The clear middle of the spotlight, as a share of its width.
constexpr double HOLE_SHARE = 9.0 / 256;
constexpr Point STAR{240, 160};

std::string sheetName(const Sheet& sheet) {
    return std::filesystem::path(sheet.image).stem().string();
}

double distance(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

bool isOn(const Leaf& leaf, const Sheet& sheet, int first, int count) {
    return leaf.sheet == sheetName(sheet) && leaf.frame >= first && leaf.frame < first + count;
}

/// A new player on an empty folder who has named himself and stands at the start of the first lesson.
void nameThePlayer(Journey& journey) {
    ASSERT_TRUE(journey.waitForOverlay("Profile"));
    journey.say("type Ada");
    journey.say("key enter");
    journey.tapFrame("scnButtons", 11);
}

/// A player who already has a name and comes back to the game in lesson `id`.
void comeBackInLesson(Journey& journey, int id) {
    journey.wait(100);
    journey.say("box profile userName \"Ada\"");
    journey.say("box profile nCurrentHowToPlayID " + std::to_string(id));
    journey.restart();
}

int savedLesson(Journey& journey) {
    return journey.say("box profile")["box"]["nCurrentHowToPlayID"].get<int>();
}

bool waitForLesson(Journey& journey, int id) {
    const std::string title = journey.text("howToPlay" + std::to_string(id));
    return journey.waitUntil(
        [&] { return journey.find(title).has_value() && journey.status() == 9 && journey.scene() == "GamePlay"; },
        10000);
}

std::optional<Leaf> hand(Journey& journey) {
    const auto all = journey.leaves();
    for (auto leaf = all.rbegin(); leaf != all.rend(); ++leaf) {
        if (isOn(*leaf, infoUtilUi::SHEET, infoUtilUi::HAND.start, infoUtilUi::HAND.count) && leaf->alpha > 0.5)
            return *leaf;
    }
    return std::nullopt;
}

std::optional<Leaf> spotlight(Journey& journey) {
    for (const Leaf& leaf : journey.leaves()) {
        if (isOn(leaf, infoUtilUi::SHEET, infoUtilUi::SPOTLIGHT.number, 1) && leaf.alpha > 0.7) return leaf;
    }
    return std::nullopt;
}

/// The spotlight as it stood when it had closed in furthest, before it faded: what it shows lies in its clear
/// middle, wholly or, with `isCentreEnough`, with its centre.
void expectInSpotlight(Journey& journey, const std::vector<Leaf>& targets, const std::string& what,
                       bool isCentreEnough = false) {
    ASSERT_FALSE(targets.empty()) << what << " is not on screen:\n" << journey.describe();
    ASSERT_TRUE(journey.waitUntil([&] { return spotlight(journey).has_value(); }, 6000, FRAME_MS))
        << "no spotlight over " << what << "; the screen shows:\n"
        << journey.describe();
    std::optional<Leaf> closest;
    for (double ms = 0; ms < 2000; ms += FRAME_MS) {
        const auto now = spotlight(journey);
        if (!now) break;
        closest = now;
        journey.wait(FRAME_MS);
    }
    const double hole = closest->w * HOLE_SHARE;
    for (const Leaf& target : targets) {
        const double reach = isCentreEnough ? 0 : std::max(target.w, target.h) / 2;
        EXPECT_LE(distance(closest->x, closest->y, target.x, target.y) + reach, hole)
            << "the spotlight at (" << closest->x << ", " << closest->y << ") misses " << what << " at (" << target.x
            << ", " << target.y << ")";
    }
}

std::vector<Leaf> iceBlocks(Journey& journey) {
    std::vector<Leaf> found;
    for (const Leaf& leaf : journey.leaves()) {
        if (leaf.sheet == sheetName(infoObstacles::SHEET) && leaf.alpha == 1) found.push_back(leaf);
    }
    return found;
}

std::vector<Leaf> leavesOf(Journey& journey, const Sheet& sheet, int first, int count = 1) {
    std::vector<Leaf> found;
    for (const Leaf& leaf : journey.leaves()) {
        if (isOn(leaf, sheet, first, count)) found.push_back(leaf);
    }
    return found;
}

std::vector<Leaf> withText(Journey& journey, const std::string& text) {
    auto found = journey.find(text);
    return found ? std::vector{*found} : std::vector<Leaf>{};
}

/// Follows the hand through one demonstration of a swipe: its fingertip passes over every block, and the trail
/// lies over them all while it plays.
void expectTheSweepOver(Journey& journey, const std::vector<Leaf>& blocks, const FrameRun& trailFrames) {
    std::vector<double> nearest(blocks.size(), 1e9);
    bool isTrailSeen = false;
    ASSERT_TRUE(journey.waitUntil([&] { return hand(journey).has_value(); }, 4000, FRAME_MS)) << journey.describe();
    for (double ms = 0; ms < 2500; ms += FRAME_MS) {
        for (const Leaf& leaf : journey.leaves()) {
            if (isOn(leaf, infoUtilUi::SHEET, infoUtilUi::HAND.start, infoUtilUi::HAND.count) && leaf.alpha > 0.5) {
                for (std::size_t i = 0; i < blocks.size(); ++i) {
                    nearest[i] =
                        std::min(nearest[i], distance(leaf.x - FINGER_X, leaf.y - FINGER_Y, blocks[i].x, blocks[i].y));
                }
            }
            if (isOn(leaf, infoUtilUi::SHEET, trailFrames.start, trailFrames.count) && leaf.alpha > 0.5) {
                isTrailSeen = true;
                for (const Leaf& block : blocks) {
                    EXPECT_LE(std::abs(block.x - leaf.x), leaf.w / 2) << "the trail misses the block at " << block.x;
                    EXPECT_LE(std::abs(block.y - leaf.y), leaf.h / 2) << "the trail misses the block at " << block.y;
                }
            }
        }
        journey.wait(FRAME_MS);
    }
    EXPECT_TRUE(isTrailSeen);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_LE(nearest[i], ON_TARGET) << "the hand passes " << nearest[i] << " points from the block at ("
                                         << blocks[i].x << ", " << blocks[i].y << ")";
    }
}

std::vector<std::pair<double, double>> centres(const std::vector<Leaf>& leaves) {
    std::vector<std::pair<double, double>> points;
    for (const Leaf& leaf : leaves) points.emplace_back(leaf.x, leaf.y);
    return points;
}

void doubleTapTheStar(Journey& journey) {
    journey.tapAt(STAR.x, STAR.y, 100);
    journey.tapAt(STAR.x, STAR.y, 0);
}

/// Swipes every ice block near the star with a short stroke of its own, keeping clear of the planets, until the
/// lesson is passed or `maxMs` is up.
void swipeTheBlocksAroundThePlanets(Journey& journey, int lesson, double maxMs) {
    const double start = journey.state()["ms"].get<double>();
    while (savedLesson(journey) == lesson && journey.state()["ms"].get<double>() - start < maxMs) {
        const auto planets = leavesOf(journey, infoStar::SHEET, infoStar::UNTOUCHABLE.number);
        for (const Leaf& block : iceBlocks(journey)) {
            const bool isNearAPlanet = std::any_of(planets.begin(), planets.end(), [&](const Leaf& planet) {
                return distance(planet.x, planet.y, block.x, block.y) < 60;
            });
            if (isNearAPlanet || distance(block.x, block.y, STAR.x, STAR.y) > 200) continue;
            journey.stroke({{block.x - 12, block.y - 12}, {block.x + 12, block.y + 12}}, 2);
        }
        journey.wait(100);
    }
}

TEST(Tutorial, ANewPlayerLearnsAllFiveLessonsAndMeetsTheMenuWithChargesAndShots) {
    Journey journey;
    nameThePlayer(journey);

    // Lesson 1: the hand sweeps once along the four frozen blocks, and one stroke along them takes them all.
    ASSERT_TRUE(waitForLesson(journey, 1)) << journey.describe();
    ASSERT_TRUE(journey.waitUntil([&] { return hand(journey).has_value(); }, 4000, FRAME_MS));
    auto blocks = iceBlocks(journey);
    ASSERT_EQ(blocks.size(), 4U) << journey.describe();
    expectTheSweepOver(journey, blocks, infoUtilUi::SWIPE_TRAIL);
    std::sort(blocks.begin(), blocks.end(), [](const Leaf& a, const Leaf& b) { return a.x < b.x; });
    journey.stroke(centres(blocks));
    ASSERT_TRUE(journey.waitUntil([&] { return savedLesson(journey) == 2; }, 8000)) << journey.describe();

    // Lesson 2: four blocks round the star and three further out; the stroke goes round the star, then out.
    ASSERT_TRUE(waitForLesson(journey, 2)) << journey.describe();
    ASSERT_TRUE(journey.waitUntil([&] { return hand(journey).has_value(); }, 4000, FRAME_MS));
    blocks = iceBlocks(journey);
    ASSERT_EQ(blocks.size(), 7U) << journey.describe();
    expectTheSweepOver(journey, blocks, infoUtilUi::CIRCLE_TRAIL);
    const auto reach = [](const Leaf& leaf) { return distance(leaf.x, leaf.y, STAR.x, STAR.y); };
    const auto bearing = [](const Leaf& leaf) {
        const double degrees = std::atan2(leaf.y - STAR.y, leaf.x - STAR.x) * 180 / std::numbers::pi;
        return degrees < 0 ? degrees + 360 : degrees;
    };
    std::sort(blocks.begin(), blocks.end(), [&](const Leaf& a, const Leaf& b) {
        const bool aNear = reach(a) < 70;
        const bool bNear = reach(b) < 70;
        if (aNear != bNear) return aNear;
        return aNear ? bearing(a) > bearing(b) : a.y < b.y;
    });
    journey.stroke(centres(blocks));
    ASSERT_TRUE(journey.waitUntil([&] { return savedLesson(journey) == 3; }, 8000)) << journey.describe();

    // Lesson 3: the spotlight shows the shots, the hand taps the spaceship, and taps bring it down.
    ASSERT_TRUE(waitForLesson(journey, 3)) << journey.describe();
    {
        auto counter = withText(journey, " :20");
        const auto icon = leavesOf(journey, infoUtilGameplay::SHEET, infoUtilGameplay::SHOT.number);
        counter.insert(counter.end(), icon.begin(), icon.end());
        expectInSpotlight(journey, counter, "the shot counter");
    }
    ASSERT_TRUE(journey.waitUntil([&] { return hand(journey).has_value(); }, 6000, FRAME_MS)) << journey.describe();
    {
        auto parts = iceBlocks(journey);
        ASSERT_FALSE(parts.empty());
        const Leaf ship =
            *std::max_element(parts.begin(), parts.end(), [](const Leaf& a, const Leaf& b) { return a.w < b.w; });
        const Leaf finger = *hand(journey);
        EXPECT_LE(distance(finger.x - (FINGER_X - 1), finger.y - FINGER_Y, ship.x, ship.y), ON_TARGET);
        for (int shot = 0; shot < 12 && savedLesson(journey) == 3; ++shot) journey.tapAt(ship.x, ship.y, 250);
    }
    ASSERT_TRUE(journey.waitUntil([&] { return savedLesson(journey) == 4; }, 8000)) << journey.describe();

    // Lesson 4: the spotlight shows the strikes, then the planet; the hand warns off it; the blocks are swiped
    // round the planets.
    ASSERT_TRUE(waitForLesson(journey, 4)) << journey.describe();
    expectInSpotlight(journey, leavesOf(journey, infoUtilGameplay::SHEET, infoUtilGameplay::STRIKE.number),
                      "the strike marks");
    expectInSpotlight(journey, leavesOf(journey, infoStar::SHEET, infoStar::UNTOUCHABLE.number), "the planet", true);
    ASSERT_TRUE(journey.waitUntil([&] { return hand(journey).has_value(); }, 4000, FRAME_MS)) << journey.describe();
    {
        const auto planets = leavesOf(journey, infoStar::SHEET, infoStar::UNTOUCHABLE.number);
        ASSERT_EQ(planets.size(), 1U);
        const Leaf finger = *hand(journey);
        EXPECT_LE(distance(finger.x - FINGER_X, finger.y - FINGER_Y, planets[0].x, planets[0].y), ON_TARGET);
    }
    journey.waitUntil([&] { return !hand(journey).has_value(); }, 3000, FRAME_MS);
    swipeTheBlocksAroundThePlanets(journey, 4, 30000);
    ASSERT_EQ(savedLesson(journey), 5) << journey.describe();

    // Lesson 5: the spotlight shows the charges, the hand double-taps the star, and two special moves clear two
    // waves.
    ASSERT_TRUE(waitForLesson(journey, 5)) << journey.describe();
    {
        auto counter = withText(journey, " :5");
        const auto icon = leavesOf(journey, infoUtilGameplay::SHEET, infoUtilGameplay::SPECIAL_MOVE.number);
        counter.insert(counter.end(), icon.begin(), icon.end());
        expectInSpotlight(journey, counter, "the special-move counter");
    }
    ASSERT_TRUE(journey.waitUntil([&] { return hand(journey).has_value(); }, 6000, FRAME_MS)) << journey.describe();
    {
        const Leaf finger = *hand(journey);
        EXPECT_LE(distance(finger.x - (FINGER_X - 2), finger.y - FINGER_Y, STAR.x, STAR.y), ON_TARGET);
    }
    journey.wait(500);
    doubleTapTheStar(journey);
    ASSERT_TRUE(journey.waitForOverlay("Zandrel", 2000)) << journey.describe();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.status() == 9 && journey.state()["obstacles"] > 0; }, 8000));
    journey.wait(1500);
    doubleTapTheStar(journey);
    ASSERT_TRUE(journey.waitForOverlay("Zandrel", 2000)) << journey.describe();

    const std::string done = journey.text("howToPlayDone");
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find(done).has_value(); }, 8000)) << journey.describe();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find(journey.text("lastFrontend")).has_value(); }, 10000))
        << journey.describe();
    EXPECT_EQ(journey.status(), 0);
    EXPECT_EQ(savedLesson(journey), 6);
    const Json store = journey.say("box store")["box"];
    EXPECT_EQ(store[std::to_string(STORE_ZANDREL)]["v"], 5);
    EXPECT_EQ(store[std::to_string(STORE_SHOT)]["v"], 250);
}

TEST(Tutorial, AStarLostOnAPlanetStartsTheLessonAgain) {
    Journey journey;
    comeBackInLesson(journey, 4);
    ASSERT_TRUE(waitForLesson(journey, 4)) << journey.describe();
    // While the hand shows the planet, a touch on it does nothing.
    ASSERT_TRUE(journey.waitUntil([&] { return hand(journey).has_value(); }, 8000, FRAME_MS)) << journey.describe();
    auto planet = leavesOf(journey, infoStar::SHEET, infoStar::UNTOUCHABLE.number);
    ASSERT_EQ(planet.size(), 1U);
    journey.tapAt(planet[0].x, planet[0].y, 100);
    EXPECT_EQ(journey.state()["health"], 100.0);
    ASSERT_TRUE(journey.waitUntil([&] { return !hand(journey).has_value(); }, 3000, FRAME_MS));

    planet = leavesOf(journey, infoStar::SHEET, infoStar::UNTOUCHABLE.number);
    ASSERT_FALSE(planet.empty());
    journey.tapAt(planet[0].x, planet[0].y, 0);
    ASSERT_TRUE(journey.waitForScene("LoadingScene", 6000)) << journey.describe();
    ASSERT_TRUE(waitForLesson(journey, 4)) << journey.describe();
    EXPECT_EQ(savedLesson(journey), 4);
    EXPECT_EQ(journey.state()["health"], 100.0);
    EXPECT_TRUE(journey.waitUntil([&] { return hand(journey).has_value(); }, 8000, FRAME_MS)) << journey.describe();
}

TEST(Tutorial, APlayerWhoLeavesInTheThirdLessonComesBackToIt) {
    Journey journey;
    comeBackInLesson(journey, 3);
    ASSERT_TRUE(waitForLesson(journey, 3)) << journey.describe();
    // There is no pause in a lesson: the back key leaves the lesson running.
    journey.say("key back");
    journey.wait(500);
    EXPECT_EQ(journey.overlay(), "");
    EXPECT_EQ(journey.status(), 9);

    journey.restart();
    ASSERT_TRUE(waitForLesson(journey, 3)) << journey.describe();
    EXPECT_EQ(savedLesson(journey), 3);
    EXPECT_EQ(journey.find(" :20").has_value(), true) << journey.describe();
}

}  // namespace
}  // namespace vorlan::test
