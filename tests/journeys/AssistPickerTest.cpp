/*
 * Plays the assist picker with taps and swipes in a whole game, and checks what the chosen assist
 * does to the run and what it costs. Each journey is first turned into a returning player by
 * editing the saved profile and store and restarting; then the picker is opened, an assist is
 * scrolled to and tapped, and play is pressed. Stock is read straight from the game's saved data,
 * while effects are read from the journey's state and from the frames on the screen.
 */
#include "Journey.h"

#include "app/GameApp.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/persistence/Persistence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace vorlan::test {
namespace {

// The assists are the store goods 9 to 18, saved under their number written as text.
constexpr int FIRST_ASSIST = 9;
constexpr int LAST_ASSIST = 18;
/// The results' mark of doubled coins.
constexpr int DOUBLE_BADGE = 36;
// Frames are looked up by the sheet's bare name, so the folder and the extension are cut from its
// image path.
const std::string BUTTONS = std::filesystem::path(infoButtons::SHEET.image).stem().string();

int iconOf(int assist) {
    return infoButtons::storeItemIcon(assist).number;
}

// Goes through the journey on each call, so that a call made after a restart reaches the game that
// is running then.
Persistence& savedData(Journey& journey) {
    return journey.game().app().game().controller.getData();
}

std::int64_t owned(Journey& journey, int assist) {
    return savedData(journey).getStore(std::to_string(assist)).v;
}

/// A returning player who has bought `count` of every assist, back at the menu.
void comeBackOwningEveryAssist(Journey& journey, int count) {
    ASSERT_TRUE(journey.waitForOverlay("Profile"));
    journey.say("box profile userName \"Ada\"");
    // The lessons are numbered 1 to 5; 6 stands past the last, so the restart leads to the menu
    // and not into a lesson.
    journey.say("box profile nCurrentHowToPlayID 6");
    Persistence& data = savedData(journey);
    for (int assist = FIRST_ASSIST; assist <= LAST_ASSIST; ++assist) {
        StoreItem item = data.getStore(std::to_string(assist));
        // A k of zero makes the good unlocked; v is the number owned.
        item.k = 0;
        item.v = count;
        data.setStore(std::to_string(assist), item);
    }
    journey.wait(100);
    journey.restart();
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find(journey.text("lastFrontend")).has_value(); }, 10000));
}

void openThePicker(Journey& journey) {
    journey.tapFrame(BUTTONS, infoButtons::PLAY.number, 0);
    ASSERT_TRUE(journey.waitForOverlay("Assist")) << journey.describe();
    // The shelf drops in and the corners slide in.
    journey.wait(1800);
}

/// Drags the shelf until the assist's slot stands inside the screen; whether it got there.
bool scrollTo(Journey& journey, int assist) {
    // The visible edges depend on the screen's shape, so they are taken from the running game.
    const double left = journey.game().app().game().constants.LEFT;
    const double right = journey.game().app().game().constants.RIGHT;
    for (int drag = 0; drag < 8; ++drag) {
        const auto slot = journey.findFrame(BUTTONS, iconOf(assist));
        if (!slot) return false;
        if (slot->x - slot->w / 2 >= left && slot->x + slot->w / 2 <= right) return true;
        // The shelf follows the finger. A slot past the right edge needs a drag to the left: by is
        // -150 and the finger goes from x 315 to 165. A slot past the left edge gets the opposite
        // drag, from 165 to 315.
        const double by = slot->x + slot->w / 2 > right ? -150 : 150;
        journey.swipe(240 - by / 2, slot->y, 240 + by / 2, slot->y, 10);
        journey.wait(100);
    }
    return false;
}

void choose(Journey& journey, int assist) {
    ASSERT_TRUE(scrollTo(journey, assist)) << "assist " << assist << " cannot be reached:\n" << journey.describe();
    journey.tapFrame(BUTTONS, iconOf(assist));
}

// Returns without waiting, so that a test can act or look in the very next frame.
void pressPlay(Journey& journey) {
    journey.tapFrame(BUTTONS, infoButtons::PLAY.number, 0);
}

/// The picker gone and the run under way.
void waitForTheRun(Journey& journey) {
    // Status 1 is the run. Looking once a frame hands over as soon as the run begins, which leaves
    // the caller time to look before the first launch.
    ASSERT_TRUE(
        journey.waitUntil([&] { return journey.overlay().empty() && journey.status() == 1; }, 3000, 1000.0 / 60))
        << journey.describe();
}

