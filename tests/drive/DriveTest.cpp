/*
 * Tests the headless game from outside, as a separate process that reads commands from a file and
 * prints JSON. Each call of drive() starts the program on a new data folder, so nothing carries
 * over from one call to the next. One command line gives one reply line, which is why the tests
 * pick replies by the position of their command, counted from 0.
 */
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::test {
namespace {

/// Runs the headless game on a fresh data folder with `commands` on its input; gives back its replies, a line each.
std::vector<std::string> drive(const std::string& commands, const std::string& flags = "") {
    // Stays alive until the function returns, which is after pclose(), so the program has its
    // folder for its whole run.
    const TempDir data;
    const auto input = data / "commands.txt";
    // The stream is a temporary: it is closed at the end of this statement, so the commands are on
    // disk before the program opens them.
    std::ofstream(input) << commands;
    // Error output is joined to the replies, so a stray message shows up as an extra line and
    // upsets the counts the tests assert.
    const std::string command = program("vorlan-drive").string() + " --data-dir " + data.path().string() + " " + flags +
                                " < " + input.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::vector<std::string> lines;
    char buffer[1 << 16];
    std::string line;
    // fgets() gives back at most one buffer less a byte, so a long reply can come in pieces. They
    // are joined until a newline arrives, and only then count as a reply.
    while (fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    // Zero means that the program came to the end of its input and left normally. A failure is
    // recorded, but the replies are still returned.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return lines;
}

TEST(Drive, AnswersEveryLineWithOneObjectAndReadsOnAfterABadCommand) {
    const auto replies = drive("state\nfly away\nwait -3\nkey jump\nwait 100\nstate\n");
    ASSERT_EQ(replies.size(), 6U);
    const auto first = nlohmann::json::parse(replies[0]);
    EXPECT_EQ(first["ok"], true);
    EXPECT_EQ(first["scene"], "LoadingGameIn");
    EXPECT_EQ(first["status"], 0);
    // These are the unknown command, the negative wait and the unknown key.
    for (int bad : {1, 2, 3}) {
        const auto reply = nlohmann::json::parse(replies[std::size_t(bad)]);
        EXPECT_EQ(reply["ok"], false) << replies[std::size_t(bad)];
        EXPECT_TRUE(reply["error"].is_string());
    }
    // Only the valid wait has moved the clock: the refused "wait -3" neither added nor took away
    // time.
    EXPECT_EQ(nlohmann::json::parse(replies[5])["ms"], 100);
}

TEST(Drive, TheSameCommandsGiveTheSameRepliesByteForByte) {
    const std::string commands =
        "wait 100\nbox profile userName \"Ada\"\nwait 300\nstate\ncounts\nevents\nbox profile\nkey volumeUp\n"
        "wait 700\nstate\n";
    // The fixed clock keeps the real time out of the replies, which would otherwise differ between
    // the two runs.
    const auto once = drive(commands, "--clock 1700000000");
    const auto again = drive(commands, "--clock 1700000000");
    // Two empty lists would be equal too, so the comparison needs this first.
    ASSERT_FALSE(once.empty());
    EXPECT_EQ(once, again);
}

TEST(Drive, WritesABoxKeyAndReadsItBack) {
    const auto replies =
        drive("wait 100\nbox profile userName \"Ada\"\nbox profile\nbox profile nPlayedCount nonsense\n");
    ASSERT_EQ(replies.size(), 4U);
    EXPECT_EQ(nlohmann::json::parse(replies[2])["box"]["userName"], "Ada");
    // The bare word is not valid JSON, unlike the quoted "Ada" above.
    EXPECT_EQ(nlohmann::json::parse(replies[3])["ok"], false);
}

}  // namespace
}  // namespace vorlan::test

namespace vorlan::test {
namespace {

TEST(Drive, WritesARecordOfATypedBoxIntoTheGamesOwnRecordsAndRefusesOneItCannotRead) {
    const std::string assist =
        R"({"i": 9, "k": 1, "l": "doublePowerup", "m": 1, "n": 0, "o": 9, "p": 1000, "t": 99, "v": 3})";
    const auto replies =
        drive("wait 100\nbox store 9 " + assist + "\nbox store 9 {\"v\": \"lots\"}\nwait 100\nbox store\n");
    ASSERT_EQ(replies.size(), 5U);
    EXPECT_EQ(nlohmann::json::parse(replies[1])["ok"], true);
    EXPECT_EQ(nlohmann::json::parse(replies[2])["ok"], false);
    // Still 3 after the refused write, which offered text where the record holds a number: a
    // refusal leaves the record as it was.
    EXPECT_EQ(nlohmann::json::parse(replies[4])["box"]["9"]["v"], 3);
}

TEST(Drive, ReadsAndSetsTheCoinBalance) {
    const auto replies = drive("wait 100\ncash\ncash 1234\ncash\n");
    ASSERT_EQ(replies.size(), 4U);
    // A new data folder starts with 500 coins.
    EXPECT_EQ(nlohmann::json::parse(replies[1])["cash"], 500);
    EXPECT_EQ(nlohmann::json::parse(replies[3])["cash"], 1234);
}

TEST(Drive, TellsOfTheInstallOnceALaunch) {
    const auto replies = drive("wait 3000\nevents\nwait 3000\nevents\n");
    ASSERT_EQ(replies.size(), 4U);
    const auto installs = [](const std::string& reply) {
        const auto events = nlohmann::json::parse(reply)["events"];
        // Compares whole objects, so an event counts only if "install" is all it holds.
        return std::ranges::count(events, nlohmann::json{{"install", true}});
    };
    EXPECT_EQ(installs(replies[1]), 1);
    // The second reply covers a launch that is still running, so the install must neither be
    // listed again nor sent again.
    EXPECT_EQ(installs(replies[3]), 0);
}

}  // namespace
}  // namespace vorlan::test
