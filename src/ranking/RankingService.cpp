/*
 * Answers two kinds of form-encoded post with JSON from one SQLite file: a player's profile with
 * his scores, and a query for a ranked list. The path chooses between sync and query, and each
 * first turns the form into a checked struct or a fault code, so a malformed request never reaches
 * the database. Profile posts pass one at a time through the single writing connection under
 * writerLock_. Each query borrows a reading connection from a pool, and readersLock_ guards only
 * the pool itself.
 */
#include "ranking/RankingService.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>
#include <sys/random.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ranking/Form.h"
#include "ranking/Periods.h"
#include "ranking/Players.h"
#include "ranking/Standings.h"

namespace vorlan::ranking {
namespace {

using nlohmann::json;

// These values are what a query sends in "r", and one less than each is the index into the array
// from boardsOf, so the two orders must change together.
enum List { TODAY = 1, THIS_WEEK = 2, ALL_TIME = 3, BY_COUNTRY = 4 };
constexpr int LIST_COUNT = 4;

// Counted in bytes of UTF-8, so a name of eight two-byte letters is already too long.
constexpr std::size_t MAX_NAME_BYTES = 15;
constexpr int FIRST_ASSIST = 9;
constexpr int LAST_ASSIST = 18;
constexpr int TOP_ROWS = 10;
constexpr int ROWS_EITHER_SIDE = 5;
// The writer keeps the most; the readers share what the system caches of the file, so the server's memory stays
// small with a query in every one of its threads.
constexpr int WRITER_CACHE_KIB = 32 * 1024;
constexpr int READER_CACHE_KIB = 4 * 1024;
// How long a connection waits for a lock held by another before SQLite reports it as busy.
constexpr int BUSY_MS = 5000;

/// A profile post as it was read and checked.
struct ProfilePost {
    // A view into the Form, which must therefore outlive this struct; name and country are copies.
    std::optional<std::string_view> id;
    std::string name;
    std::string country;
    std::optional<std::int64_t> best;
    int bestAssist = 0;
    std::optional<std::int64_t> latest;
    int latestAssist = 0;
    bool reset = false;
};

}  // namespace

/// A ranking query as it was read and checked.
struct RankingQuery {
    std::optional<std::string_view> id;
    int list = 0;
    bool positions = false;
};

namespace {

using Fault = std::string_view;

std::string faultText(Fault code) {
    return json{{"e", code}}.dump();
}

// The whole text must be the number: "12x", "+5", an empty text and a value beyond 64 bits all
// give nothing.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

bool isUtf8WithoutControls(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) return false;
            ++at;
            continue;
        }
        // 0x80 to 0xBF can only continue a character, and 0xC0 and 0xC1 could only begin an
        // overlong one, so these leads get length 0 and are refused.
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || at + length > text.size()) return false;
        // The shift leaves the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
        // 4. For C3 A9 that is 3, and 3 << 6 | 0x29 gives 0xE9.
        char32_t code = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        // The smallest code that needs this length. Anything below it is an overlong spelling,
        // such as E0 80 AF for "/", and would give one character several byte forms.
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

bool isCountryCode(std::string_view code) {
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return code.size() == 2 && capital(code[0]) && (capital(code[1]) || digit(code[1]));
}

// Three outcomes: a missing field is an empty optional and no fault, a text that does not decrypt
// to a number in range is a fault, and the rest is the score.
std::variant<std::optional<std::int64_t>, Fault> score(const Form& form, std::string_view key, const Cipher& cipher) {
    const auto text = form[key];
    if (!text) return std::optional<std::int64_t>{};
    const auto number = cipher.decryptNumber(*text);
    if (!number || *number < 0 || *number > Standings::MAX_SCORE) return fault::BAD_SCORE;
    return number;
}

std::variant<int, Fault> assist(const Form& form, std::string_view key) {
    const auto text = form[key];
    if (!text) return 0;
    const auto code = wholeNumber(*text);
    // Zero is accepted beside the range 9 to 18, and it is also what a missing field yields.
    if (!code || (*code != 0 && (*code < FIRST_ASSIST || *code > LAST_ASSIST))) return fault::BAD_ASSIST;
    return static_cast<int>(*code);
}

// Gives the first fault in argument order, or null. The pointer leads into one of the arguments,
// so they must be named variables that outlive its use, not temporaries.
template <typename... Read>
const Fault* firstFault(const Read&... reads) {
    const Fault* found = nullptr;
    ((found = found ? found : std::get_if<Fault>(&reads)), ...);
    return found;
}

