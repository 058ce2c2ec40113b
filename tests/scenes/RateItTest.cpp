/*
 * Opens the rating screen with the scene that is to follow in its parameters, then answers it by
 * button or back key. Each answer is judged by the balance, the saved flag, what was opened
 * outside the game and the scene reached.
 */
#include "MenuGame.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/persistence/Persistence.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(RateIt, YesPaysOnceOpensTheRatingAndGoesOnToTheChosenScreen) {
    MenuGame field;
    const auto before = field.data().getCash();
    field.open(scene::RATE_IT, LoadingSceneParams{.scene = std::string(scene::QUIT), .numTypeRanking = 3});
    ASSERT_TRUE(field.press("yes"));
    // A second press must change nothing: the balance rises by 250, not 500, and the rating is
    // opened a single time.
    field.press("yes");
    EXPECT_EQ(field.data().getCash(), before + 250);
    EXPECT_TRUE(field.data().getProfile("isBeenRated").get<bool>());
    EXPECT_EQ(field.outside.opened, std::vector<std::string>{"rate https://store.example/vorlan"});
    EXPECT_EQ(field.scene(), scene::QUIT);
}

TEST(RateIt, NoAndBackPayNothingAndGoOn) {
    for (bool byKey : {false, true}) {
        MenuGame field;
        const auto before = field.data().getCash();
        field.open(scene::RATE_IT, LoadingSceneParams{.scene = std::string(scene::QUIT)});
        if (byKey) {
            // Calling the handler runs no time by itself, so the game is run on afterwards;
            // press() already lets the release run.
            field.game.globals_bntBackRelease();
            field.run(1000);
        } else {
            ASSERT_TRUE(field.press("no"));
        }
        EXPECT_EQ(field.data().getCash(), before) << byKey;
        EXPECT_FALSE(field.data().getProfile("isBeenRated").get<bool>()) << byKey;
        EXPECT_TRUE(field.outside.opened.empty()) << byKey;
        EXPECT_EQ(field.scene(), scene::QUIT) << byKey;
    }
}

}  // namespace
}  // namespace vorlan::test
