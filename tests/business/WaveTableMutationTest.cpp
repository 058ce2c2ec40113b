#include "support/Folders.h"
#include "support/Mutator.h"
#include "vorlan/business/WaveTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorlan {
namespace {

constexpr const char* FILE = "data/waves_gameplay.json";
constexpr int SPOILED_TABLES = 400;

// A table spoiled anyhow is either still a table whose every value a launch can use, or ends the program with one
// line that names the file; it never escapes as some other fault.
TEST(WaveTableMutation, ASpoiledTableIsReadWhollyOrRefusedInOneLine) {
    std::ifstream in(test::sourceDir() / "resources" / FILE);
    std::stringstream shipped;
    shipped << in.rdbuf();
    ASSERT_FALSE(shipped.str().empty());
    std::mt19937 random(11);
    int refused = 0;
    int read = 0;
    for (int round = 0; round < SPOILED_TABLES; ++round) {
        const std::string text = test::mutate(shipped.str(), random);
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_array()) continue;
        try {
            const WaveTable table = WaveTable::parse(json, FILE);
            ++read;
            ASSERT_GE(table.setCount(), WaveTable::MIN_SETS);
            for (int set = 1; set <= table.setCount(); ++set) {
                ASSERT_FALSE(table.set(set).empty()) << "round " << round;
                ASSERT_FALSE(table.set(set).front().empty()) << "round " << round;
            }
        } catch (const std::runtime_error& error) {
            ++refused;
            const std::string line = error.what();
            EXPECT_TRUE(line.starts_with(FILE)) << "round " << round << ": " << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << "round " << round << ": " << line;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "round " << round << ": " << error.what();
        }
    }
    // The spoiling reached the checks both ways, not only the JSON reader.
    EXPECT_GT(refused, 20);
    EXPECT_GT(read, 2);
}

}  // namespace
}  // namespace vorlan