std::variant<ProfilePost, Fault> readProfile(const Form& form, const Cipher& cipher) {
    ProfilePost post{.id = form["i"]};
    const auto name = form["n"];
    const auto country = form["c"];
    const auto reset = form["f"];
    if (!name || !country) return fault::MISSING_FIELD;
    if (reset && *reset != "0" && *reset != "1") return fault::MISSING_FIELD;
    if (name->empty() || name->size() > MAX_NAME_BYTES || !isUtf8WithoutControls(*name)) return fault::BAD_NAME;
    if (!isCountryCode(*country)) return fault::BAD_COUNTRY;
    post.name = *name;
    post.country = *country;
    // An absent field compares unequal to "1", so it counts as no reset.
    post.reset = reset == "1";

    const auto best = score(form, "h", cipher);
    const auto latest = score(form, "s", cipher);
    const auto bestAssist = assist(form, "t");
    const auto latestAssist = assist(form, "a");
    // This check must come before the std::get calls below, which throw on a variant that holds a
    // fault.
    if (const Fault* failed = firstFault(best, latest, bestAssist, latestAssist)) return *failed;
    post.best = std::get<0>(best);
    post.latest = std::get<0>(latest);
    post.bestAssist = std::get<int>(bestAssist);
    post.latestAssist = std::get<int>(latestAssist);
    return post;
}

std::variant<RankingQuery, Fault> readQuery(const Form& form) {
    const auto list = form["r"];
    const auto positions = form["m"];
    if (!list) return fault::MISSING_FIELD;
    const auto number = wholeNumber(*list);
    // The bounds also keep the later index list - 1 inside the array of boards.
    if (!number || *number < 1 || *number > LIST_COUNT) return fault::BAD_LIST;
    if (positions && *positions != "1") return fault::BAD_LIST;
    return RankingQuery{.id = form["i"], .list = static_cast<int>(*number), .positions = positions.has_value()};
}

std::array<std::uint8_t, 16> systemRandomBits() {
    std::array<std::uint8_t, 16> bits{};
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal. The loop goes on
    // from what is filled, and only other errors throw.
    for (std::size_t filled = 0; filled < bits.size();) {
        const ssize_t got = getrandom(bits.data() + filled, bits.size() - filled, 0);
        if (got < 0 && errno != EINTR) throw std::runtime_error("the system's random source failed");
        if (got > 0) filled += static_cast<std::size_t>(got);
    }
    return bits;
}

std::string hexText(const std::array<std::uint8_t, 16>& bits) {
    std::string text;
    for (const auto byte : bits) text += fmt::format("{:02x}", byte);
    return text;
}

// Tells a broken file from one that merely cannot be opened or is locked; the constructor sets the
// file aside only for the former.
bool isDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// A board is a list and its period: the day, the week, a constant 0 for all time, or the folded
// country code. The entries stand in the order of List.
std::array<Board, LIST_COUNT> boardsOf(const Player& player, std::int64_t now) {
    return {{{TODAY, dayOf(now)}, {THIS_WEEK, weekOf(now)}, {ALL_TIME, 0}, {BY_COUNTRY, countryKey(player.country)}}};
}

}  // namespace

/// One connection to the database with the tables that the service works on. The service keeps one that writes
/// and, beside it, as many that read as there are queries at once.
struct RankingService::Connection {
    // Each connection is used by one thread at a time, so SQLite's own locking of it would only cost.
    Connection(const std::filesystem::path& file, int flags, int cacheKib)
        : db(file.string(), flags | SQLite::OPEN_NOMUTEX), players(configured(db, cacheKib)), standings(db) {}

    // Called while players is being initialised, so the settings are in force before the first
    // table is made or statement prepared.
    static SQLite::Database& configured(SQLite::Database& db, int cacheKib) {
        // With a write-ahead log, readers go on seeing the last committed state while the writer
        // works.
        db.exec("PRAGMA journal_mode = WAL");
        // An answered post must survive a crash of the machine, not only of the server.
        db.exec("PRAGMA synchronous = FULL");
        // A negative cache_size is a number of KiB; a positive one would be a number of pages.
        db.exec(fmt::format("PRAGMA cache_size = -{}", cacheKib));
        db.setBusyTimeout(BUSY_MS);
        return db;
    }

    // Must stay above players and standings: members are built in this order and destroyed in
    // reverse, and their statements need an open connection.
    SQLite::Database db;
    Players players;
    Standings standings;
    // The lowest value equals no real day, so the first post after a start also clears old
    // periods.
    std::int64_t prunedDay = std::numeric_limits<std::int64_t>::min();
};

