/*
 * Keeps the player table through four statements that are prepared once and reused by each call.
 * The lookups differ on a miss: one returns nothing, the other a blank player.
 */
#include "ranking/Players.h"

namespace vorlan::ranking {
namespace {

// Runs in the initialiser of the first member, because SQLite cannot prepare a statement on a
// table that does not exist yet.
SQLite::Database& withTable(SQLite::Database& db) {
    db.exec(
        "CREATE TABLE IF NOT EXISTS player("
        "number INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, name TEXT NOT NULL, country TEXT NOT NULL)");
    return db;
}

Player playerAt(SQLite::Statement& row) {
    return {.number = row.getColumn(0).getInt64(),
            .id = row.getColumn(1).getString(),
            .name = row.getColumn(2).getString(),
            .country = row.getColumn(3).getString()};
}

}  // namespace

Players::Players(SQLite::Database& db)
    : db_(withTable(db)),
      find_(db, "SELECT number, id, name, country FROM player WHERE id = ?"),
      byNumber_(db, "SELECT number, id, name, country FROM player WHERE number = ?"),
      add_(db, "INSERT INTO player (id, name, country) VALUES (?, ?, ?)"),
      rename_(db, "UPDATE player SET name = ?, country = ? WHERE number = ?") {}

std::optional<Player> Players::find(std::string_view id) {
    // SQLite refuses to bind a statement that is still in the middle of a run, as it may be if an
    // earlier call threw. The second reset ends the read once the row has been copied.
    find_.reset();
    find_.bind(1, std::string(id));
    std::optional<Player> found;
    if (find_.executeStep()) found = playerAt(find_);
    find_.reset();
    return found;
}

Player Players::byNumber(std::int64_t number) {
    byNumber_.reset();
    byNumber_.bind(1, number);
    // An unknown number yields a player with that number and empty texts.
    Player found{.number = number};
    if (byNumber_.executeStep()) found = playerAt(byNumber_);
    byNumber_.reset();
    return found;
}

void Players::add(Player& player) {
    add_.reset();
    add_.bind(1, player.id);
    add_.bind(2, player.name);
    add_.bind(3, player.country);
    add_.exec();
    // An INTEGER PRIMARY KEY is SQLite's own row id, so the id of the last insert is the new
    // number.
    player.number = db_.getLastInsertRowid();
}

void Players::rename(const Player& player) {
    rename_.reset();
    rename_.bind(1, player.name);
    rename_.bind(2, player.country);
    rename_.bind(3, player.number);
    rename_.exec();
}

}  // namespace vorlan::ranking
