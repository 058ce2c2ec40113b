#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vorlan::ranking {

/// One list of the ranking in one of its periods: the day or the week for the lists of today and of this week, 0
/// for all time, the country's key for the list by country.
struct Board {
    int list = 0;
    std::int64_t period = 0;
};

/// A player's best on one board. `order` numbers the scores as they arrived and decides ties: the earlier score
/// ranks higher.
struct Entry {
    std::int64_t player = 0;
    std::int64_t score = 0;
    std::int64_t date = 0;  // seconds since 1970, when the score arrived
    int assist = 0;
    std::int64_t order = 0;
};

/// Keeps every board's entries in order of rank, and beside them how many entries each range of scores holds, at
/// the ranges' several widths, so a rank is a sum over a few dozen ranges and never a count of the rows above. Only
/// the players on the very same score are counted, to order the tie, and they sit side by side in one index.
///
/// Lives as long as the database connection it works on; it makes its tables when they are missing. Not thread-safe:
/// its owner serialises the calls and wraps each change in a transaction.
class Standings {
public:
    /// The ranges of scores: each level's are 16 times as wide as the level's below, from single scores up.
    static constexpr int LEVEL_BITS = 4;
    static constexpr int LEVELS = 7;
    /// Scores from 0 up to this are kept.
    static constexpr std::int64_t MAX_SCORE = (std::int64_t{1} << (LEVEL_BITS * LEVELS)) - 1;

    explicit Standings(SQLite::Database& db);

    std::optional<Entry> find(Board board, std::int64_t player);
    /// Stores `entry` unless the player already has a score at least as high there; an `order` of 0 is given the
    /// next one, any other is kept, so a moved entry keeps its place among equal scores. A score of 0 is never
    /// stored. Says whether anything changed.
    bool raise(Board board, Entry entry);
    void remove(Board board, std::int64_t player);
    /// Every board the player is on.
    std::vector<Board> boardsOf(std::int64_t player);

    /// 1 for the best entry of the board.
    std::int64_t rank(Board board, const Entry& entry);
    /// How many players the board ranks.
    std::int64_t total(Board board);
    /// The first `count` entries in order of rank.
    std::vector<Entry> top(Board board, int count);
    /// Up to `count` entries right above `entry`, the nearest first.
    std::vector<Entry> above(Board board, const Entry& entry, int count);
    /// Up to `count` entries right below `entry`, the nearest first.
    std::vector<Entry> below(Board board, const Entry& entry, int count);

    /// Forgets the periods of a list that came before `period`.
    void dropBefore(int list, std::int64_t period);

private:
    void count(Board board, std::int64_t score, int change);
    std::vector<Entry> step(SQLite::Statement& ties, SQLite::Statement& beyond, Board board, const Entry& from,
                            int count);

    SQLite::Database& db_;
    SQLite::Statement find_;
    SQLite::Statement store_;
    SQLite::Statement remove_;
    SQLite::Statement boardsOf_;
    SQLite::Statement nextOrder_;
    SQLite::Statement tallyAdd_;
    SQLite::Statement tallyPrune_;
    SQLite::Statement tallySum_;
    SQLite::Statement higherCount_;
    SQLite::Statement top_;
    SQLite::Statement tiesAbove_;
    SQLite::Statement higher_;
    SQLite::Statement tiesBelow_;
    SQLite::Statement lower_;
};

}  // namespace vorlan::ranking
