/*
 * Launches ice blocks one by one, leaving isPowerup unset in the item, and compares the share that
 * come out as carriers with the odds expected without and with the assist.
 */
#include "vorlan/entities/Particle.h"

#include "support/GameField.h"
#include "vorlan/persistence/StoreItem.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

using test::GameField;

TEST(Particle, TheDoublePowerupAssistMakesCarriersMoreFrequent) {
    // At group 1 one block in 34 carries a power-up, and one in 27 under the assist.
    struct Case {
        int assist;
        int odds;
    };
    constexpr int LAUNCHES = 20000;
    for (const auto [assist, odds] : {Case{0, 34}, {STORE_DOUBLE_POWERUP, 27}}) {
        GameField field;
        field.camera.codAssist = assist;
        int carriers = 0;
        for (int k = 1; k <= LAUNCHES; ++k) {
            LaunchItem item{.camera = &field.camera, .currentGroup = 1};
            item.row.kind = ROW_ICE;
            item.row.time = ValueSpec::of(5000);
            item.row.size = ValueSpec::of(1);
            item.row.position = ValueSpec::of(1);
            Particle* block = Particle::launch(item);
            ASSERT_NE(block, nullptr);
            carriers += block->isPowerup ? 1 : 0;
            block->removeSelf();
            if (k % 500 == 0) field.frame();
        }
        // Of 20000 blocks about 588 or 741 should carry. A tenth either way gives 529 to 647 and
        // 667 to 814, which do not overlap, so an assist without effect fails.
        EXPECT_NEAR(double(carriers) / LAUNCHES, 1.0 / odds, 0.1 / odds) << "assist " << assist;
    }
}

}  // namespace
}  // namespace vorlan