RankingService::RankingService(const std::filesystem::path& file, RankingOptions options)
    : options_(std::move(options)), cipher_(options_.scorePass), file_(file) {
    // The defaults are filled in before the file is opened, because the recovery below already
    // calls now and warn.
    if (!options_.now) {
        options_.now = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
    if (!options_.randomBits) options_.randomBits = systemRandomBits;
    if (!options_.warn) options_.warn = [](const std::string& line) { std::cerr << line << '\n'; };
    const auto open = [&] {
        writer_ = std::make_unique<Connection>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, WRITER_CACHE_KIB);
        // Opening alone does not reveal every kind of damage. A failed check is thrown as
        // SQLITE_CORRUPT so that it takes the same way as damage that SQLite reports itself.
        SQLite::Statement check(writer_->db, "PRAGMA quick_check");
        if (check.executeStep() && check.getColumn(0).getString() != "ok") {
            throw SQLite::Exception("the file fails its check", SQLITE_CORRUPT);
        }
    };
    try {
        open();
    } catch (const SQLite::Exception& error) {
        // The connection is closed before its files are renamed.
        writer_.reset();
        if (!isDamage(error)) {
            throw std::runtime_error(fmt::format("{}: cannot open the ranking: {}; check the path and its rights",
                                                 file.string(), error.what()));
        }
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), options_.now());
        // The log and its index must move along with the file, or SQLite could apply the old log
        // to the new database. Either may be absent, so errors of the rename are ignored.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code ignored;
            std::filesystem::rename(file.string() + suffix, aside + suffix, ignored);
        }
        options_.warn(fmt::format("{}: the ranking was damaged ({}); it was moved to {} and starts anew", file.string(),
                                  error.what(), aside));
        // The second attempt has no handler, so a failure here leaves the constructor as an
        // exception.
        open();
    }
}

RankingService::~RankingService() {
    readers_.clear();  // the writer closes last, and so folds the log back into the file
}

// The path and the size are checked before the body is parsed. Exceptions from either branch end
// here as a SERVER_FAULT reply; by then the unwinding has rolled back the open transaction.
std::string RankingService::answer(std::string_view path, std::string_view body) {
    if (path != PROFILE_PATH && path != RANKING_PATH) return faultText(fault::UNKNOWN_PATH);
    if (body.size() > MAX_BODY) return faultText(fault::BAD_BODY);
    const auto form = Form::parse(body);
    if (!form) return faultText(fault::BAD_BODY);
    try {
        return path == RANKING_PATH ? query(*form) : sync(*form);
    } catch (const std::exception& error) {
        options_.warn(fmt::format("ranking: a post failed and changed nothing: {}", error.what()));
        return faultText(fault::SERVER_FAULT);
    }
}

std::string RankingService::query(const Form& form) {
    const auto read = readQuery(form);
    if (const auto* failed = std::get_if<Fault>(&read)) return faultText(*failed);
    const auto& query = std::get<RankingQuery>(read);

    // The reader is taken out of the pool, so no other thread can use it during the query. The
    // lock is released before a connection is opened or a query runs, so neither holds up other
    // readers.
    std::unique_ptr<Connection> reader;
    {
        const std::lock_guard lock(readersLock_);
        if (!readers_.empty()) {
            reader = std::move(readers_.back());
            readers_.pop_back();
        }
    }
    // Without OPEN_CREATE a vanished file is an error rather than a new, empty ranking.
    if (!reader) reader = std::make_unique<Connection>(file_, SQLite::OPEN_READWRITE, READER_CACHE_KIB);
    const std::string reply = query.id ? answerQuery(*reader, query) : faultText(fault::UNKNOWN_PLAYER);
    const std::lock_guard lock(readersLock_);
    // Reached only on success: if the query throws, the connection is closed with its unique_ptr
    // instead of going back to the pool. The pool thus grows to the largest number of queries that
    // ran at once.
    readers_.push_back(std::move(reader));
    return reply;
}

