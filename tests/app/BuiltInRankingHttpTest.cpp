/*
 * Tests the ranking that answers inside the game, through the same HTTP interface as a remote
 * server. A request is posted, worked on in the background, and its answer is handed over when the
 * owner polls, so the tests post, wait and poll in that order. They cover a full registration and
 * ranking, requests for other addresses, a database that cannot be made, and the match between
 * error codes and texts.
 */
#include "app/BuiltInRankingHttp.h"
#include "lib/TextKeys.h"
#include "ranking/RankingService.h"
#include "support/FakeDevices.h"
#include "support/Folders.h"
#include "vorlan/persistence/RankingClient.h"
#include "vorlan/persistence/RankingReply.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace vorlan {
namespace {

/// The built-in ranking in front of a network that never answers, on a file in a fresh folder.
struct BuiltIn {
    test::TempDir folder;
    test::SilentHttp network;
    std::vector<std::string> warnings;
    // Declared last because it is built from the folder, the network and the warnings, and so that
    // it is destroyed before them.
    BuiltInRankingHttp http{network, folder / "data" / "ranking.db", std::string(DEFAULT_SCORE_PASS),
                            [this](const std::string& line) { warnings.push_back(line); }};

    // Sends one request and returns its answer, checking on the way that the callback runs in
    // `poll` and neither in the post nor during the wait. Without an answer the test is marked
    // failed and an empty response comes back, so the caller can go on.
    HttpResponse post(std::string_view path, std::string body) {
        std::optional<HttpResponse> answer;
        http.post({.url = std::string(BUILT_IN_RANKING_URL) + std::string(path), .body = std::move(body)},
                  [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "answered inside the post";
        http.waitForAnswers();
        EXPECT_FALSE(answer) << "answered outside a poll";
        http.poll();
        EXPECT_TRUE(answer);
        return answer.value_or(HttpResponse{});
    }
};

TEST(BuiltInRankingHttp, RegistersAndRanksAPlayerInItsOwnFile) {
    BuiltIn ranking;
    const Cipher cipher(DEFAULT_SCORE_PASS);
    // Encrypted with the same pass phrase that the fixture gives to the ranking; one text serves
    // for both `h` and `s`.
    const auto score = cipher.encryptNumber(4200);
    const auto registered = ranking.post(
        "/profile.php",
        encodeForm(
            {{"i", "none"}, {"n", "Ada"}, {"c", "BR"}, {"h", score}, {"t", 0}, {"s", score}, {"a", 0}, {"f", 1}}));
    const auto reply = nlohmann::json::parse(registered.body);
    // Must stop the test here, since the next request sends this `i` back to ask for the player's
    // positions.
    ASSERT_TRUE(reply.contains("i")) << registered.body;
    const auto positions =
        readPositions(ranking.post("/ranking.php", encodeForm({{"r", 3}, {"m", 1}, {"i", reply["i"]}})));
    EXPECT_EQ(positions.fault, ReplyFault::NONE);
    // The file is fresh and holds one player, so all four ranks are 1.
    EXPECT_EQ(positions.ranks, (std::array<std::int64_t, 4>{1, 1, 1, 1}));
    EXPECT_TRUE(std::filesystem::exists(ranking.folder / "data" / "ranking.db"));
    EXPECT_TRUE(ranking.warnings.empty());
}

TEST(BuiltInRankingHttp, LeavesOtherAddressesToTheNetwork) {
    BuiltIn ranking;
    bool isAnswered = false;
    ranking.http.post({.url = "https://ranking.example/ranking.php", .body = "r=1&"},
                      [&](const HttpResponse&) { isAnswered = true; });
    ranking.http.waitForAnswers();
    ranking.http.poll();
    // The request must reach the network unchanged. As that network stays silent, an answer could
    // only have come from the built-in ranking.
    ASSERT_EQ(ranking.network.posted.size(), 1U);
    EXPECT_EQ(ranking.network.posted[0].url, "https://ranking.example/ranking.php");
    EXPECT_FALSE(isAnswered);
}

TEST(BuiltInRankingHttp, AFileThatCannotBeMadeIsANetworkError) {
    test::TempDir folder;
    test::SilentHttp network;
    std::vector<std::string> warnings;
    // The file's folder is a plain file, so the database can be neither opened nor made.
    { std::ofstream(folder / "plain") << "x"; }
    BuiltInRankingHttp http(network, folder / "plain" / "ranking.db", std::string(DEFAULT_SCORE_PASS),
                            [&](const std::string& line) { warnings.push_back(line); });
    std::optional<HttpResponse> answer;
    // The address is the built-in one, so the failure has to come from the file. It still takes
    // the usual way, as an answer at the poll, together with one warning.
    http.post({.url = std::string(BUILT_IN_RANKING_URL) + "/ranking.php", .body = "r=1&"},
              [&](const HttpResponse& response) { answer = response; });
    http.waitForAnswers();
    http.poll();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->isError);
    EXPECT_EQ(warnings.size(), 1U);
}

TEST(BuiltInRankingHttp, EveryCodeOfTheServerHasAText) {
    const std::set<std::string_view> codes(TBL_SERVER_ERRORS.begin(), TBL_SERVER_ERRORS.end());
    namespace fault = ranking::fault;
    for (std::string_view code :
         {fault::UNKNOWN_PLAYER, fault::BAD_BODY, fault::MISSING_FIELD, fault::BAD_SCORE, fault::BAD_NAME,
          fault::BAD_COUNTRY, fault::BAD_ASSIST, fault::BAD_LIST, fault::UNKNOWN_PATH, fault::SERVER_FAULT}) {
        EXPECT_TRUE(codes.contains(code)) << code;
    }
    // The loop shows that each fault has an entry; the count then shows that the table has no
    // further codes, as long as the ten faults differ.
    EXPECT_EQ(codes.size(), 10U);
}

}  // namespace
}  // namespace vorlan
