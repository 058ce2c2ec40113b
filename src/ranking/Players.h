#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vorlan::ranking {

/// A registered player. `number` is the database's own short key; `id` is what the player's game holds and sends,
/// his only credential.
struct Player {
    std::int64_t number = 0;
    std::string id;
    std::string name;
    std::string country;
};

/// The register of players. Lives as long as the database connection it works on, and makes its table when it is
/// missing. Not thread-safe: its owner serialises the calls.
class Players {
public:
    explicit Players(SQLite::Database& db);

    std::optional<Player> find(std::string_view id);
    Player byNumber(std::int64_t number);
    /// Fills in `player.number`.
    void add(Player& player);
    void rename(const Player& player);

private:
    SQLite::Database& db_;
    SQLite::Statement find_;
    SQLite::Statement byNumber_;
    SQLite::Statement add_;
    SQLite::Statement rename_;
};

}  // namespace vorlan::ranking
