/*
 * Plays the headless game as a child process against a live ranking server over TLS and checks,
 * from its JSON replies, whether the profile was synchronised. Each case calls drive() twice on
 * one data directory: the first call saves the profile that the second one starts from, so their
 * order matters. Both cases share one server and differ in the CA file the game is given.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/devices/Resources.h"
#include "lib/I18N.h"
#include "ranking/Certificates.h"
#include "ranking/ServerProcess.h"
#include "support/Folders.h"

namespace vorlan::test {
namespace {

using nlohmann::json;

/// Runs the headless game on `data` with `commands` and the further flags; gives back its replies.
std::vector<json> drive(const TempDir& data, const std::string& commands, const std::string& flags = "") {
    const auto input = data / "commands.txt";
    // The unnamed stream closes at the end of this statement, so the commands are on disk before
    // the shell opens the file.
    std::ofstream(input) << commands;
    const std::string command =
        program("vorlan-drive").string() + " --data-dir " + data.path().string() + " " + flags + " < " + input.string();
    FILE* pipe = popen(command.c_str(), "r");
    std::vector<json> replies;
    std::string line;
    char buffer[1 << 16];
    while (fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        // One fgets call returns at most 65535 characters, so a longer reply arrives in pieces
        // that are joined until the newline.
        if (line.back() != '\n') continue;
        replies.push_back(json::parse(line));
        line.clear();
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    return replies;
}

std::vector<std::string> texts(const json& nodes) {
    std::vector<std::string> found;
    for (const auto& node : nodes.at("nodes")) {
        if (node.contains("text")) found.push_back(node["text"]);
    }
    return found;
}

TEST(RankingSettings, TheMenuReachesTheServerTheSettingsName) {
    const Certificates certificates;
    TempDir dir;
    ServerProcess server(dir / "ranking.db", {"--cert", certificates.cert(), "--key", certificates.key()});
    const I18N i18n(Resources({shareDir()}), "en", Locale::parse("en_US"));
    struct Case {
        std::filesystem::path ca;
        std::string position;
        bool isSynchronised;
    };
    for (const auto& [ca, position, isSynchronised] :
         {Case{certificates.ca(), i18n.getString("none"), true},
          Case{certificates.strangerCa(), " " + i18n.getString("noConnection"), false}}) {
        // A new directory for each case keeps the profile synchronised in the first from reaching
        // the second.
        const TempDir data;
        // A player who has named himself and played his lessons, so the game opens on the menu.
        drive(data, "wait 100\nbox profile nCurrentHowToPlayID 6\nbox profile userName \"Ada\"\n");
        const auto replies =
            drive(data, "wait 9000\nnodes\nbox profile\n",
                  "--ranking-url https://127.0.0.1:" + std::to_string(server.port()) + " --ranking-ca " + ca.string());
        // One reply per command: 0 answers wait, 1 nodes and 2 box. The assertion stops the test
        // before a missing one is indexed.
        ASSERT_EQ(replies.size(), 3U) << ca;
        const auto shown = texts(replies[1]);
        EXPECT_NE(std::ranges::find(shown, position), shown.end()) << ca << ": " << replies[1].dump();
        const json& profile = replies[2].at("box");
        EXPECT_EQ(profile.at("isSyncProfile"), isSynchronised) << ca;
        // Compares two truth values, so a 32-character ID also fails the case that must stay
        // unsynchronised.
        EXPECT_EQ(profile.at("userID").get<std::string>().size() == 32, isSynchronised) << ca;
    }
}

}  // namespace
}  // namespace vorlan::test
