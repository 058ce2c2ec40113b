/*
 * Checks that the unlock button of an alert charges its price and unlocks its store item once, and
 * does neither when the cash falls one short.
 */
#include "MenuGame.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/menus/AlertParams.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/StoreItem.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(Alert, PaysAndUnlocksOnceWithThePriceAndNotWithACoinLess) {
    struct Case {
        std::int64_t cash;
        bool unlocks;
    };
    for (auto [cash, unlocks] : {Case{90000, true}, {89999, false}}) {
        MenuGame field;
        // Adding the difference leaves exactly the wanted balance, whatever a new game starts
        // with.
        field.data().addCash(cash - field.data().getCash());
        ASSERT_EQ(field.data().getStore("18").k, 1);
        field.openOverlay(scene::ALERT,
                          AlertParams{.strTitle = "t", .strMsg = "m", .numPriceUnlock = 90000, .numID = 18});
        ASSERT_TRUE(field.press("unlock"));
        // The result of the second press goes unchecked, because only its effect matters: neither
        // cash nor item may change again.
        field.press("unlock");
        EXPECT_EQ(field.data().getCash(), unlocks ? 0 : cash) << cash;
        EXPECT_EQ(field.data().getStore("18").k, unlocks ? 0 : 1) << cash;
        EXPECT_EQ(field.data().getStore("18").n, 0) << cash;
        field.run(100);
        EXPECT_EQ(field.overlay(), unlocks ? "" : std::string(scene::ALERT)) << cash;
    }
}

}  // namespace
}  // namespace vorlan::test
