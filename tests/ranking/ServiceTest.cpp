#include <gtest/gtest.h>

#include <bitset>
#include <fstream>
#include <random>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "ranking/Ranking.h"
#include "ranking/Standings.h"

namespace vorlan::test {
namespace {

using nlohmann::json;
using ranking::RankingService;

constexpr const char* FIRST_RUN_ID = "8dznMPDeoeJq6sIH9DqMUw==";

std::vector<std::int64_t> ranksOf(const json& reply) {
    std::vector<std::int64_t> ranks;
    for (std::size_t k = 1; k < reply.size(); ++k) ranks.push_back(reply[k].at("r"));
    return ranks;
}

std::vector<std::int64_t> span(std::int64_t first, std::int64_t last) {
    std::vector<std::int64_t> ranks;
    for (auto rank = first; rank <= last; ++rank) ranks.push_back(rank);
    return ranks;
}

TEST(Ranking, RegistersEveryIdItDoesNotKnowWithRandomBits) {
    Ranking ranking;
    const std::regex shape("[0-9a-f]{32}");
    std::set<std::string> ids;
    std::size_t ones = 0;
    for (int k = 0; k < 100; ++k) {
        const std::string sent = std::vector<std::string>{"", FIRST_RUN_ID, "0", std::string(32, 'f')}[k % 4];
        Ranking::Fields fields{{"n", "Ada"}, {"c", "BR"}, {"f", "1"}};
        if (k % 4 != 0) fields["i"] = sent;
        const json reply = ranking.profile(fields);
        ASSERT_FALSE(reply.contains("e")) << reply;
        const std::string id = reply.at("i");
        ASSERT_TRUE(std::regex_match(id, shape)) << id;
        ids.insert(id);
        for (const char digit : id) ones += std::bitset<4>(std::stoi(std::string(1, digit), nullptr, 16)).count();
    }
    EXPECT_EQ(ids.size(), 100u);
    // 12,800 fair bits give 6,400 ones give or take 57; six spreads either side would be no chance.
    EXPECT_NEAR(static_cast<double>(ones), 6400.0, 340.0);

    const std::string known = *ids.begin();
    const json again = ranking.profile({{"i", known}, {"n", "Ada"}, {"c", "BR"}});
    EXPECT_EQ(again, json({{"i", known}}));
}

TEST(Ranking, SaysUnknownPlayerOnlyToRankingQueries) {
    Ranking ranking;
    ranking.join("Ada", "BR", 10);
    for (const char* id : {"", "0", FIRST_RUN_ID, "0123456789abcdef0123456789abcdef", "' OR '1'='1"}) {
        EXPECT_EQ(ranking.query({{"i", id}, {"r", "3"}}), json({{"e", "edbuni"}})) << id;
        EXPECT_EQ(ranking.query({{"i", id}, {"r", "2"}, {"m", "1"}}), json({{"e", "edbuni"}})) << id;
        EXPECT_TRUE(ranking.profile({{"i", id}, {"n", "Bob"}, {"c", "PT"}}).contains("i")) << id;
    }
    EXPECT_EQ(ranking.query({{"r", "3"}}), json({{"e", "edbuni"}}));
}

TEST(Ranking, KeepsEachListToItsOwnPeriodAndCountry) {
    constexpr auto DAY = Ranking::DAY;
    constexpr auto TUESDAY = Ranking::MONDAY + DAY;
    constexpr auto TUESDAY_MIDNIGHT = TUESDAY + DAY / 2;
    constexpr auto NEXT_MONDAY_MIDNIGHT = TUESDAY_MIDNIGHT + 5 * DAY;
    Ranking ranking;
    ranking.clock = Ranking::MONDAY - DAY;
    const auto sunday = ranking.join("Sunny", "BR", 500);
    ranking.clock = Ranking::MONDAY;
    const auto monday = ranking.join("Mona", "Z4", 300);
    ranking.clock = TUESDAY;
    const auto tuesday = ranking.join("Tuesday", "BR", 200);

    struct Case {
        std::int64_t clock;
        std::string id;
        std::array<std::int64_t, 4> positions;
    };
    for (const auto& [clock, id, positions] : {
             Case{TUESDAY, sunday, {0, 0, 1, 1}},
             Case{TUESDAY, monday, {0, 1, 2, 1}},
             Case{TUESDAY, tuesday, {1, 2, 3, 2}},
             Case{TUESDAY_MIDNIGHT - 1, tuesday, {1, 2, 3, 2}},
             Case{TUESDAY_MIDNIGHT, tuesday, {0, 2, 3, 2}},
             Case{NEXT_MONDAY_MIDNIGHT - 1, monday, {0, 1, 2, 1}},
             Case{NEXT_MONDAY_MIDNIGHT, monday, {0, 0, 2, 1}},
         }) {
        ranking.clock = clock;
        EXPECT_EQ(ranking.positions(id), positions) << id << " at " << clock;
    }

    ranking.clock = TUESDAY_MIDNIGHT - 3600;
    ranking.join("Late", "PT", 250);
    EXPECT_EQ(ranking.positions(tuesday), (std::array<std::int64_t, 4>{2, 3, 4, 2}));
    const json week = ranking.list(tuesday, 2);
    EXPECT_EQ(week.at(0), json({{"t", 2}, {"a", 3}, {"r", 3}}));
    EXPECT_EQ(week.at(1).at("n"), "Mona");
    EXPECT_EQ(week.at(1).at("d"), "2026-12-28");
    const json brazil = ranking.list(tuesday, 4);
    EXPECT_EQ(brazil.at(0), json({{"t", 4}, {"a", 2}, {"r", 2}}));
    EXPECT_EQ(brazil.at(1).at("n"), "Sunny");
    EXPECT_EQ(brazil.at(1).at("d"), "2026-12-27");
}

TEST(Ranking, EarlierScoreWinsATieAndZeroIsNotRanked) {
    Ranking ranking;
    const auto first = ranking.join("First", "BR", 100);
    const auto second = ranking.join("Second", "BR", 100);
    const auto none = ranking.join("None", "BR", 0);
    const auto third = ranking.join("Third", "BR", 100);
    ranking.play(first, 100);  // the same score again is no new score
    ranking.play(none, 0);
    EXPECT_EQ(ranking.positions(first), (std::array<std::int64_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(ranking.positions(second), (std::array<std::int64_t, 4>{2, 2, 2, 2}));
    EXPECT_EQ(ranking.positions(third), (std::array<std::int64_t, 4>{3, 3, 3, 3}));
    EXPECT_EQ(ranking.positions(none), (std::array<std::int64_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(ranking.list(none, 3).at(0), json({{"t", 3}, {"a", 3}, {"r", 0}}));

    Ranking empty;
    const auto alone = empty.join("Alone", "BR", 0);
    EXPECT_EQ(empty.list(alone, 1), json::array({{{"t", 1}, {"a", 0}, {"r", 0}}}));
}

TEST(Ranking, ListsTheTopTenAndFiveRowsEitherSideOfThePlayer) {
    Ranking ranking;
    std::vector<std::string> ids;
    for (int k = 0; k < 40; ++k) ids.push_back(ranking.join(fmt::format("P{}", k), "BR", 1000 - 10 * k, 9 + k % 10));
    const auto unranked = ranking.join("Nobody", "BR", 0);

    struct Case {
        std::string id;
        std::int64_t rank;
        std::vector<std::int64_t> rows;
    };
    auto joined = [](std::vector<std::int64_t> a, const std::vector<std::int64_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    for (const auto& [id, rank, rows] : {
             Case{ids[0], 1, span(1, 10)},
             Case{ids[7], 8, span(1, 13)},
             Case{ids[11], 12, span(1, 17)},
             Case{ids[15], 16, joined(span(1, 10), span(11, 21))},
             Case{ids[19], 20, joined(span(1, 10), span(15, 25))},
             Case{ids[37], 38, joined(span(1, 10), span(33, 40))},
             Case{unranked, 0, span(1, 10)},
         }) {
        const json reply = ranking.list(id, 3);
        EXPECT_EQ(reply.at(0), json({{"t", 3}, {"a", 40}, {"r", rank}})) << rank;
        EXPECT_EQ(ranksOf(reply), rows) << rank;
        for (std::size_t k = 1; k < reply.size(); ++k) {
            const json& row = reply[k];
            const std::int64_t place = row.at("r");
            EXPECT_EQ(row.at("p"), 1000 - 10 * (place - 1));
            EXPECT_EQ(row.at("n"), fmt::format("P{}", place - 1));
            EXPECT_EQ(row.at("a"), 9 + (place - 1) % 10);
            EXPECT_EQ(row.at("i"), place == rank ? id : "") << "row " << place << " for rank " << rank;
        }
    }
}

TEST(Ranking, ScoresOnlyRiseUnlessTheProfileIsReset) {
    struct Post {
        std::optional<std::int64_t> best, latest;
        int assist = 0;
        bool reset = false;
    };
    struct Case {
        const char* what;
        Post first, second;
        std::array<std::int64_t, 4> scores;  // what each list holds afterwards, 0 for nothing
        int assist;                          // of the all-time row
    };
    for (const auto& [what, first, second, scores, assist] : {
             Case{"a lower run", {500, 500, 9}, {{}, 300, 10}, {500, 500, 500, 500}, 9},
             Case{"a higher run", {500, 500, 9}, {{}, 700, 10}, {700, 700, 700, 700}, 10},
             Case{"the best alone feeds all time", {{}, {}, 0}, {800, {}, 12}, {0, 0, 800, 800}, 12},
             Case{"a reset to a lower run", {500, 500, 9}, {300, 300, 10, true}, {300, 300, 300, 300}, 10},
             Case{"a reset to nothing", {500, 500, 9}, {{}, {}, 0, true}, {0, 0, 0, 0}, 0},
             Case{"a reset keeping the best", {500, 500, 9}, {500, {}, 11, true}, {0, 0, 500, 500}, 11},
         }) {
        Ranking ranking;
        std::string id = FIRST_RUN_ID;
        for (const Post& post : {first, second}) {
            Ranking::Fields fields{{"i", id}, {"n", "Ada"}, {"c", "BR"}, {"f", post.reset ? "1" : "0"}};
            if (post.best)
                fields.insert({{"h", ranking.cipher.encryptNumber(*post.best)}, {"t", std::to_string(post.assist)}});
            if (post.latest)
                fields.insert({{"s", ranking.cipher.encryptNumber(*post.latest)}, {"a", std::to_string(post.assist)}});
            id = ranking.profile(fields).at("i");
            fields["i"] = id;
            ranking.profile(fields);  // a post repeated is harmless
        }
        for (int list = 1; list <= 4; ++list) {
            const json reply = ranking.list(id, list);
            const std::int64_t expected = scores[list - 1];
            ASSERT_EQ(reply.size(), expected ? 2u : 1u) << what << ", list " << list;
            if (!expected) continue;
            EXPECT_EQ(reply[1].at("p"), expected) << what << ", list " << list;
            if (list == 3) {
                EXPECT_EQ(reply[1].at("a"), assist) << what;
            }
        }
    }
}

TEST(Ranking, AChangeOfCountryTakesTheBestAlongWithItsPlaceInATie) {
    Ranking ranking;
    const auto mover = ranking.join("Mover", "BR", 100);
    const auto stayer = ranking.join("Stayer", "PT", 100);
    ranking.profile({{"i", mover}, {"n", "Moved"}, {"c", "PT"}});
    EXPECT_EQ(ranking.positions(mover), (std::array<std::int64_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(ranking.positions(stayer), (std::array<std::int64_t, 4>{2, 2, 2, 2}));
    const json portugal = ranking.list(stayer, 4);
    EXPECT_EQ(portugal.at(0).at("a"), 2);
    EXPECT_EQ(portugal.at(1).at("n"), "Moved");
    const auto brazilian = ranking.join("Other", "BR", 5);
    EXPECT_EQ(ranking.list(brazilian, 4).at(0).at("a"), 1);
}

TEST(Ranking, TakesAnyNameOfUpToFifteenBytesOfUtf8AsItIs) {
    Ranking ranking;
    for (const char* name : {"Ada", "Ada Lovelace 15", "Жанна", "ひかりの星", "');DROP TABLE p", "a%b&c=d+e"}) {
        const auto id = ranking.join(name, "BR", 10);
        const json rows = ranking.list(id, 3);
        const auto own =
            std::find_if(rows.begin(), rows.end(), [&](const json& row) { return row.value("i", "") == id; });
        ASSERT_NE(own, rows.end()) << name;
        EXPECT_EQ(own->at("n"), name);
    }
    EXPECT_EQ(ranking.list(ranking.join("Last", "BR", 1), 3).at(0).at("a"), 7);  // no table went missing
}

TEST(Ranking, RefusesBadInputWithACodeAndChangesNothing) {
    Ranking ranking;
    const auto id = ranking.join("Ada", "BR", 50);
    const auto& cipher = ranking.cipher;
    const Ranking::Fields good{{"i", id}, {"n", "Bob"}, {"c", "PT"}, {"f", "1"}};
    auto with = [&](Ranking::Fields changes) {
        Ranking::Fields fields = good;
        for (auto& [key, value] : changes) fields[key] = value;
        return formBody(fields);
    };
    auto without = [&](const std::string& key) {
        Ranking::Fields fields = good;
        fields.erase(key);
        return formBody(fields);
    };
    const std::string before = ranking.contents();
    struct Case {
        std::string_view path;
        std::string body;
        std::string code;
    };
    const auto profile = RankingService::PROFILE_PATH;
    const auto query = RankingService::RANKING_PATH;
    for (const auto& [path, body, code] : {
             Case{profile, with({{"n", std::string(RankingService::MAX_BODY, 'x')}}), "ebody"},
             Case{profile, "n=Ada&n=Bob&c=BR&", "ebody"},
             Case{profile, "n=A%G0a&c=BR&", "ebody"},
             Case{profile, "n=Ada&c=BR%4", "ebody"},
             Case{profile, "=Ada&c=BR", "ebody"},
             Case{profile, without("n"), "efield"},
             Case{profile, without("c"), "efield"},
             Case{profile, with({{"f", "2"}}), "efield"},
             Case{profile, with({{"s", "not a ciphertext"}}), "escore"},
             Case{profile, with({{"s", cipher.encrypt("12 runs")}}), "escore"},
             Case{profile, with({{"h", cipher.encryptNumber(-5)}}), "escore"},
             Case{profile, with({{"h", cipher.encryptNumber(ranking::Standings::MAX_SCORE + 1)}}), "escore"},
             Case{profile, with({{"s", ranking::RankingOptions{}.scorePass}}), "escore"},
             Case{profile, with({{"s", Cipher("another pass").encryptNumber(100)}}), "escore"},
             Case{profile, with({{"n", "Sixteen bytes!!!"}}), "ename"},
             Case{profile, with({{"n", "Жанна\xD0"}}), "ename"},
             Case{profile, with({{"n", "Ada\xFF"}}), "ename"},
             Case{profile,
                  with({{"n",
                         "\xC0\xA1"
                         "Ada"}}),
                  "ename"},
             Case{profile, with({{"n", "Ada\nLove"}}), "ename"},
             Case{profile, with({{"n", ""}}), "ename"},
             Case{profile, with({{"c", "br"}}), "ecountry"},
             Case{profile, with({{"c", "BRA"}}), "ecountry"},
             Case{profile, with({{"c", "' OR 1=1"}}), "ecountry"},
             Case{profile, with({{"s", cipher.encryptNumber(60)}, {"a", "8"}}), "eassist"},
             Case{profile, with({{"s", cipher.encryptNumber(60)}, {"a", "19"}}), "eassist"},
             Case{profile, with({{"h", cipher.encryptNumber(60)}, {"t", "-1"}}), "eassist"},
             Case{profile, with({{"h", cipher.encryptNumber(60)}, {"t", "x"}}), "eassist"},
             Case{query, formBody({{"i", id}}), "efield"},
             Case{query, formBody({{"i", id}, {"r", "0"}}), "elist"},
             Case{query, formBody({{"i", id}, {"r", "5"}}), "elist"},
             Case{query, formBody({{"i", id}, {"r", "3; DROP TABLE entry"}}), "elist"},
             Case{query, formBody({{"i", id}, {"r", "3"}, {"m", "2"}}), "elist"},
             Case{"/admin.php", formBody(good), "epath"},
         }) {
        EXPECT_EQ(ranking.service->answer(path, body), json({{"e", code}}).dump()) << body;
    }
    EXPECT_EQ(ranking.contents(), before);
    EXPECT_EQ(ranking.list(id, 3).at(1).at("n"), "Ada");
}

TEST(Ranking, RanksAgreeWithAFullSortThroughRandomPlay) {
    // A model that sorts every list afresh, against the counts by score range, through raises, resets, ties,
    // moves between countries and the turn of days and weeks.
    Ranking ranking;
    std::mt19937 random(7);
    struct Best {
        std::int64_t score, post;
    };
    struct Model {
        std::string id, country;
        std::map<std::pair<int, std::int64_t>, Best> boards;  // list and period: the best there
    };
    std::vector<Model> players;
    const std::vector<std::string> countries{"BR", "PT", "Z4"};
    auto period = [&](int list, const Model& player) -> std::int64_t {
        const std::int64_t day = ranking.clock / Ranking::DAY;
        return list == 1   ? day
               : list == 2 ? (day + 3) / 7
               : list == 3 ? 0
                           : player.country[0] * 256 + player.country[1];
    };
    auto scoreDraw = [&] {
        const int kind = static_cast<int>(random() % 3);
        if (kind == 0) return static_cast<std::int64_t>(random() % 40);  // many ties, and zeros
        if (kind == 1) return static_cast<std::int64_t>(random() % 5000);
        return static_cast<std::int64_t>(random() % (ranking::Standings::MAX_SCORE + 1));
    };
    for (int post = 1; post <= 1500; ++post) {
        ranking.clock += random() % 3000;
        const bool fresh = players.empty() || random() % 4 == 0;
        if (fresh) players.push_back({.id = FIRST_RUN_ID, .country = countries[random() % 3]});
        Model& player = fresh ? players.back() : players[random() % players.size()];
        const auto oldCountry = player.country;
        if (random() % 10 == 0) player.country = countries[random() % 3];
        const bool reset = random() % 12 == 0;
        const std::int64_t latest = scoreDraw();
        Ranking::Fields fields{{"n", "P"},
                               {"c", player.country},
                               {"s", ranking.cipher.encryptNumber(latest)},
                               {"f", reset ? "1" : "0"},
                               {"i", player.id}};
        player.id = ranking.profile(fields).at("i");

        if (oldCountry != player.country) {
            const auto from = player.boards.find({4, oldCountry[0] * 256 + oldCountry[1]});
            if (from != player.boards.end()) {
                const Best moved = from->second;
                player.boards.erase(from);
                player.boards[{4, period(4, player)}] = moved;
            }
        }
        if (reset) player.boards.clear();
        for (int list = 1; list <= 4 && latest > 0; ++list) {
            auto& best = player.boards[{list, period(list, player)}];
            if (latest > best.score) best = {latest, post};
        }

        if (post % 250 != 0) continue;
        for (const Model& someone : players) {
            std::array<std::int64_t, 4> expected{};
            for (int list = 1; list <= 4; ++list) {
                const auto key = std::make_pair(list, period(list, someone));
                const auto own = someone.boards.find(key);
                if (own == someone.boards.end() || own->second.score == 0) continue;
                expected[list - 1] = 1;
                for (const Model& other : players) {
                    const auto theirs = other.boards.find(key);
                    if (theirs == other.boards.end()) continue;
                    const Best& a = theirs->second;
                    const Best& b = own->second;
                    expected[list - 1] += a.score > b.score || (a.score == b.score && a.post < b.post);
                }
            }
            ASSERT_EQ(ranking.positions(someone.id), expected) << "after post " << post;
        }
    }
}

TEST(Ranking, PutsADamagedFileAsideAndStartsAnew) {
    for (const std::string damage : {"garbage", "cut short"}) {
        TempDir dir;
        const auto file = dir / "ranking.db";
        {
            ranking::RankingService service(file);
            for (int k = 0; k < 300; ++k) service.answer(RankingService::PROFILE_PATH, "n=Ada+Lovelace&c=BR&");
        }
        if (damage == "garbage") {
            std::ofstream(file, std::ios::binary) << std::string(50'000, '#');
        } else {
            std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
        }
        std::ifstream original(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(original), {}};

        std::vector<std::string> warnings;
        ranking::RankingService service(file, {.now = [] { return Ranking::MONDAY; },
                                               .warn = [&](const std::string& line) { warnings.push_back(line); }});
        const auto aside = file.string() + ".damaged-" + std::to_string(Ranking::MONDAY);
        ASSERT_EQ(warnings.size(), 1u) << damage;
        EXPECT_NE(warnings[0].find(aside), std::string::npos) << warnings[0];
        std::ifstream kept(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bytes) << damage;
        const json reply = json::parse(service.answer(RankingService::PROFILE_PATH, "n=Ada&c=BR&"));
        EXPECT_TRUE(reply.contains("i")) << damage << ": " << reply;
    }
}

}  // namespace
}  // namespace vorlan::test
