#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "cipher/Cipher.h"
#include "ranking/Ranking.h"
#include "ranking/RankingService.h"
#include "ranking/ServerProcess.h"
#include "support/Folders.h"

namespace vorlan::test {
namespace {

using nlohmann::json;
using ranking::RankingService;

constexpr const char* FORM = "application/x-www-form-urlencoded";
constexpr int RAISE = 1'000'000;  // what each writer adds to the score of the player it has just registered

httplib::Result post(httplib::Client& client, std::string_view path, const Ranking::Fields& fields) {
    return client.Post(std::string(path).c_str(), formBody(fields), FORM);
}

TEST(RankingServer, KeepsEveryAnsweredPostThroughAKill) {
    TempDir dir;
    const auto db = dir / "ranking.db";
    const Cipher cipher(DEFAULT_SCORE_PASS);
    std::mutex lock;
    std::map<std::string, int> answered;  // id: the last score the server confirmed
    std::atomic<bool> killed = false;
    {
        ServerProcess server(db);
        std::vector<std::thread> writers;
        for (int writer = 0; writer < 4; ++writer) {
            writers.emplace_back([&, writer] {
                httplib::Client client("127.0.0.1", server.port());
                client.set_read_timeout(2);
                for (int score = 1 + writer; !killed; score += 4) {
                    const auto joined =
                        post(client, RankingService::PROFILE_PATH,
                             {{"n", "Writer"}, {"c", "BR"}, {"f", "1"}, {"s", cipher.encryptNumber(score)}});
                    if (!joined || joined->status != 200) continue;
                    const std::string id = json::parse(joined->body).at("i");
                    {
                        const std::lock_guard hold(lock);
                        answered[id] = score;
                    }
                    const auto raised =
                        post(client, RankingService::PROFILE_PATH,
                             {{"i", id}, {"n", "Writer"}, {"c", "BR"}, {"s", cipher.encryptNumber(score + RAISE)}});
                    if (!raised || raised->status != 200) continue;
                    const std::lock_guard hold(lock);
                    answered[id] = score + RAISE;
                }
            });
        }
        // Killed in the middle of the writing, however fast the machine writes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            {
                const std::lock_guard hold(lock);
                if (answered.size() >= 200) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(server.stop(SIGKILL), -SIGKILL);
        killed = true;
        for (auto& writer : writers) writer.join();
    }
    ASSERT_GE(answered.size(), 200u);

    RankingService service(db);
    for (const auto& [id, score] : answered) {
        const json list = json::parse(service.answer(RankingService::RANKING_PATH, "r=3&i=" + id + "&"));
        ASSERT_TRUE(list.is_array()) << id << ": " << list;
        const auto own =
            std::find_if(list.begin(), list.end(), [&](const json& row) { return row.value("i", "") == id; });
        ASSERT_NE(own, list.end()) << id;
        // The raise that was in flight at the kill may have landed unanswered; nothing answered may be missing.
        const std::int64_t kept = own->at("p");
        EXPECT_TRUE(kept == score || (score < RAISE && kept == score + RAISE))
            << id << ": " << kept << " for " << score;
    }
}

TEST(RankingServer, ShowsEveryAnsweredPostToTheQueriesThatFollow) {
    TempDir dir;
    const Cipher cipher(DEFAULT_SCORE_PASS);
    ServerProcess server(dir / "ranking.db");
    std::vector<std::thread> players;
    std::atomic<int> seen = 0;
    for (int player = 0; player < 6; ++player) {
        players.emplace_back([&, player] {
            httplib::Client client("127.0.0.1", server.port());
            for (int run = 1; run <= 25; ++run) {
                const int score = run * 6 + player;
                const auto joined = post(client, RankingService::PROFILE_PATH,
                                         {{"n", "Ada"}, {"c", "PT"}, {"s", cipher.encryptNumber(score)}});
                ASSERT_TRUE(joined);
                const std::string id = json::parse(joined->body).at("i");
                const auto list = post(client, RankingService::RANKING_PATH, {{"i", id}, {"r", "4"}});
                ASSERT_TRUE(list);
                const json rows = json::parse(list->body);
                ASSERT_TRUE(rows.is_array()) << rows;
                const auto own =
                    std::find_if(rows.begin(), rows.end(), [&](const json& row) { return row.value("i", "") == id; });
                ASSERT_NE(own, rows.end()) << rows;
                EXPECT_EQ(own->at("p"), score);
                ++seen;
            }
        });
    }
    for (auto& player : players) player.join();
    EXPECT_EQ(seen, 150);
}

TEST(RankingServer, StopsCleanlyOnSigterm) {
    TempDir dir;
    const auto db = dir / "ranking.db";
    ServerProcess server(db);
    httplib::Client client("127.0.0.1", server.port());
    const auto joined = post(client, RankingService::PROFILE_PATH, {{"n", "Ada"}, {"c", "BR"}});
    ASSERT_TRUE(joined);
    const auto big = post(client, RankingService::PROFILE_PATH, {{"n", std::string(RankingService::MAX_BODY, 'n')}});
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
    EXPECT_EQ(json::parse(big->body), json({{"e", "ebody"}}));

    EXPECT_EQ(server.stop(SIGTERM), 0);
    EXPECT_FALSE(std::filesystem::exists(db.string() + "-wal")) << "the database was not closed";
    const std::string id = json::parse(joined->body).at("i");
    RankingService service(db);
    EXPECT_EQ(service.answer(RankingService::RANKING_PATH, "r=3&m=1&i=" + id),
              R"([[{"r":0},{"r":0},{"r":0},{"r":0}]])");
}

}  // namespace
}  // namespace vorlan::test
