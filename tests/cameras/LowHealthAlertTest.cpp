/*
 * Checks the pulsing alarm at low health: its period, its sound, and that a pause silences it
 * without stopping it.
 */
#include "vorlan/controller/cameras/LowHealthAlert.h"

#include "cameras/ViewField.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

TEST(LowHealthAlert, PulsesFasterTheLowerTheHealth) {
    struct Case {
        double health;
        double period;
    };
    // The period is 100 ms per point of health but at least 1000 ms, so health 3 gives 1000 and
    // not 300.
    for (const auto [health, period] : {Case{30, 3000}, {20, 2000}, {10, 1000}, {3, 1000}}) {
        EXPECT_DOUBLE_EQ(LowHealthAlert::period(health).count(), period) << health;
    }
}

TEST(LowHealthAlert, RunsAtLowHealthEvenUnderThePauseAndStopsAboveIt) {
    ViewField field;
    // Leaves 30 of 100 health, hence a period of 3000 ms; the second sound falls within the next
    // 3100 ms.
    field.view->hitStar(-70, 1);
    EXPECT_TRUE(field.view->alert().isRunning());
    EXPECT_EQ(field.heard(SoundId::ALERT), 1);
    field.run(3100);
    EXPECT_EQ(field.heard(SoundId::ALERT), 2);
    field.game.controller.status = STATUS_PAUSE;
    field.run(3000);
    EXPECT_TRUE(field.view->alert().isRunning());
    EXPECT_EQ(field.heard(SoundId::ALERT), 2) << "silent while paused";
    field.game.controller.status = STATUS_GAMEPLAY;
    // One point more makes 31, just above the limit at which the alert runs.
    field.view->star().addHealth(1);
    field.view->verifyAlert();
    EXPECT_FALSE(field.view->alert().isRunning());
    EXPECT_FALSE(field.view->alertVignette().isVisible);
}

}  // namespace
}  // namespace vorlan::test