/// Whether `holds` comes true before the run has launched its first obstacle.
bool holdsBeforeTheFirstLaunch(Journey& journey, const std::function<bool(const Json&)>& holds) {
    for (double ms = 0; ms < 3000; ms += 1000.0 / 60) {
        const Json state = journey.state();
        // The obstacles are checked first, so a state that becomes right only in the frame of the
        // first launch does not count.
        if (state["obstacles"].get<int>() > 0) return false;
        if (holds(state)) return true;
        journey.wait(1000.0 / 60);
    }
    return false;
}

/// A run left to itself with no finger on the screen, from the picker with `assist` chosen (0: none).
struct Unguarded {
    // Health points lost by the first hit, as a positive number; 0 if none was seen.
    double firstLoss = 0;
    std::int64_t coins = 0;
    bool isDoubleBadgeSeen = false;
};

Unguarded runUnguarded(int assist) {
    Journey journey;
    comeBackOwningEveryAssist(journey, 1);
    // Read before the run, so that the difference at the end is the run's pay alone.
    const std::int64_t cashBefore = journey.say("cash")["cash"];
    openThePicker(journey);
    if (assist != 0) choose(journey, assist);
    pressPlay(journey);
    waitForTheRun(journey);
    Unguarded seen;
    journey.waitUntil(
        [&] {
            const Json state = journey.state();
            // The state has no health outside a run. Stopping in the first frame below 100 keeps
            // later hits out of the figure.
            if (state.contains("health") && state["health"].get<double>() < 100) {
                seen.firstLoss = 100 - state["health"].get<double>();
            }
            return seen.firstLoss > 0;
        },
        30000, 1000.0 / 60);
    // An ASSERT cannot stand here, because it returns nothing and this function returns a value.
    EXPECT_TRUE(journey.waitForOverlay("GamePlayResults", 60000)) << journey.describe();
    // Without the badge this waits its full 15 seconds, and that is how its absence is
    // established.
    journey.waitUntil(
        [&] {
            seen.isDoubleBadgeSeen = journey.findFrame(BUTTONS, DOUBLE_BADGE).has_value();
            return seen.isDoubleBadgeSeen;
        },
        15000);
    seen.coins = journey.say("cash")["cash"].get<std::int64_t>() - cashBefore;
    return seen;
}

TEST(AssistPicker, EachMultiplierAndJumpChosenWithAFingerStartsTheRunWithItAndCostsOne) {
    struct Case {
        int assist;
        int multiplier;
        int nebula;
    };
    // Assists 13 and 14 set the multiplier and leave the run in the first nebula; 15 to 18 start
    // it in nebula 2 to 5 with the multiplier at 1.
    for (const Case c : {Case{13, 2, 1}, {14, 4, 1}, {15, 1, 2}, {16, 1, 3}, {17, 1, 4}, {18, 1, 5}}) {
        SCOPED_TRACE("assist " + std::to_string(c.assist));
        Journey journey;
        comeBackOwningEveryAssist(journey, 2);
        openThePicker(journey);
        choose(journey, c.assist);
        pressPlay(journey);
        waitForTheRun(journey);
        EXPECT_TRUE(holdsBeforeTheFirstLaunch(journey, [&](const Json& state) {
            return state["multiplier"] == c.multiplier && state["nebula"] == c.nebula;
        })) << journey.state().dump();
        // With two of each owned, the chosen one must drop to 1 and the rest stay at 2, so a
        // charge made twice or to another assist shows.
        for (int other = FIRST_ASSIST; other <= LAST_ASSIST; ++other) {
            EXPECT_EQ(owned(journey, other), other == c.assist ? 1 : 2) << "assist " << other;
        }
        if (c.nebula > 1) {
            // The nebula's challenge wave lets the run pass without a fight.
            journey.wait(6000);
            EXPECT_EQ(journey.state()["nebula"], c.nebula);
            EXPECT_NE(journey.overlay(), "Challenge") << journey.describe();
        }
    }
}

TEST(AssistPicker, TheAssistsThatActLaterInTheRunCostOneAtItsStart) {
    // More carriers, a tougher star, doubled coins and fewer planets show only as the run goes on; their price is
    // paid as it starts.
    for (const int assist : {9, 10, 11, 12}) {
        SCOPED_TRACE("assist " + std::to_string(assist));
        Journey journey;
        comeBackOwningEveryAssist(journey, 1);
        openThePicker(journey);
        choose(journey, assist);
        pressPlay(journey);
        waitForTheRun(journey);
        for (int other = FIRST_ASSIST; other <= LAST_ASSIST; ++other) {
            EXPECT_EQ(owned(journey, other), other == assist ? 0 : 1) << "assist " << other;
        }
    }
}

