/*
 * Compares two RGBA pixels channel by channel and gives gtest a result whose failure text holds
 * both pixels whole, not just the channel that differed.
 */
#include "HeadlessCanvas.h"

#include <cstdlib>
#include <sstream>

namespace vorlan::test {

::testing::AssertionResult near(std::array<int, 4> actual, std::array<int, 4> expected, int slack) {
    for (std::size_t c = 0; c < 4; ++c) {
        // A difference equal to the slack passes.
        if (std::abs(actual[c] - expected[c]) > slack) {
            std::ostringstream out;
            out << "pixel " << actual[0] << "," << actual[1] << "," << actual[2] << "," << actual[3] << " is not "
                << expected[0] << "," << expected[1] << "," << expected[2] << "," << expected[3];
            return ::testing::AssertionFailure() << out.str();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vorlan::test
