#include <gtest/gtest.h>

#include <fmt/format.h>

#include <deque>

#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "ranking/RankingGame.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/RankingClient.h"

namespace vorlan::test {
namespace {

constexpr std::string_view OWN_ID = "0123456789abcdef0123456789abcdef";

/// A server in the test's hand: profile posts are welcomed with the player's id, and each list query gets the body
/// the test set. Answers come at the next poll.
class ScriptedHttp : public Http {
public:
    void post(HttpRequest request, Listener listener) override {
        posted.push_back(request);
        open_.emplace_back(std::move(request), std::move(listener));
    }
    void poll() override {
        auto due = std::exchange(open_, {});
        for (auto& [request, listener] : due) {
            const bool isProfile = request.url.ends_with(RankingClient::PROFILE_PATH);
            listener({.status = 200, .body = isProfile ? fmt::format(R"({{"i":"{}"}})", OWN_ID) : list});
        }
    }
    void waitForAnswers() override {}

    std::size_t queries() const {
        return std::ranges::count_if(
            posted, [](const auto& request) { return request.url.ends_with(RankingClient::RANKING_PATH); });
    }

    std::string list;
    std::vector<HttpRequest> posted;

private:
    std::deque<std::pair<HttpRequest, Listener>> open_;
};

/// A list of `total` players with the header's own rank and rows of the given ranks; the row of rank `own`, if any,
/// is the player's.
std::string listOf(std::int64_t total, std::int64_t ownRank, std::vector<int> ranks, int own = 0) {
    std::string body = fmt::format(R"([{{"t":3,"a":{},"r":{}}})", total, ownRank);
    for (const int rank : ranks) {
        body += fmt::format(R"(,{{"i":"{}","r":{},"n":"{}","p":{},"c":"BR","d":"30/12/2026","a":0}})",
                            rank == own ? OWN_ID : "", rank, rank == own ? "Ada Lima" : "P" + std::to_string(rank),
                            100'000 - rank);
    }
    return body + "]";
}

/// The ranks from `from` to `to`, then those from `from2` to `to2`.
std::vector<int> ranks(int from, int to, int from2 = 1, int to2 = 0) {
    std::vector<int> all;
    for (int rank = from; rank <= to; ++rank) all.push_back(rank);
    for (int rank = from2; rank <= to2; ++rank) all.push_back(rank);
    return all;
}

TEST(RankingScreen, DrawsTheRowsOfAReplyWithTheirFillerLineAndHighlight) {
    struct Case {
        const char* what;
        std::string list;
        std::size_t rows;  // without the filler
        bool hasFiller;
        bool hasLine;
        bool hasHighlight;
    };
    for (const auto& [what, list, rows, hasFiller, hasLine, hasHighlight] : {
             Case{"a header with no rows", listOf(5, 0, {}), 0, false, false, false},
             Case{"the own row without an own rank", listOf(5, 0, {1, 2}, 2), 2, true, false, false},
             Case{"the own row with its rank", listOf(5, 2, {1, 2}, 2), 2, true, false, true},
             Case{"an own rank without its row", listOf(5, 4, {1, 2}), 2, true, false, false},
             Case{"ten rows", listOf(57, 0, ranks(1, 10)), 10, true, true, false},
             Case{"nine rows", listOf(9, 0, ranks(1, 9)), 9, false, false, false},
             Case{"the top ten and the player's neighbours", listOf(57, 12, ranks(1, 17), 12), 17, true, true, true},
             Case{"a list that ends with the last player", listOf(57, 57, ranks(1, 10, 52, 57), 57), 16, false, true,
                  true},
         }) {
        ScriptedHttp http;
        http.list = list;
        RankingGame game(http, "https://ranking.test");
        game.openRanking(3);
        ASSERT_TRUE(game.stepUntil([&] { return game.isSettled(); })) << what;
        const auto names = game.rowNames();
        ASSERT_EQ(names.size(), rows + hasFiller) << what;
        EXPECT_EQ(!names.empty() && names.back() == ". . .", hasFiller) << what;
        EXPECT_EQ(game.hasLine(), hasLine) << what;
        EXPECT_EQ(game.hasHighlight(), hasHighlight) << what;
        EXPECT_EQ(game.message(), "") << what;
        EXPECT_TRUE(game.shows(game.game.i18n.getString("rank3"))) << what;
    }
}

TEST(RankingScreen, TheScrollBarStaysInSightOnTheScreensRightEdgeAtBothEndsAndThroughARefill) {
    ScriptedHttp http;
    http.list = listOf(57, 12, ranks(1, 17), 12);
    RankingGame game(http, "https://ranking.test");
    const Bounds visible = game.engine.stage().visibleArea();
    const auto expectInSight = [&](const char* when) {
        const Rect* bar = game.scrollBar();
        ASSERT_NE(bar, nullptr) << when;
        const Bounds at = bar->stageBounds();
        EXPECT_EQ(bar->alpha, 1) << when;
        EXPECT_GT(at.height(), 0) << when;
        EXPECT_DOUBLE_EQ(at.xMax, visible.xMax) << when;
        EXPECT_GE(at.yMin, visible.yMin) << when;
        EXPECT_LE(at.yMax, visible.yMax) << when;
    };
    game.openRanking(3);
    ASSERT_TRUE(game.stepUntil([&] { return game.isSettled(); }));
    game.run(2000);
    expectInSight("with the player's row in the middle, at the bottom end");

    game.touch(0, TouchPhase::BEGAN, {240, 100});
    for (double y = 110; y <= 310; y += 10) {
        game.touch(0, TouchPhase::MOVED, {240, y});
        game.step();
    }
    game.touch(0, TouchPhase::ENDED, {240, 310});
    game.run(3000);
    expectInSight("pulled back to the top end");

    game.pressType(1);
    ASSERT_TRUE(game.stepUntil([&] { return game.isSettled(); }));
    game.run(2000);
    expectInSight("after the next list");
}

TEST(RankingScreen, TheListStaysUnderTheProfileOverlaysBackdrop) {
    ScriptedHttp http;
    http.list = listOf(57, 12, ranks(1, 17), 12);
    RankingGame game(http, "https://ranking.test");
    game.openRanking(3);
    ASSERT_TRUE(game.stepUntil([&] { return game.isSettled(); }));
    game.run(1000);
    ASSERT_TRUE(game.press("profile"));
    game.run(1000);
    ASSERT_EQ(game.overlay(), "Profile");
    EXPECT_TRUE(game.shows(" Ada Lima")) << "the player's own row";
}

TEST(RankingScreen, ATypeButtonWaitsWhileARequestIsOut) {
    SilentHttp http;
    RankingGame game(http, "https://ranking.test");
    game.data().setProfile("isSyncProfile", true);
    game.openRanking(1);
    game.run(2000);
    ASSERT_EQ(http.posted.size(), 1U);
    game.pressType(2);
    game.run(1000);
    EXPECT_EQ(http.posted.size(), 1U);
}

TEST(RankingScreen, AnUnknownIdIsForgottenOnlyIfItIsStillTheOneSent) {
    struct Case {
        const char* what;
        std::optional<std::string> changedInFlight;
        nlohmann::json kept;
    };
    for (const auto& [what, changedInFlight, kept] : {
             Case{"the id sent", std::nullopt, 0},
             Case{"an id given meanwhile", "fedcba9876543210fedcba9876543210", "fedcba9876543210fedcba9876543210"},
         }) {
        ScriptedHttp http;
        http.list = R"({"e":"edbuni"})";
        RankingGame game(http, "https://ranking.test");
        game.data().setProfile("userID", "old0123456789abcdef0123456789ab");
        game.data().setProfile("isSyncProfile", true);
        game.openRanking();
        ASSERT_TRUE(game.stepUntil([&] { return http.queries() == 1; })) << what;
        if (changedInFlight) game.data().setProfile("userID", *changedInFlight);
        ASSERT_TRUE(game.stepUntil([&] { return game.isSettled(); })) << what;
        EXPECT_EQ(game.message(), game.game.i18n.getString("edbuni")) << what;
        EXPECT_EQ(game.profile("userID"), kept) << what;
        EXPECT_EQ(game.profile("isSyncProfile"), changedInFlight.has_value()) << what;
    }
}

TEST(RankingScreen, AReplyAfterTheScreenHasGoneChangesNothing) {
    ScriptedHttp http;
    http.list = R"({"e":"edbuni"})";
    RankingGame game(http, "https://ranking.test");
    game.engine.scenes().add("Elsewhere", [] { return std::make_unique<Scene>(); });
    game.data().setProfile("userID", std::string(OWN_ID));
    game.data().setProfile("isSyncProfile", true);
    game.openRanking();
    ASSERT_TRUE(game.stepUntil([&] { return http.queries() == 1; }));
    game.engine.scenes().gotoScene("Elsewhere");
    game.run(1000);
    EXPECT_EQ(game.profile("userID"), OWN_ID);
    EXPECT_EQ(game.profile("isSyncProfile"), true);
}

TEST(RankingScreen, AfterAnUnknownIdTheNextEntryRegistersThePlayerAgain) {
    ScriptedHttp http;
    http.list = R"({"e":"edbuni"})";
    RankingGame game(http, "https://ranking.test");
    game.data().setProfile("userID", "old0123456789abcdef0123456789ab");
    game.data().setProfile("isSyncProfile", true);
    game.openRanking();
    ASSERT_TRUE(game.stepUntil([&] { return game.isSettled(); }));
    ASSERT_EQ(http.posted.size(), 1U);

    http.list = listOf(1, 1, {1}, 1);
    game.openRanking();
    ASSERT_TRUE(game.stepUntil([&] { return game.isSettled(); }));
    ASSERT_EQ(http.posted.size(), 3U);
    EXPECT_TRUE(http.posted[1].url.ends_with(RankingClient::PROFILE_PATH));
    EXPECT_NE(http.posted[1].body.find("i=0&"), std::string::npos) << http.posted[1].body;
    EXPECT_EQ(game.profile("userID"), OWN_ID);
    EXPECT_EQ(game.rowNames(), std::vector<std::string>{"Ada Lima"});
    EXPECT_TRUE(game.hasHighlight());
}

}  // namespace
}  // namespace vorlan::test
