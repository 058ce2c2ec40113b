/*
 * Tests the overlay that offers a continue: it counts down from ten and takes a yes or a no.
 * Whatever ends it, the camera's continues list gets exactly one entry, true when accepted and
 * false when declined or run out. Only accepting lowers the owned count. Further presses after the
 * answer prove that the first one stands.
 */
#include "OverlayField.h"
#include "engine/widgets/PushButton.h"
#include "lib/I18N.h"
#include "vorlan/business/RunOverlayParams.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorlan::test {
namespace {

PushButton& button(OverlayField& field, const std::string& id) {
    auto* found = findIn<PushButton>(field.overlay()->view(), [&](const PushButton& b) { return b.id() == id; });
    EXPECT_NE(found, nullptr) << id;
    return *found;
}

// Compares whole texts, so " 1" is not found in " 10".
bool shows(OverlayField& field, const std::string& text) {
    const auto all = field.texts();
    return std::find(all.begin(), all.end(), text) != all.end();
}

TEST(Continue, SaysHowManyContinuesAreOwned) {
    for (auto [owned, key] : {std::pair{1, "leftContinue"}, {3, "leftContinueN"}}) {
        OverlayField field;
        field.store(STORE_CONTINUE).v = owned;
        field.open(STATUS_CONTINUE, ContinueParams{&field.camera});
        // Filled from the game's own string table, so the check does not depend on the wording of
        // the message.
        const std::string expected = I18N::fill(field.game.i18n.getString(key), "xx", std::to_string(owned));
        EXPECT_TRUE(shows(field, expected)) << owned;
    }
}

TEST(Continue, AcceptingSpendsExactlyOneAndPlaysOnUnderStatusOne) {
    OverlayField field;
    field.store(STORE_CONTINUE).v = 3;
    field.open(STATUS_CONTINUE, ContinueParams{&field.camera});
    EXPECT_EQ(field.host().began, std::vector<bool>{false});
    field.run(1100);
    EXPECT_EQ(field.game.controller.status, STATUS_CONTINUE);
    PushButton& yes = button(field, "continueYes");
    field.tapOn(yes);
    field.run(400);
    // The second tap must not spend another: 3 - 1 = 2.
    field.tapOn(yes);
    field.run(600);
    EXPECT_EQ(field.store(STORE_CONTINUE).v, 2);
    EXPECT_EQ(field.camera.continues, std::vector<bool>{true});
    EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY);
}

TEST(Continue, AcceptingNeverBringsBackTheStatusOfAnOverlayItReplaced) {
    for (const int status : {STATUS_BONUS, STATUS_ZANDREL, STATUS_UNTOUCHABLE, STATUS_PAUSE, STATUS_HELP}) {
        OverlayField field;
        field.store(STORE_CONTINUE).v = 1;
        // A status left by an earlier overlay. Once the continue is accepted, play must go on
        // under STATUS_GAMEPLAY and not return to this one.
        field.game.controller.status = status;
        field.open(STATUS_CONTINUE, ContinueParams{&field.camera});
        field.run(1100);
        field.tapOn(button(field, "continueYes"));
        field.run(600);
        EXPECT_EQ(field.camera.continues, std::vector<bool>{true}) << status;
        EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY) << status;
    }
}

TEST(Continue, RunsOutAfterTenSecondsAndLaterPressesDoNothing) {
    OverlayField field;
    field.store(STORE_CONTINUE).v = 1;
    field.open(STATUS_CONTINUE, ContinueParams{&field.camera});
    // 50 ms before the ten seconds are up the count still shows 1 and nothing is decided; 150 ms
    // more makes 10100 and ends it.
    field.run(9950);
    EXPECT_TRUE(shows(field, " 1"));
    EXPECT_TRUE(field.camera.continues.empty());
    field.run(150);
    EXPECT_TRUE(shows(field, " 0"));
    field.tapOn(button(field, "continueYes"));
    field.run(400);
    EXPECT_EQ(field.camera.continues, std::vector<bool>{false});
    EXPECT_EQ(field.store(STORE_CONTINUE).v, 1);
    EXPECT_EQ(field.game.controller.status, STATUS_GAMEPLAY);
}

TEST(Continue, DeclineEndsTheRunOnce) {
    OverlayField field;
    field.store(STORE_CONTINUE).v = 2;
    field.open(STATUS_CONTINUE, ContinueParams{&field.camera});
    field.run(1100);
    field.tapOn(button(field, "continueNo"));
    field.run(400);
    // A yes after the no: had it counted, there would be a second entry and one continue fewer.
    field.tapOn(button(field, "continueYes"));
    field.run(400);
    EXPECT_EQ(field.camera.continues, std::vector<bool>{false});
    EXPECT_EQ(field.store(STORE_CONTINUE).v, 2);
}

}  // namespace
}  // namespace vorlan::test
