// The bakers themselves: the same recipes give the same bytes, and a rebake leaves alone what has not changed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sound/Names.h"
#include "support/Folders.h"

namespace vorlan::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as stored, with no newline translation, which a byte-for-byte
// comparison needs.
std::string bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Drops what the baker prints but leaves its error output in the test log. Zero means that the
// command succeeded.
int run(const std::string& command) {
    return std::system((command + " >/dev/null").c_str());
}

TEST(Baking, GivesTheSameBytesAgainAndTouchesNothingThatStaysTheSame) {
    TempDir here;
    ASSERT_EQ(run(program("vorlan-bake-effects").string() + " " + here.path().string()), 0);
    std::string score = (sourceDir() / "resources" / "music" / "musicBonus.score").string();
    ASSERT_EQ(run(program("vorlan-bake-music").string() + " " + score + " " + (here / "musicBonus.caf").string()), 0);
    // One piece of music and two effects stand for the rest: each fresh bake must match the file
    // of the same name in the shared audio folder.
    for (auto name : {std::string("musicBonus"), std::string("stone"), std::string("starExplosion")}) {
        auto file = name + ".caf";
        EXPECT_EQ(bytes(here / file), bytes(shareDir() / "audio" / file)) << name;
    }

    // The time has to be read before the second bake. Deleting stone.caf gives that bake one file
    // to make again, while ice.caf is still there and must keep its old time.
    auto before = fs::last_write_time(here / "ice.caf");
    fs::remove(here / "stone.caf");
    ASSERT_EQ(run(program("vorlan-bake-effects").string() + " " + here.path().string()), 0);
    EXPECT_TRUE(fs::exists(here / "stone.caf"));
    EXPECT_EQ(fs::last_write_time(here / "ice.caf"), before);
    // Each comparison adds 0 or 1. The extra file in the expected count is musicBonus.caf, baked
    // into the same folder above.
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(here.path())) files += entry.path().extension() == ".caf";
    EXPECT_EQ(files, TBL_EFFECT_NAMES.size() + 1);
}

TEST(Baking, AScoreWithAFaultStopsTheBakeWithItsLine) {
    TempDir here;
    // The unnamed stream closes at the end of this statement, so the whole score is on disk before
    // the baker reads it. D2:5 sits on the fourth line, the one that the message must name.
    std::ofstream(here / "bad.score") << "tempo 100\nvoice bass bass\nsection a\nbass | D2:5 |\nform a\n";
    // The complaint goes to a file so that the test can read it, which is why this command does
    // not pass through run().
    std::string command = program("vorlan-bake-music").string() + " " + (here / "bad.score").string() + " " +
                          (here / "bad.caf").string() + " 2>" + (here / "said").string();
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(bytes(here / "said").find("bad.score:4: bar 1 of bass holds 5 beats"), std::string::npos)
        << bytes(here / "said");
    EXPECT_FALSE(fs::exists(here / "bad.caf"));
}

}  // namespace
}  // namespace vorlan::test
