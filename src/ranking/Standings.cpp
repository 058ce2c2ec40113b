/*
 * Keeps two tables in step: the entries, and a tally of how many players fall in each band of
 * scores at several widths. A change looks up the player's old entry, moves the tallies through
 * count and writes the row; rank and total read the tallies, while the lists walk an index on the
 * entries. The prepared statements are shared by the methods, so each use begins with a reset. A
 * change takes several statements, and one that stopped midway outside a transaction would leave
 * tallies and entries disagreeing.
 */
#include "ranking/Standings.h"

#include <fmt/format.h>

namespace vorlan::ranking {
namespace {

// Runs each time a Standings is made, so it must leave existing data alone: the arrival row goes
// in only when there is none, or the numbering would start again and upset old ties.
// entry_by_player is there because the primary key begins with the list and cannot find a player
// alone.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS entry(
    list INTEGER NOT NULL, period INTEGER NOT NULL, player INTEGER NOT NULL,
    score INTEGER NOT NULL, date INTEGER NOT NULL, assist INTEGER NOT NULL, arrival INTEGER NOT NULL,
    PRIMARY KEY (list, period, player)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS entry_by_rank ON entry(list, period, score DESC, arrival);
CREATE INDEX IF NOT EXISTS entry_by_player ON entry(player);
CREATE TABLE IF NOT EXISTS tally(
    list INTEGER NOT NULL, period INTEGER NOT NULL, level INTEGER NOT NULL, band INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (list, period, level, band)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS arrival(next INTEGER NOT NULL);
INSERT INTO arrival SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM arrival);
)";

// entryAt reads these by position, so the order here, there and in find_ must agree.
constexpr const char* COLUMNS = "SELECT player, score, date, assist, arrival FROM entry ";

// Readies a statement whose first two parameters are list and period. The reset comes first
// because SQLite refuses to bind to a statement that is still in the middle of its rows.
SQLite::Statement& on(SQLite::Statement& statement, Board board) {
    statement.reset();
    statement.clearBindings();
    statement.bind(1, board.list);
    statement.bind(2, board.period);
    return statement;
}

Entry entryAt(SQLite::Statement& row) {
    return {.player = row.getColumn(0).getInt64(),
            .score = row.getColumn(1).getInt64(),
            .date = row.getColumn(2).getInt64(),
            .assist = row.getColumn(3).getInt(),
            .order = row.getColumn(4).getInt64()};
}

/// One statement that counts the entries ranked above the one with score ?3 and order ?4. The higher scores are
/// split by the digit in base 16 where they first differ from it: at each level, the bands above its own that share
/// its band of the level above. Of its own score, the earlier orders.
std::string higherCountSql() {
    std::string sql = "SELECT 0";
    for (int level = 0; level < Standings::LEVELS; ++level) {
        // For score 291, hex 123, level 0 adds bands 292 to 303, level 1 bands 19 to 31 (scores
        // 304 to 511), level 2 bands 2 to 15 (scores 512 to 4095), and so on without gap or
        // overlap. A SUM over no rows is NULL and would make the whole result NULL, hence the
        // COALESCE.
        sql += fmt::format(
            " + (SELECT COALESCE(SUM(players), 0) FROM tally WHERE list = ?1 AND period = ?2 AND level = {0}"
            " AND band > (?3 >> {1}) AND band <= ((?3 >> {1}) | {2}))",
            level, level * Standings::LEVEL_BITS, (1 << Standings::LEVEL_BITS) - 1);
    }
    return sql + " + (SELECT COUNT(*) FROM entry WHERE list = ?1 AND period = ?2 AND score = ?3 AND arrival < ?4)";
}

SQLite::Database& withTables(SQLite::Database& db) {
    db.exec(SCHEMA);
    return db;
}

}  // namespace

// The tables are made while db_ is initialised. It is the first member declared, so that happens
// before the statements are prepared, which would fail on a missing table.
Standings::Standings(SQLite::Database& db)
    : db_(withTables(db)),
      find_(db, "SELECT player, score, date, assist, arrival FROM entry WHERE list = ? AND period = ? AND player = ?"),
      store_(db, "INSERT OR REPLACE INTO entry VALUES (?, ?, ?, ?, ?, ?, ?)"),
      remove_(db, "DELETE FROM entry WHERE list = ? AND period = ? AND player = ?"),
      boardsOf_(db, "SELECT list, period FROM entry WHERE player = ?"),
      nextOrder_(db, "UPDATE arrival SET next = next + 1 RETURNING next"),
      tallyAdd_(db,
                "INSERT INTO tally VALUES (?, ?, ?, ?, ?) "
                "ON CONFLICT DO UPDATE SET players = players + excluded.players"),
      tallyPrune_(db, "DELETE FROM tally WHERE list = ? AND period = ? AND level = ? AND band = ? AND players <= 0"),
      tallySum_(db,
                "SELECT COALESCE(SUM(players), 0) FROM tally "
                "WHERE list = ? AND period = ? AND level = ? AND band > ? AND band <= ?"),
      higherCount_(db, higherCountSql()),
      top_(db, std::string(COLUMNS) + "WHERE list = ? AND period = ? ORDER BY score DESC, arrival LIMIT ?"),
      tiesAbove_(db, std::string(COLUMNS) +
                         "WHERE list = ? AND period = ? AND score = ? AND arrival < ? ORDER BY arrival DESC LIMIT ?"),
      higher_(db, std::string(COLUMNS) +
                      "WHERE list = ? AND period = ? AND score > ? ORDER BY score, arrival DESC LIMIT ?"),
      tiesBelow_(db, std::string(COLUMNS) +
                         "WHERE list = ? AND period = ? AND score = ? AND arrival > ? ORDER BY arrival LIMIT ?"),
      lower_(db, std::string(COLUMNS) +
                     "WHERE list = ? AND period = ? AND score < ? ORDER BY score DESC, arrival LIMIT ?") {}

