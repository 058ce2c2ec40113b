/*
 * Feeds the ranking client and its screen with damaged replies, without a network. MutatingHttp
 * queues each post and answers it at the next poll with a well-formed reply chosen by the
 * request's path and body, which mutate() has usually altered. One test polls the client directly
 * and hands the answers to both readers; the other works through the screen. Each uses a fixed
 * seed, so adding or reordering draws from the generator changes every reply that follows. Both
 * tests put the registered profile back between requests.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include <nlohmann/json.hpp>

#include "ranking/RankingGame.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/RankingClient.h"
#include "vorlan/persistence/RankingReply.h"

namespace vorlan::test {
namespace {

using nlohmann::json;

// The same id as in the seed replies, so an untouched registration leaves it unchanged and the
// first list holds the player's own row.
constexpr std::string_view OWN_ID = "0123456789abcdef0123456789abcdef";

/// Well-formed replies of each kind, which the mutations start from.
const std::vector<std::string> PROFILE_REPLIES{
    R"({"i":"0123456789abcdef0123456789abcdef"})",
    R"({})",
    R"({"e":"ename"})",
};
const std::vector<std::string> POSITION_REPLIES{
    R"([[{"r":1},{"r":"12"},{"r":0},{"r":3}]])",
    R"({"e":"edbuni"})",
};
// Numbers come bare and as strings, one score is written 649.0 and the last row has no "a", so the
// readers meet these forms even without a mutation.
const std::vector<std::string> LIST_REPLIES{
    R"([{"t":2,"a":57,"r":12},
        {"i":"","r":1,"n":"Ana","p":9000,"c":"BR","d":"30/12/2026","a":12},
        {"i":"","r":"2","n":"Бо","p":"8000","c":"Z4","d":"29/12/2026","a":0},
        {"i":"","r":11,"n":"さくら","p":700,"c":"JP","d":"28/12/2026","a":8},
        {"i":"0123456789abcdef0123456789abcdef","r":12,"n":"Ada Lima","p":650,"c":"PT","d":"28/12/2026","a":18},
        {"i":"","r":13,"n":"Zoë","p":649.0,"c":"XX","d":"27/12/2026"}])",
    R"([{"t":"4","a":"1","r":"0"}])",
    R"({"e":"edbnav"})",
};

/// Replacements for one value of a reply: every other type, numbers past what any field holds, and nesting deeper
/// than any reader should follow.
std::string strangeValue(std::mt19937& random) {
    static const std::vector<std::string> VALUES{
        "null",
        "true",
        "false",
        "\"\"",
        "\"x\"",
        "[]",
        "{}",
        "-1",
        "0.5",
        "1e999",
        "-1e999",
        "1e308",
        "18446744073709551616",
        "-9223372036854775809",
        "9223372036854775807",
        "\"99999999999999999999\"",
        "\"-9223372036854775808\"",
        "\"12abc\"",
        "\" 12\"",
        "\"\\u0000\"",
        "\"\\ud800\"",
        R"({"t":1})",
        R"({"e":[]})",
    };
    // Two picks more than the table has: with its 23 values, 23 gives 300 nested arrays and 24
    // gives 100,000.
    const std::size_t pick = random() % (VALUES.size() + 2);
    if (pick < VALUES.size()) return VALUES[pick];
    const std::size_t depth = pick == VALUES.size() ? 300 : 100'000;
    return std::string(depth, '[') + "1" + std::string(depth, ']');
}

/// A reply that has been truncated, had bytes flipped, or had one of its values swapped for a strange one; some get
/// two of these.
std::string mutate(std::string reply, std::mt19937& random) {
    const int changes = 1 + static_cast<int>(random() % 2);
    for (int change = 0; change < changes; ++change) {
        switch (random() % 4) {
        // The new length runs from 0 to the full size, so a reply may end up empty or unchanged.
        // The added 1 also keeps the modulus from being zero for an empty reply.
        case 0: reply.resize(random() % (reply.size() + 1)); break;
        case 1:
            for (int flip = 1 + static_cast<int>(random() % 3); flip > 0 && !reply.empty(); --flip) {
                // The mask is between 1 and 255, never 0, so each flip really alters its byte.
                reply[random() % reply.size()] ^= static_cast<char>(1 + random() % 255);
            }
            break;
        default: {
            // A reply already nested deep by an earlier change is past what this walk of the tree can follow.
            if (reply.size() > 4096) break;
            // Parsing without exceptions gives a discarded value for a reply that an earlier
            // change has broken; the reply then stays as it is.
            json parsed = json::parse(reply, nullptr, false);
            if (parsed.is_discarded() || (!parsed.is_object() && !parsed.is_array())) break;
            // Maps a JSON pointer to each leaf. An empty object still gives one entry, whose
            // pointer is the root, so for {} the whole reply is swapped.
            const json leaves = parsed.flatten();
            if (leaves.empty()) break;
            auto leaf = leaves.begin();
            std::advance(leaf, random() % leaves.size());
            constexpr std::string_view MARK = "\"\\u0001mutated\"";
            parsed[json::json_pointer(leaf.key())] = "\x01mutated";
            reply = parsed.dump();
            reply.replace(reply.find(MARK), MARK.size(), strangeValue(random));
        }
        }
    }
    return reply;
}

/// A network that answers every post at the next poll with a mutation of a reply of its kind, now and then with no
/// answer or a failed status.
class MutatingHttp : public Http {
public:
    explicit MutatingHttp(unsigned seed) : random(seed) {}

    void post(HttpRequest request, Listener listener) override {
        open_.emplace_back(std::move(request), std::move(listener));
    }
    void poll() override {
        // The queue is emptied before any listener runs. A listener that posts again adds to the
        // new queue, to be answered at the next poll, and doesn't disturb this loop.
        auto due = std::exchange(open_, {});
        for (auto& [request, listener] : due) listener(answer(request));
    }
    void waitForAnswers() override {}

    HttpResponse answer(const HttpRequest& request) {
        const bool isProfile = request.url.ends_with(RankingClient::PROFILE_PATH);
        // Profile posts are known by their path; the two queries share another one and differ by
        // the m field, matched with its closing ampersand.
        const auto& replies = isProfile                                        ? PROFILE_REPLIES
                              : request.body.find("m=1&") != std::string::npos ? POSITION_REPLIES
                                                                               : LIST_REPLIES;
        HttpResponse response{.status = 200, .body = replies[random() % replies.size()]};
        // Of twelve draws one is a failed connection, one a 500 status and one the plain reply;
        // the other nine are mutated.
        switch (random() % 12) {
        case 0: return {.isError = true};
        case 1: response.status = 500; break;
        case 2: break;  // untouched
        default: response.body = mutate(response.body, random);
        }
        if (!isProfile) lastQueryReply = response;
        return response;
    }

    std::mt19937 random;
    HttpResponse lastQueryReply;

private:
    std::deque<std::pair<HttpRequest, Listener>> open_;
};

/// The player has an id the server gave, and something new to send.
void registered(RankingGame& game) {
    game.data().setProfile("userID", std::string(OWN_ID));
    game.data().setProfile("isSyncProfile", false);
}

TEST(RankingMutations, NoReplyMakesTheClientLoseItsId) {
    MutatingHttp http(20261230);
    RankingGame game(http, "https://ranking.test");
    RankingClient& client = game.game.ranking;
    constexpr int QUERIES = 500;
    int answered = 0;
    for (int query = 0; query < QUERIES; ++query) {
        // Also clears isSyncProfile, so each query has to get through a profile post first.
        registered(game);
        // Types run 1, 2, 3, 4 in turn, and even queries ask for positions: types 1 and 3 always
        // do, while 2 and 4 ask for the list.
        const RankingQuery asked{.type = 1 + query % 4, .positions = query % 2 == 0};
        bool isAnswered = false;
        client.getRanking(
            [&](const RankingAnswer& answer) {
                isAnswered = true;
                // Either reader takes anything; only its verdict differs.
                const auto list = readList(answer.response);
                const auto positions = readPositions(answer.response);
                if (list.fault == ReplyFault::NONE) {
                    EXPECT_GE(list.total, 0);
                }
                if (positions.fault == ReplyFault::NONE) {
                    EXPECT_GE(*std::ranges::min_element(positions.ranks), 0);
                }
            },
            asked);
        // A poll answers just the posts queued before it, and one query can take several. The
        // bound turns a query that never answers into a failure instead of an endless loop.
        for (int poll = 0; poll < 2 * RankingClient::MAX_SYNC_TRIES && !isAnswered; ++poll) http.poll();
        ASSERT_TRUE(isAnswered) << "query " << query;
        answered += isAnswered;
        ASSERT_TRUE(client.isRealId(game.profile("userID"))) << "query " << query << ": " << game.profile("userID");
    }
    EXPECT_EQ(answered, QUERIES);
}

TEST(RankingMutations, TheRankingScreenShowsEveryReplyAsAListOrAMessage) {
    MutatingHttp http(1830);
    RankingGame game(http, "https://ranking.test");
    registered(game);
    game.openRanking();
    int lists = 0;
    int messages = 0;
    for (int request = 0; request < 100; ++request) {
        ASSERT_TRUE(game.stepUntil([&] { return game.isSettled(); })) << "request " << request;
        (game.message().empty() ? lists : messages) += 1;
        // After this code the client may drop its id, so the check is skipped; registered() puts
        // the id back below.
        const bool isForgotten = readList(http.lastQueryReply).code == "edbuni";
        if (!isForgotten) {
            ASSERT_TRUE(game.game.ranking.isRealId(game.profile("userID")))
                << "request " << request << ": " << http.lastQueryReply.body;
        }
        registered(game);
        game.pressType(1 + request % 4);
        // The press must start a new request; otherwise the next round would count the old list or
        // message again.
        ASSERT_FALSE(game.isSettled()) << "request " << request;
    }
    // Guards against a run that proves nothing because all replies ended the same way.
    EXPECT_GT(lists, 0);
    EXPECT_GT(messages, 0);
}

}  // namespace
}  // namespace vorlan::test
