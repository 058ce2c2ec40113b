#include "Fixture.h"
#include "support/Mutator.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

using test::SavedGame;

constexpr int SPOILED_SAVES = 60;
constexpr const char* BOXES[] = {"profile", "store", "achievement", "stats", "statsProfile", "social"};

// Whatever a saved box holds when the game starts, the game opens on it, keeps a playable state and never shows a
// negative balance or a good beyond its limit; and what it mended is saved, so the next start finds nothing to mend.
TEST(Mutation, ASpoiledBoxStillOpensAndIsMendedForGood) {
    std::mt19937 random(5);
    for (int round = 0; round < SPOILED_SAVES; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SavedGame game;
        {
            Persistence data = game.cleared();
            data.setProfile("userName", "Ana");
            data.addCash(1200);
            data.getStore("6").v = 500;
            data.setStores({data.getStore("6")});
            game.endFrame();
            game.close();
        }
        const char* box = BOXES[std::uniform_int_distribution<std::size_t>(0, std::size(BOXES) - 1)(random)];
        const auto saved = game.row(box);
        if (!saved) continue;
        game.putRow(box, test::mutate(*saved, random));
        game.open();
        {
            Persistence data = game.data();
            EXPECT_GE(data.getCash(), 0) << box;
            for (StoreItem* item : data.getStoresSorted()) {
                EXPECT_GE(item->v, 0) << box << " item " << item->i;
                if (item->isUpgrade()) {
                    EXPECT_LE(item->v, item->s.back()) << box << " item " << item->i;
                }
            }
            EXPECT_EQ(data.currentMissions().size(), 3U) << box;
            game.endFrame();
        }
        game.close();
        game.lines.clear();
        game.open();
        Persistence again = game.data();
        EXPECT_TRUE(game.lines.empty()) << box << ": " << game.lines.front();
    }
}

}  // namespace
}  // namespace vorlan
