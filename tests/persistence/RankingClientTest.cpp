/*
 * Tests the ranking client against a network answered by hand, and apart from it the form encoding
 * and the reading of replies. A post is only recorded until the test answers it; the answer runs
 * the client's listener, which may change the profile and make the next post. The number, order
 * and bodies of the recorded posts therefore show what the client decided. The reply tests need no
 * client: they pass a response to readPositions or readList and look at the fault and the values.
 */
#include "Fixture.h"
#include "vorlan/persistence/RankingClient.h"
#include "vorlan/persistence/RankingReply.h"

#include <gtest/gtest.h>

#include <deque>

namespace vorlan {
namespace {

using nlohmann::json;
using test::SavedGame;

/// A network whose answers the test gives, one post at a time, in the order they were made.
class HandHttp : public Http {
public:
    void post(HttpRequest request, Listener listener) override {
        // The copy for the history has to come before the move, which leaves request without its
        // contents. The posted list keeps growing, while open holds just what still awaits an
        // answer.
        posted.push_back(request);
        open.push_back({std::move(request), std::move(listener)});
    }
    void poll() override {}
    void waitForAnswers() override {}

    /// Answers the oldest open post.
    void answer(HttpResponse response) {
        // A failed ASSERT returns from this function, so front is not called on an empty queue.
        ASSERT_FALSE(open.empty());
        // The post leaves the queue before its listener runs, because the listener may post again
        // and so change the same queue.
        auto next = std::move(open.front());
        open.pop_front();
        next.second(response);
    }
    void answer(int status, std::string body) { answer({.status = status, .body = std::move(body)}); }
    void fail() { answer({.isError = true}); }
    // Gives the part after the base address. A test that asks for a post that was not made gets an
    // exception from at.
    std::string path(std::size_t k) const { return posted.at(k).url.substr(BASE.size()); }

    static constexpr std::string_view BASE = "https://ranking.test";
    std::vector<HttpRequest> posted;
    std::deque<std::pair<HttpRequest, Listener>> open;
};

/// A cleared game with its client, the network in the test's hand.
struct Client {
    // The order of these members matters: data is made from game, and client takes http and the
    // ciphers of game.
    SavedGame game;
    Persistence data = game.cleared();
    HandHttp http;
    // The function captures this, so a Client must stay where it was built.
    RankingClient client{[this]() -> Persistence& { return data; }, http, game.ciphers, std::string(HandHttp::BASE)};
    std::vector<RankingAnswer> answers;