std::string RankingService::answerQuery(Connection& reader, const RankingQuery& query) {
    // One transaction around all the reads, so that ranks, total and rows belong to the same state
    // even if a post commits in between. It only reads, so ending it without a commit loses
    // nothing.
    const SQLite::Transaction snapshot(reader.db);
    const auto player = reader.players.find(*query.id);
    if (!player) return faultText(fault::UNKNOWN_PLAYER);
    const auto boards = boardsOf(*player, options_.now());
    Standings& standings = reader.standings;

    if (query.positions) {
        json ranks = json::array();
        // One rank for each list in the order of List, with 0 where the player has no entry.
        for (const Board board : boards) {
            const auto own = standings.find(board, player->number);
            ranks.push_back({{"r", own ? standings.rank(board, *own) : 0}});
        }
        return json::array({ranks}).dump();
    }

    const Board board = boards[query.list - 1];
    const auto own = standings.find(board, player->number);
    const std::int64_t ownRank = own ? standings.rank(board, *own) : 0;
    // Collects the top rows and the rows around the player, each with its rank. With own rank 8
    // that is 1 to 10 from the top, 7 down to 3 above, 8 itself and 9 to 13 below; sorted and
    // without repeats, 1 to 13 remain. With own rank 50 there is a gap between 10 and 45.
    std::vector<std::pair<std::int64_t, Entry>> ranked;
    std::int64_t rank = 0;
    for (const Entry& entry : standings.top(board, TOP_ROWS)) ranked.emplace_back(++rank, entry);
    if (own) {
        rank = ownRank;
        // Counts downwards, so it relies on above giving the nearest entry first.
        for (const Entry& entry : standings.above(board, *own, ROWS_EITHER_SIDE)) ranked.emplace_back(--rank, entry);
        ranked.emplace_back(ownRank, *own);
        rank = ownRank;
        for (const Entry& entry : standings.below(board, *own, ROWS_EITHER_SIDE)) ranked.emplace_back(++rank, entry);
    }
    // std::unique drops only neighbouring repeats, so the rows must be sorted by rank first.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ranked.erase(
        std::unique(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        ranked.end());

    json reply = json::array();
    // The first element describes the list: its number, its total and the player's own rank, 0 if
    // he is not on it. The rows follow.
    reply.push_back({{"t", query.list}, {"a", standings.total(board)}, {"r", ownRank}});
    for (const auto& [place, entry] : ranked) {
        const Player holder = reader.players.byNumber(entry.player);
        // An id is all that a player needs to act as himself, so only the asking player's own row
        // carries one.
        reply.push_back({{"i", entry.player == player->number ? holder.id : ""},
                         {"r", place},
                         {"n", holder.name},
                         {"p", entry.score},
                         {"c", holder.country},
                         {"d", dateText(entry.date)},
                         {"a", entry.assist}});
    }
    return reply.dump();
}

std::string RankingService::sync(const Form& form) {
    const auto read = readProfile(form, cipher_);
    if (const auto* failed = std::get_if<Fault>(&read)) return faultText(*failed);
    const auto& post = std::get<ProfilePost>(read);

    const std::lock_guard lock(writerLock_);
    Connection& writer = *writer_;
    Standings& standings = writer.standings;
    const std::int64_t now = options_.now();
    // IMMEDIATE takes the write lock at the start. A transaction that began by reading could be
    // refused when it first tried to write.
    SQLite::Transaction change(writer.db, SQLite::TransactionBehavior::IMMEDIATE);

    const std::int64_t today = dayOf(now);
    // Expired days and weeks are dropped once per day, not with every post.
    if (today != writer.prunedDay) {
        standings.dropBefore(TODAY, today);
        standings.dropBefore(THIS_WEEK, weekOf(now));
        writer.prunedDay = today;
    }

    // A post without an id and one with an unknown id are treated alike: both register a new
    // player, whose id the reply carries.
    auto player = post.id ? writer.players.find(*post.id) : std::nullopt;
    if (!player) {
        player = Player{.name = post.name, .country = post.country};
        // Draws again until the id is unused, since the column is UNIQUE and a repeat would make
        // the insert fail.
        do player->id = hexText(options_.randomBits());
        while (writer.players.find(player->id));
        writer.players.add(*player);
    } else if (player->name != post.name || player->country != post.country) {
        // The old board has to be worked out before the country is overwritten, as the entry is
        // filed under the old code.
        const Board oldCountry = boardsOf(*player, now)[BY_COUNTRY - 1];
        player->name = post.name;
        player->country = post.country;
        const Board newCountry = boardsOf(*player, now)[BY_COUNTRY - 1];
        // Carries the entry over to the new country's list with its score and date. When only the
        // name changed, both periods are equal and the entry stays where it is.
        if (const auto moving = standings.find(oldCountry, player->number);
            moving && oldCountry.period != newCountry.period) {
            standings.remove(oldCountry, player->number);
            standings.raise(newCountry, *moving);
        }
        writer.players.rename(*player);
    }

    // Clearing comes before the scores are entered, so those sent in the same post remain as the
    // fresh start.
    if (post.reset) {
        for (const Board board : standings.boardsOf(player->number)) standings.remove(board, player->number);
    }
    const auto boards = boardsOf(*player, now);
    // The latest score competes on all four lists.
    if (post.latest) {
        for (const Board board : boards) {
            standings.raise(
                board, {.player = player->number, .score = *post.latest, .date = now, .assist = post.latestAssist});
        }
    }
    // The best score goes only to the two lists that are not tied to a day or week.
    if (post.best) {
        for (const Board board : {boards[ALL_TIME - 1], boards[BY_COUNTRY - 1]}) {
            standings.raise(board,
                            {.player = player->number, .score = *post.best, .date = now, .assist = post.bestAssist});
        }
    }
    // Until this line an exception undoes the whole post, including a new registration, so the id
    // is handed out only once it is stored.
    change.commit();
    return json{{"i", player->id}}.dump();
}

}  // namespace vorlan::ranking
