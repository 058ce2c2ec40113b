/*
 * Checks the wave table parser on small tables built from text and on the table shipped with the
 * game. Each small table has five sets and differs from a plain one only in the second, so an
 * error message or a parsed value can be traced to one spot. Refusals go through a helper that
 * turns the thrown error into its text, which is then searched for the expected words. The shipped
 * table is read from disk and judged set by set.
 */
#include "vorlan/business/WaveTable.h"

#include "support/Folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vorlan {
namespace {

// Serves both as the path below the share directory and as the name the parser puts in front of
// its messages. The first two refusal cases spell it out, so a change here has to be made there
// too.
constexpr const char* FILE = "data/waves_gameplay.json";

/// Five sets of one wavelet of one row; `set2` replaces the second set.
std::string withSet2(const std::string& set2) {
    // The values stand in the order kind, gap, time, size, position; spiral and turn may follow as
    // sixth and seventh.
    const std::string good = "[[[0, 5, 100, 1, 1]]]";
    // Four good sets around the given one keep the count at the least the parser accepts, so a
    // refusal can come only from `set2`.
    return "[" + good + "," + set2 + "," + good + "," + good + "," + good + "]";
}

std::string failure(const std::string& text) {
    try {
        // Text that is not JSON at all throws the library's own exception type, which is no
        // runtime_error: it passes the handler below and fails the test instead of looking like a
        // refusal.
        WaveTable::parse(nlohmann::json::parse(text), FILE);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(WaveTable, NamesSetWaveletRowAndValueOfWhatIsOutOfPlace) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The limits depend on the kind: position 25 is the first refused for kind 0, but 21 already
    // is for kind 2, whose range ends at 20.
    const Case cases[]{
        {"[[[[0, 5, 100, 1, 1]]]]", "data/waves_gameplay.json: 1 sets where at least 5 are needed"},
        {withSet2("[]"), "data/waves_gameplay.json: set 2: [] is not a list of wavelets"},
        {withSet2("[[]]"), "set 2, wavelet 1: the first wavelet has no rows"},
        {withSet2("[[[0, 5, 100, 1, 1]], [[0, 5, 100, 1]]]"),
         "set 2, wavelet 2, row 1: [0,5,100,1] is not a row of 5 to 7"},
        {withSet2("[[[0, 5, 100, 1, 1], [0, \"5\", 100, 1, 1]]]"),
         "set 2, wavelet 1, row 2: gap \"5\" is not a number"},
        {withSet2("[[[0, 5, [120, 100], 1, 1]]]"), "set 2, wavelet 1, row 1: time [120,100] has its min above its max"},
        {withSet2("[[[3, 5, 100, 1, 1]]]"), "row 1: kind 3 is not 0 (ice), 1 (stone) or 2 (spaceship)"},
        {withSet2("[[[0, 5, 100, 4, 1]]]"), "row 1: size 4 is not a whole number from 1 to 3"},
        {withSet2("[[[0, 5, 100, 1, 25]]]"), "row 1: position 25 is not a whole number from 1 to 24"},
        {withSet2("[[[2, 5, 150, 1, 21]]]"), "row 1: position 21 is not a whole number from 1 to 20"},
        {withSet2("[[[1, 5, 100, 1, 1, 10.5]]]"), "row 1: spiral 10.5 is not a number from 1 to 9.9"},
        {withSet2("[[[1, 5, 100, 1, 1, 8.5, 2]]]"), "row 1: turn 2 is not a whole number from -1 to 1"},
    };
    for (const auto& [text, message] : cases) {
        const std::string got = failure(text);
        // A search within the message lets most cases leave out the file name, and some the set
        // and wavelet as well.
        EXPECT_NE(got.find(message), std::string::npos) << got;
        EXPECT_EQ(got.find('\n'), std::string::npos) << got;
    }
}

TEST(WaveTable, ReadsRangesAndLeavesLaterEmptyWaveletsToTheLauncher) {
    const auto table =
        WaveTable::parse(nlohmann::json::parse(withSet2("[[[1, [2, 4], 100, [1, 2], 3, 9, -1]], []]")), FILE);
    ASSERT_EQ(table.setCount(), 5);
    ASSERT_EQ(table.set(2).size(), 2U);
    // Only a set's first wavelet must have rows; "[[]]" is refused above, while an empty second
    // wavelet is kept as it is.
    EXPECT_TRUE(table.set(2)[1].empty());
    const WaveletRow& row = table.set(2)[0][0];
    EXPECT_EQ(row.kind, ROW_STONE);
    EXPECT_TRUE(row.gap.isRange);
    EXPECT_EQ(row.gap.max, 4);
    EXPECT_FALSE(row.time.isRange);
    EXPECT_EQ(row.spiral->min, 9);
    EXPECT_EQ(row.turn->min, -1);
    // A row of five values leaves the optional spiral unset, so code that reads it has to ask
    // first.
    EXPECT_FALSE(table.set(1)[0][0].spiral);
}

/// What the game's own table promises: every set has ice, stones and ships; meteors and the biggest size wait for
/// set 2; set 1 stays gentle enough for a first run.
TEST(WaveTable, TheShippedTableKeepsItsComposition) {
    std::ifstream in(test::shareDir() / FILE);
    std::stringstream text;
    text << in.rdbuf();
    const auto table = WaveTable::parse(nlohmann::json::parse(text.str()), FILE);
    // The loop below reads sets 1 to 5, so a shorter table has to stop the test here.
    ASSERT_GE(table.setCount(), 5);
    for (int s = 1; s <= 5; ++s) {
        const auto& set = table.set(s);
        EXPECT_GE(set.size(), 8U) << "set " << s;
        EXPECT_LE(set.size(), 12U) << "set " << s;
        int kinds[3]{};
        bool hasBig = false;
        bool hasFastIce = false;
        for (const auto& wavelet : set) {
            for (const auto& row : wavelet) {
                // Indexing by kind stays within the three counters because the parser refuses any
                // kind but 0, 1 and 2.
                ++kinds[row.kind];
                // A range counts by its extreme end: size [1, 3] is big because it can yield 3,
                // and time [80, 120] is fast because its min is below 90.
                hasBig = hasBig || row.size.max == 3;
                hasFastIce = hasFastIce || (row.kind == ROW_ICE && row.time.min < 90);
            }
        }
        EXPECT_GT(kinds[ROW_ICE], 0) << "set " << s;
        EXPECT_GT(kinds[ROW_STONE], 0) << "set " << s;
        EXPECT_GT(kinds[ROW_SPACESHIP], 0) << "set " << s;
        // The equality works both ways: set 1 must have none, and each of sets 2 to 5 at least
        // one.
        EXPECT_EQ(hasBig, s > 1) << "set " << s;
        EXPECT_EQ(hasFastIce, s > 1) << "set " << s;
    }
}

}  // namespace
}  // namespace vorlan