    void query(RankingQuery query = {.type = 2, .positions = true}) {
        client.getRanking([this](const RankingAnswer& answer) { answers.push_back(answer); }, query);
    }
    const json& profile(const char* key) const { return data.getProfile(key); }
};

// A space becomes a plus sign, a line feed goes out as %0D%0A, and the two UTF-8 bytes of ë are
// written one by one as %C3%AB. The number 12.0 is sent as 12, just like the integer, and an empty
// text keeps its key. The closing & follows the last pair too.
TEST(RankingForm, EncodesEveryByteButLettersDigitsAndSpaces) {
    struct Case {
        json value;
        std::string encoded;
    };
    for (const auto& [value, encoded] : {
             Case{"Ana Lima", "n=Ana+Lima&"},
             Case{"a&b=c", "n=a%26b%3Dc&"},
             Case{"Zoë", "n=Zo%C3%AB&"},
             Case{"one\ntwo", "n=one%0D%0Atwo&"},
             Case{"x+y/z", "n=x%2By%2Fz&"},
             Case{12, "n=12&"},
             Case{12.0, "n=12&"},
             Case{"", "n=&"},
         }) {
        EXPECT_EQ(encodeForm({{"n", value}}), encoded) << value.dump();
    }
}

// A new player has no id from the server, so the query is held back while the profile is posted.
// Only when a reply brings an id and nothing has changed meanwhile is the profile marked as
// synchronised and the query sent.
TEST(RankingClient, PostsTheProfileBeforeAQueryAndKeepsTheGivenId) {
    Client c;
    c.data.setProfile("userName", "Ana Lima");
    c.query();
    ASSERT_EQ(c.http.posted.size(), 1U);
    EXPECT_EQ(c.http.path(0), "/profile.php");
    EXPECT_EQ(c.http.posted[0].contentType, "application/x-www-form-urlencoded");
    const auto& body = c.http.posted[0].body;
    EXPECT_NE(body.find("n=Ana+Lima&"), std::string::npos);
    EXPECT_NE(body.find("f=1&"), std::string::npos);
    EXPECT_TRUE(body.ends_with("&"));

    c.data.setProfile("nScoreNotSyncAssist", 12);
    c.http.answer(200, "{}");  // changed in flight, and no real id yet: nothing is taken
    EXPECT_EQ(c.profile("isSyncProfile"), false);
    // This answers the second profile post, which the client made by itself after the first reply
    // was not enough. That one already carries the changed assist, so nothing differs any more.
    c.http.answer(200, R"({"i":"9f1c"})");
    EXPECT_EQ(c.profile("userID"), "9f1c");
    EXPECT_EQ(c.profile("isSyncProfile"), true);
    EXPECT_EQ(c.profile("isForceSync"), 0);
    // Once the server has taken the score, the amounts still to be sent go back to zero, the score
    // as the cipher of 0 and the assist as a plain 0.
    EXPECT_EQ(c.profile("nScoreNotSync"), c.game.ciphers.STR_SCORE_NONE);
    EXPECT_EQ(c.profile("nScoreNotSyncAssist"), 0);
    ASSERT_EQ(c.http.posted.size(), 3U);
    EXPECT_EQ(c.http.path(2), "/ranking.php");
    // The m field comes from positions being true, and i is the id received just before, not the
    // one the player had when the query was made.
    EXPECT_EQ(c.http.posted[2].body, "r=2&m=1&i=9f1c&");
}

// A country the ranking does not take is sent as Z4. A name is cut to 15 bytes without splitting a
// character: "Anastasia Lima " is exactly 15, while 14 letters and the two-byte Д would make 16,
// so the Д is dropped whole.
TEST(RankingClient, SendsANameAndACountryAsTheRankingTakesThem) {
    struct Case {
        const char* key;
        json stored;
        std::string sent;
    };
    for (const auto& [key, stored, sent] : {
             Case{"country", "PT", "c=PT&"},
             Case{"country", "Z4", "c=Z4&"},
             Case{"country", "", "c=Z4&"},
             Case{"country", "XX", "c=Z4&"},
             Case{"country", 7, "c=Z4&"},
             Case{"userName", "Ana Lima", "n=Ana+Lima&"},
             Case{"userName", "Anastasia Lima Costa", "n=Anastasia+Lima+&"},
             Case{"userName", "abcdefghijklmnДа", "n=abcdefghijklmn&"},
         }) {
        Client c;
        c.data.setProfile(key, stored);
        c.client.sendScore();
        ASSERT_EQ(c.http.posted.size(), 1U);
        EXPECT_NE(c.http.posted[0].body.find(sent), std::string::npos) << stored << ": " << c.http.posted[0].body;
        // The replacement and the cut apply to the posted form alone; the player's own entry stays
        // as it was.
        EXPECT_EQ(c.profile(key), stored);
    }
}

TEST(RankingClient, AQueryOfASynchronisedPlayerGoesAtOnce) {
    Client c;
    c.data.setProfile("userID", "9f1c");
    c.data.setProfile("isSyncProfile", true);
    c.query({.type = 4});
    ASSERT_EQ(c.http.posted.size(), 1U);
    // Without positions the m field is left out altogether.
    EXPECT_EQ(c.http.posted[0].body, "r=4&i=9f1c&");
    c.http.answer(200, "[]");
    ASSERT_EQ(c.answers.size(), 1U);
    // The answer names the id it was asked with, which a caller can hand to forgetId, even if the
    // profile holds another one by then.
    EXPECT_EQ(c.answers[0].sentId, "9f1c");
}

TEST(RankingClient, GivesUpSyncingAfterNineFailedPosts) {
    Client c;
    c.query();
    // Each failure makes the client post the profile again at once, so post k is there before it
    // is answered. After posts 0 to 8 have failed, post 9 is the query itself, sent without a
    // synchronised profile.
    for (int k = 0; k < 9; ++k) {
        ASSERT_EQ(c.http.path(k), "/profile.php") << k;
        c.http.fail();
    }
    ASSERT_EQ(c.http.posted.size(), 10U);
    EXPECT_EQ(c.http.path(9), "/ranking.php");
    c.http.fail();
    ASSERT_EQ(c.answers.size(), 1U);
    EXPECT_TRUE(c.answers[0].response.isError);
    // The counter starts again for the next query.
    c.query();
    EXPECT_EQ(c.http.path(10), "/profile.php");
}

// Covers a network error, a bad status around a good body, text that is not JSON, a server error,
// ids that are 0, true or empty, and a reply that is no object. The player starts with an id, so
// an overwritten or cleared one would show.
TEST(RankingClient, AFailedOrMisshapenSyncReplyChangesNothing) {
    for (const HttpResponse& reply : {
             HttpResponse{.isError = true},
             HttpResponse{.status = 500, .body = R"({"i":"9f1c"})"},
             HttpResponse{.status = 200, .body = "<html>busy</html>"},
             HttpResponse{.status = 200, .body = R"({"e":"ename"})"},
             HttpResponse{.status = 200, .body = R"({"i":0})"},
             HttpResponse{.status = 200, .body = R"({"i":true})"},
             HttpResponse{.status = 200, .body = R"(["9f1c"])"},
             HttpResponse{.status = 200, .body = R"({"i":""})"},
         }) {
        Client c;
        c.data.setProfile("userID", "old");
        c.client.sendScore();
        c.http.answer(reply);
        EXPECT_EQ(c.profile("userID"), "old") << reply.body;
        EXPECT_EQ(c.profile("isSyncProfile"), false) << reply.body;
        EXPECT_EQ(c.profile("isForceSync"), 1) << reply.body;
    }
}

// The id keeps its JSON type: 5 is stored as a number, not as the text "5", and still goes into
// the form as i=5.
TEST(RankingClient, KeepsANumberedIdAsTheServerSendsItAndPostsItBack) {
    Client c;
    c.client.sendScore();
    c.http.answer(200, R"({"i":5})");
    EXPECT_EQ(c.profile("userID"), 5);
    EXPECT_TRUE(c.profile("userID").is_number());
    EXPECT_EQ(c.profile("isSyncProfile"), true);
    c.query();
    EXPECT_NE(c.http.posted.back().body.find("i=5&"), std::string::npos) << c.http.posted.back().body;
}

// An empty object is enough for a player who already has an id. The same reply leaves a player
// without one unsynchronised.
TEST(RankingClient, AReplyWithoutAnIdKeepsTheOneThePlayerHas) {
    Client c;
    c.data.setProfile("userID", "9f1c");
    c.client.sendScore();
    c.http.answer(200, "{}");
    EXPECT_EQ(c.profile("userID"), "9f1c");
    EXPECT_EQ(c.profile("isSyncProfile"), true);
}

TEST(RankingClient, WhatChangesInFlightStaysUnsynchronisedButTheIdIsKept) {
    for (const auto& [key, value] : {std::pair{"userName", "Bo"},
                                     {"country", "BR"},
                                     {"nScore", "after a reset"},
                                     {"nScoreNotSync", "a better run"}}) {
        Client c;
        c.client.sendScore();
        // The change falls between the post and its answer, so the server has seen the older
        // value. Marking the profile as synchronised here would keep the new value from being
        // sent.
        c.data.setProfile(key, value);
        c.http.answer(200, R"({"i":"9f1c"})");
        EXPECT_EQ(c.profile("userID"), "9f1c") << key;
        EXPECT_EQ(c.profile("isSyncProfile"), false) << key;
        EXPECT_EQ(c.profile(key), value) << key;
    }
}

TEST(RankingClient, OnlyOneProfilePostIsInFlight) {
    Client c;
    int done = 0;
    c.query();
    c.query({.type = 1});
    c.client.sendScore([&] { ++done; });
    // Two queries and a score share one post. Its answer runs the callback of sendScore and
    // releases both waiting queries, which makes three posts in all.
    ASSERT_EQ(c.http.posted.size(), 1U);
    c.http.answer(200, R"({"i":"9f1c"})");
    EXPECT_EQ(done, 1);
    ASSERT_EQ(c.http.posted.size(), 3U);
    EXPECT_EQ(c.http.path(1), "/ranking.php");
    EXPECT_EQ(c.http.path(2), "/ranking.php");
}

// An answer may concern an id that the profile has replaced since, so forgetId compares before it
// clears. When the ids match, the id becomes 0 and the profile has to be synchronised anew.
TEST(RankingClient, ForgetsAnUnknownIdOnlyIfItIsStillTheOneSent) {
    Client c;
    c.data.setProfile("userID", "new");
    c.data.setProfile("isSyncProfile", true);
    c.client.forgetId("old");
    EXPECT_EQ(c.profile("userID"), "new");
    c.client.forgetId("new");
    EXPECT_EQ(c.profile("userID"), 0);
    EXPECT_EQ(c.profile("isSyncProfile"), false);
    c.client.sendScore();
    c.http.answer(200, "{}");  // a forgotten id is no id
    EXPECT_EQ(c.profile("isSyncProfile"), false);
}

// The four positions sit in an array within an array. The text "1234" and the number 7.0 both
// count as whole numbers, and 0 is a valid rank.
TEST(RankingReply, ReadsPositionsAsNumbersOrNumericTexts) {
    const auto positions = readPositions({.status = 200, .body = R"([[{"r":1},{"r":"1234"},{"r":0},{"r":7.0}]])"});
    EXPECT_EQ(positions.fault, ReplyFault::NONE);
    EXPECT_EQ(positions.ranks, (std::array<std::int64_t, 4>{1, 1234, 0, 7}));
    // An object with a text under e is a refusal by the server, and its code is kept for the
    // caller.
    const auto refused = readPositions({.status = 200, .body = R"({"e":"edbuni"})"});
    EXPECT_EQ(refused.fault, ReplyFault::SERVER);
    EXPECT_EQ(refused.code, "edbuni");
}

// Four positions are needed, each an object with a rank that is numeric and not negative. An error
// code that is no text, as in {"e":5}, does not count as a refusal by the server either.
TEST(RankingReply, TakesAnyWrongShapeAsUndecoded) {
    for (const char* body : {
             "",
             "<html></html>",
             "{}",
             "[]",
             "[[]]",
             R"([[{"r":1},{"r":2},{"r":3}]])",
             R"([[{"r":1},{"r":2},{"r":3},{"r":"x"}]])",
             R"([[{"r":1},{"r":2},{"r":3},{"r":-1}]])",
             R"([[1,2,3,4]])",
             R"({"e":5})",
         }) {
        EXPECT_EQ(readPositions({.status = 200, .body = body}).fault, ReplyFault::UNDECODED) << body;
    }
    // A list needs a complete head with a known type, and one bad row spoils the whole list: a
    // missing score, a name that is no text or a row that is no object is enough.
    for (const char* body : {
             "[]",
             R"([{"t":1,"a":2}])",
             R"([{"t":5,"a":2,"r":0}])",
             R"([{"t":1,"a":2,"r":0},{"t":1}])",
             R"([{"t":1,"a":2,"r":0},{"i":"","r":1,"n":"Ana","c":"BR","d":"1/2"}])",
             R"([{"t":1,"a":2,"r":0},{"i":"","r":1,"p":10,"n":["Ana"],"c":"BR","d":"1/2"}])",
             R"([{"t":1,"a":2,"r":0},5])",
         }) {
        EXPECT_EQ(readList({.status = 200, .body = body}).fault, ReplyFault::UNDECODED) << body;
    }
    // An id nested deeper than the stack could copy.
    const std::string deep(100'000, '[');
    // Every bracket is closed again, so this is well-formed JSON and cannot be turned down as a
    // syntax error.
    EXPECT_EQ(readList({.status = 200,
                        .body = R"([{"t":1,"a":2,"r":0},{"i":)" + deep + std::string(deep.size(), ']') +
                                R"(,"r":1,"p":10,"n":"Ana","c":"BR","d":"1/2"}])"})
                  .fault,
              ReplyFault::UNDECODED);
}

// The head gives the type from t, the total from a and the player's own rank from r; the objects
// after it are the rows. Numbers may come as texts here too, as the type "3" and the score "900"
// do.
TEST(RankingReply, ReadsAListWithItsRowsInOrder) {
    const auto list = readList({.status = 200, .body = R"([{"t":"3","a":2,"r":2},
                                     {"i":"","r":1,"n":"Ana","p":"900","c":"BR","d":"2026-12-30","a":12},
                                     {"i":"9f1c","r":2,"n":"Bo","p":800,"c":"Z4","d":"2026-12-29","a":0}])"});
    ASSERT_EQ(list.fault, ReplyFault::NONE);
    EXPECT_EQ(list.type, 3);
    EXPECT_EQ(list.total, 2);
    EXPECT_EQ(list.ownRank, 2);
    ASSERT_EQ(list.rows.size(), 2U);
    EXPECT_EQ(list.rows[0].score, 900);
    EXPECT_EQ(list.rows[0].assist, 12);
    EXPECT_EQ(list.rows[1].id, "9f1c");
    EXPECT_EQ(list.rows[1].country, "Z4");
    // Only a failed connection counts as a network fault. A bad status is undecoded, even with a
    // body that is valid JSON.
    EXPECT_EQ(readList({.isError = true}).fault, ReplyFault::NETWORK);
    EXPECT_EQ(readList({.status = 502, .body = "[]"}).fault, ReplyFault::UNDECODED);
}

}  // namespace
}  // namespace vorlan