std::optional<Entry> Standings::find(Board board, std::int64_t player) {
    on(find_, board).bind(3, player);
    std::optional<Entry> found;
    if (find_.executeStep()) found = entryAt(find_);
    // Only one step was taken, so the reset is what ends the query and its hold on the table.
    find_.reset();
    return found;
}

bool Standings::raise(Board board, Entry entry) {
    const auto old = find(board, entry.player);
    if (entry.score <= 0 || entry.score > MAX_SCORE || (old && old->score >= entry.score)) return false;
    // A number is drawn only for a score that will be stored. The counter is raised before it is
    // returned, so the first number is 1 and 0 stays free to mean none.
    if (entry.order == 0) {
        nextOrder_.reset();
        nextOrder_.executeStep();
        entry.order = nextOrder_.getColumn(0).getInt64();
        nextOrder_.reset();
    }
    // Going from 100 to 200 moves the player from band 100 to 200 at level 0 and from 6 to 12 at
    // level 1; from level 2 up both scores share band 0, which ends unchanged.
    if (old) count(board, old->score, -1);
    count(board, entry.score, +1);
    on(store_, board).bind(3, entry.player);
    store_.bind(4, entry.score);
    store_.bind(5, entry.date);
    store_.bind(6, entry.assist);
    store_.bind(7, entry.order);
    store_.exec();
    return true;
}

void Standings::remove(Board board, std::int64_t player) {
    const auto old = find(board, player);
    if (!old) return;
    count(board, old->score, -1);
    on(remove_, board).bind(3, player);
    remove_.exec();
}

std::vector<Board> Standings::boardsOf(std::int64_t player) {
    boardsOf_.reset();
    boardsOf_.bind(1, player);
    std::vector<Board> boards;
    while (boardsOf_.executeStep()) {
        boards.push_back({.list = boardsOf_.getColumn(0).getInt(), .period = boardsOf_.getColumn(1).getInt64()});
    }
    return boards;
}

std::int64_t Standings::rank(Board board, const Entry& entry) {
    on(higherCount_, board).bind(3, entry.score);
    higherCount_.bind(4, entry.order);
    higherCount_.executeStep();
    const std::int64_t higher = higherCount_.getColumn(0).getInt64();
    higherCount_.reset();
    return higher + 1;
}

std::int64_t Standings::total(Board board) {
    // A player is counted once at each level, so the top level alone gives the total, from at most
    // 16 rows. The lower bound is exclusive, so -1 lets band 0 in.
    on(tallySum_, board).bind(3, LEVELS - 1);
    tallySum_.bind(4, -1);
    tallySum_.bind(5, MAX_SCORE >> ((LEVELS - 1) * LEVEL_BITS));
    tallySum_.executeStep();
    const std::int64_t total = tallySum_.getColumn(0).getInt64();
    tallySum_.reset();
    return total;
}

std::vector<Entry> Standings::top(Board board, int count) {
    on(top_, board).bind(3, count);
    std::vector<Entry> entries;
    while (top_.executeStep()) entries.push_back(entryAt(top_));
    return entries;
}

std::vector<Entry> Standings::above(Board board, const Entry& entry, int count) {
    return step(tiesAbove_, higher_, board, entry, count);
}

std::vector<Entry> Standings::below(Board board, const Entry& entry, int count) {
    return step(tiesBelow_, lower_, board, entry, count);
}

std::vector<Entry> Standings::step(SQLite::Statement& ties, SQLite::Statement& beyond, Board board, const Entry& from,
                                   int count) {
    // Two plain walks along the index, first through the equal scores and then past them, since one query with
    // both conditions would sort the whole side of the board.
    std::vector<Entry> entries;
    on(ties, board).bind(3, from.score);
    ties.bind(4, from.order);
    ties.bind(5, count);
    while (ties.executeStep()) entries.push_back(entryAt(ties));
    // For an entry with score 50 and order 7 and a count of 3, above may find orders 5 and 3 at
    // score 50, which leaves one place for the next higher score.
    if (static_cast<int>(entries.size()) < count) {
        on(beyond, board).bind(3, from.score);
        beyond.bind(4, count - static_cast<int>(entries.size()));
        while (beyond.executeStep()) entries.push_back(entryAt(beyond));
    }
    return entries;
}

void Standings::dropBefore(int list, std::int64_t period) {
    // Both tables must lose the same periods, or total would still count the players of a dropped
    // one. A table name cannot be a bound parameter, so each gets its own statement.
    for (const char* table : {"entry", "tally"}) {
        SQLite::Statement drop(db_, std::string("DELETE FROM ") + table + " WHERE list = ? AND period < ?");
        drop.bind(1, list);
        drop.bind(2, period);
        drop.exec();
    }
}

void Standings::count(Board board, std::int64_t score, int change) {
    for (int level = 0; level < LEVELS; ++level) {
        const std::int64_t band = score >> (level * LEVEL_BITS);
        on(tallyAdd_, board).bind(3, level);
        tallyAdd_.bind(4, band);
        tallyAdd_.bind(5, change);
        tallyAdd_.exec();
        // Only a decrease can empty a band; its row then goes, so the tally holds just the bands
        // in use.
        if (change < 0) {
            on(tallyPrune_, board).bind(3, level);
            tallyPrune_.bind(4, band);
            tallyPrune_.exec();
        }
    }
}

}  // namespace vorlan::ranking
