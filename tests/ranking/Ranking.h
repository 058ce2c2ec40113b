#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cipher/Cipher.h"
#include "ranking/RankingService.h"
#include "support/Folders.h"

namespace vorlan::test {

/// A ranking service on a fresh file with a clock the test sets, and the posts of a game that talks to it. Its
/// forms are encoded the way the game encodes them. Lives for one test.
class Ranking {
public:
    /// Monday 28 December 2026, noon UTC.
    static constexpr std::int64_t MONDAY = 1'798'459'200;
    static constexpr std::int64_t DAY = 86'400;

    using Fields = std::map<std::string, std::string>;

    Ranking();

    std::int64_t clock = MONDAY;
    const Cipher cipher{DEFAULT_SCORE_PASS};
    TempDir dir;
    std::unique_ptr<ranking::RankingService> service;

    /// The reply, decoded; the encoded body goes out as the game sends it.
    nlohmann::json post(std::string_view path, const Fields& fields);
    nlohmann::json profile(const Fields& fields) { return post(ranking::RankingService::PROFILE_PATH, fields); }
    nlohmann::json query(const Fields& fields) { return post(ranking::RankingService::RANKING_PATH, fields); }

    /// Registers a player whose run scored `score`, as his first post does, and gives his id.
    std::string join(const std::string& name, const std::string& country, std::int64_t score, int assist = 0);
    /// Posts a later run of a registered player.
    void play(const std::string& id, std::int64_t score, int assist = 0);
    /// The player's four positions.
    std::array<std::int64_t, 4> positions(const std::string& id);
    nlohmann::json list(const std::string& id, int list);

    /// Every row of every table, to show that a post changed nothing.
    std::string contents();

private:
    std::map<std::string, std::pair<std::string, std::string>> profiles_;  // id: name, country
};

/// The body of a form post exactly as the game writes it.
std::string formBody(const Ranking::Fields& fields);

}  // namespace vorlan::test