TEST(AssistPicker, DoubleResistanceHalvesTheFirstHitAndDoubleCoinsDoublesThePay) {
    const Unguarded plain = runUnguarded(0);
    const Unguarded resistant = runUnguarded(10);
    const Unguarded paid = runUnguarded(11);
    ASSERT_GT(plain.firstLoss, 0);
    // Halves round up on the negative change, which favours the star: a loss of 25 becomes -12.5,
    // then -12, so 12 points are lost. The comparison relies on both runs meeting the same first
    // hit.
    EXPECT_EQ(resistant.firstLoss, -std::floor(-plain.firstLoss * 0.5 + 0.5));
    // With no coins earned, the doubling below would hold for nothing, as twice 0 is 0.
    ASSERT_GT(plain.coins, 0);
    EXPECT_EQ(paid.coins, 2 * plain.coins);
    EXPECT_TRUE(paid.isDoubleBadgeSeen);
    EXPECT_FALSE(plain.isDoubleBadgeSeen);
}

TEST(AssistPicker, TheFirstAnswerWinsAndBackAfterPlayDoesNothing) {
    Journey journey;
    comeBackOwningEveryAssist(journey, 2);
    openThePicker(journey);
    choose(journey, 13);
    // A second press while the picker slides out, and the back key after it, change nothing.
    const auto play = journey.findFrame(BUTTONS, infoButtons::PLAY.number);
    // The place is noted before the press, because the button moves away with the picker and the
    // second tap must land where it stood.
    ASSERT_TRUE(play);
    pressPlay(journey);
    journey.tapAt(play->x, play->y, 0);
    journey.say("key back");
    waitForTheRun(journey);
    journey.wait(1000);
    // One of two is left; a second charge would have brought it to 0.
    EXPECT_EQ(owned(journey, 13), 1);
    EXPECT_EQ(journey.scene(), "GamePlay");
    EXPECT_EQ(journey.state()["multiplier"], 2);
    EXPECT_EQ(journey.status(), 1);
}

TEST(AssistPicker, BackInThePickerReturnsToTheMenuWithNothingSpent) {
    Journey journey;
    comeBackOwningEveryAssist(journey, 2);
    openThePicker(journey);
    // Status 11 is the open picker and 0, checked further down, the menu.
    EXPECT_EQ(journey.status(), 11);
    choose(journey, 14);
    journey.say("key back");
    ASSERT_TRUE(journey.waitUntil([&] { return journey.find(journey.text("lastFrontend")).has_value(); }, 10000))
        << journey.describe();
    EXPECT_EQ(journey.status(), 0);
    for (int assist = FIRST_ASSIST; assist <= LAST_ASSIST; ++assist) {
        EXPECT_EQ(owned(journey, assist), 2) << "assist " << assist;
    }
}

TEST(AssistPicker, OnANarrowScreenTheShelfScrollsToEveryOwnedAssist) {
    Journey journey({"--size", "1024x768"});
    comeBackOwningEveryAssist(journey, 1);
    openThePicker(journey);
    const auto last = journey.findFrame(BUTTONS, iconOf(LAST_ASSIST));
    ASSERT_TRUE(last);
    EXPECT_GT(last->x + last->w / 2, journey.game().app().game().constants.RIGHT) << "the row fits; nothing to scroll";
    // The order makes the shelf travel to its far end, back to its start, to the middle and to the
    // end again, so drags in both directions are tried.
    for (int assist : {LAST_ASSIST, FIRST_ASSIST, 14, LAST_ASSIST}) {
        EXPECT_TRUE(scrollTo(journey, assist)) << "assist " << assist << ":\n" << journey.describe();
    }
    // Dragging never chose anything; a tap on the last assist does, and the run jumps to the fifth nebula.
    choose(journey, LAST_ASSIST);
    pressPlay(journey);
    waitForTheRun(journey);
    EXPECT_TRUE(holdsBeforeTheFirstLaunch(journey, [](const Json& state) { return state["nebula"] == 5; }));
    EXPECT_EQ(owned(journey, LAST_ASSIST), 0);
    // Assist 14 was dragged into view but not tapped, so it is not spent.
    EXPECT_EQ(owned(journey, 14), 1);
}

}  // namespace
}  // namespace vorlan::test
