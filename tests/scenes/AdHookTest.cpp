#include "MenuGame.h"
#include "vorlan/business/Status.h"
#include "vorlan/persistence/Persistence.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

// A video outlives the screen that asked for it when the player leaves while it loads: its end must still pay, and
// reach nothing of the screen that has gone.
TEST(AdHook, AVideoThatEndsAfterTheStoreHasGoneStillPaysAndTouchesNoStore) {
    MenuGame game;
    game.data().setProfile("isSeenHelpStore", true);
    game.open(scene::STORE);
    game.ads.loaded.insert(AD_REWARDED);
    ASSERT_TRUE(game.press("video"));
    game.ads.tell("playbackBegan", AD_REWARDED);
    game.open(scene::OPTIONS);
    game.run(1000);
    ASSERT_EQ(game.scene(), std::string(scene::OPTIONS));
    const auto cash = game.data().getCash();
    game.ads.tell("hidden", AD_REWARDED);
    EXPECT_EQ(game.data().getCash(), cash + 100);
    EXPECT_FALSE(game.game.globals_adCallbackListener);
}

}  // namespace
}  // namespace vorlan::test
