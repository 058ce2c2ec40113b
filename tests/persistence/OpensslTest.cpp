/*
 * Checks in both directions that the game's number ciphers and the openssl command agree: the
 * command decrypts what the game stored, then the game reads what the command encrypted. Each call
 * passes the pass phrase, the input and the output through three files of a temporary directory,
 * so an openssl command that knows these options must be on the path.
 */
#include "Fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vorlan {
namespace {

using test::SavedGame;

/// Runs the openssl command on `input` with the pass phrase read from a file, as a player with the tool would.
std::string openssl(const test::TempDir& dir, std::string_view pass, const std::string& input, bool isDecrypting) {
    // Each writing stream is a temporary that closes with its statement, so both files are
    // complete before the command starts.
    std::ofstream(dir / "pass") << pass;
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string command = "openssl enc -aes-256-cbc -nosalt -pbkdf2 -iter 10000 -md sha256 -a -A " +
                                std::string(isDecrypting ? "-d " : "") + "-pass file:" + (dir / "pass").string() +
                                " -in " + (dir / "in").string() + " -out " + (dir / "out").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream out(dir / "out", std::ios::binary);
    std::stringstream text;
    text << out.rdbuf();
    return text.str();
}

TEST(Openssl, ReadsWhatTheGameStoresAndTheGameReadsWhatItWrites) {
    SavedGame game;
    Persistence data = game.cleared();
    data.addCash(234);
    test::TempDir work;
    // The first-run balance of 500 plus the 234 added.
    EXPECT_EQ(openssl(work, DEFAULT_CASH_PASS, data.getProfile("nCash").get<std::string>(), true), "734");
    EXPECT_EQ(openssl(work, DEFAULT_SCORE_PASS, game.ciphers.STR_SCORE_NONE, true), "0");

    data.setProfile("nCash", openssl(work, DEFAULT_CASH_PASS, "90210", false));
    data.setProfile("nScore", openssl(work, DEFAULT_SCORE_PASS, "31337", false));
    EXPECT_EQ(data.getCash(), 90210);
    EXPECT_EQ(data.getDecryptedScore(), 31337);
    EXPECT_EQ(data.getProfile("nScore").get<std::string>().size(), 24u) << "one cipher block";
}

}  // namespace
}  // namespace vorlan
