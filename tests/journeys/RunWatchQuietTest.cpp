#include "WaveRun.h"

#include "RunWatch.h"

#include <gtest/gtest.h>

namespace vorlan::test {
namespace {

// A game's watch is made with the game, before its first scene reads the wave table; the quiet it allows a run is
// still the one the table gives, as for a watch made once the table is read.
TEST(RunWatch, AllowsARunTheQuietOfTheWaveTableReadAfterIt) {
    Journey journey;
    comeBack(journey, {});
    startRun(journey);
    const RunWatch madeLate(journey.game());
    EXPECT_EQ(journey.watch().longestQuietMs(), madeLate.longestQuietMs());
}

}  // namespace
}  // namespace vorlan::test
