/*
 * Keeps named boxes of JSON in one SQLite file, which a lock file reserves for one running copy of
 * the game. `commit` only puts boxes in `unwritten_`; a writer thread takes them out in batches
 * and stores each batch in one transaction, trying again after a failure. `queueMutex_` guards the
 * queue, its counters and flags, and `dbMutex_` the database once the thread runs; where both are
 * held, `queueMutex_` is taken first. Damaged data is moved or copied aside before the game goes
 * on with defaults, and the player is told through `say_`.
 */
#include "platform/storage/SqliteStorage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace vorlan {

namespace fs = std::filesystem;

namespace {

constexpr const char* SQL_SCHEMA =
    "CREATE TABLE IF NOT EXISTS boxes (name TEXT PRIMARY KEY, content TEXT NOT NULL, sync INTEGER NOT NULL)";
constexpr const char* SQL_LOAD = "SELECT content, sync FROM boxes WHERE name = ?";
constexpr const char* SQL_WRITE =
    "INSERT INTO boxes (name, content, sync) VALUES (?, ?, ?) "
    "ON CONFLICT (name) DO UPDATE SET content = excluded.content, sync = excluded.sync";
constexpr const char* SQL_REMOVE = "DELETE FROM boxes WHERE name = ?";
/// The write-ahead log and its index must travel with the file they belong to.
constexpr std::array<const char*, 2> TBL_COMPANIONS{"-wal", "-shm"};

void toStandardError(const std::string& line) {
    std::fprintf(stderr, "vorlan: %s\n", line.c_str());
}

/// Damage, as opposed to a folder that cannot be written or a lock held for a moment.
bool isDamage(const SQLite::Exception& error) {
    // The low byte is the primary code, which extended codes add to: `SQLITE_CORRUPT_VTAB` is 267,
    // and 267 & 0xff is 11, `SQLITE_CORRUPT`.
    const int code = error.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

}  // namespace

SqliteStorage::SqliteStorage(fs::path folder, Say say)
    : folder_(std::move(folder)), file_(folder_ / FILE_NAME), say_(say ? std::move(say) : toStandardError) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("{}: cannot make the data folder ({}); choose another with "
                        "--data-dir",
                        folder_.string(), error.message()));
    }
    // The lock comes before the database is opened, because the steps after it may rename files
    // that another running copy would be using.
    const fs::path lockFile = folder_ / LOCK_NAME;
    lock_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that cannot be written is still locked through a lock file that can be read.
    if (lock_ < 0) lock_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock_ < 0) {
        throw std::runtime_error(
            fmt::format("{}: cannot make the lock file ({}); check the folder's "
                        "permissions or choose another with --data-dir",
                        lockFile.string(), std::strerror(errno)));
    }
    // `LOCK_NB` makes a second copy fail at once instead of waiting. The system drops the lock
    // when the process ends, even by a crash, so a lock file left behind blocks nobody.
    if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock_);
        throw std::runtime_error(
            fmt::format("{}: another copy of the game is using this data; close it "
                        "first or choose another folder with --data-dir",
                        folder_.string()));
    }
    open();
    if (!isHealthy()) {
        // SQLite has to let go of the file before it is renamed, or it would go on working on the
        // one moved aside.
        db_.reset();
        moveAside("is damaged");
        open();
        isHealthy();
    }
    // The thread starts last, since it uses the database and must not meet `open` or `moveAside`
    // halfway.
    writer_ = std::thread(&SqliteStorage::writeLoop, this);
}

SqliteStorage::~SqliteStorage() {
    // The flush must come before `isStopping_`, because the writer returns on that flag without
    // looking at the queue.
    flush();
    {
        std::lock_guard lock(queueMutex_);
        isStopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
    // The database closes only when the writer is done with it, and the lock is given up after
    // that, so another copy cannot open the file too early.
    db_.reset();
    ::close(lock_);
}

void SqliteStorage::open() {
    try {
        // SQLite reads little or nothing of the file at this point, so damage shows only in
        // `isHealthy`.
        db_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(
            fmt::format("{}: cannot open the saved data ({}); check the folder's "
                        "permissions or choose another with --data-dir",
                        file_.string(), error.what()));
    }
}

// False means damage and nothing else, since the constructor answers it by moving the file away. A
// busy or read-only database counts as healthy.
bool SqliteStorage::isHealthy() {
    try {
        db_->exec("PRAGMA journal_mode = WAL");
        // In WAL mode this syncs the log at every commit, so a finished save survives a power cut.
        db_->exec("PRAGMA synchronous = FULL");
        db_->exec(SQL_SCHEMA);
    } catch (const SQLite::Exception& error) {
        // A folder that cannot be written still lets the game read; its saves fail and are tried again.
        if (isDamage(error)) return false;
    }
    try {
        SQLite::Statement check(*db_, "PRAGMA quick_check");
        // A sound file gives the single row "ok"; otherwise the first row describes a problem.
        return check.executeStep() && check.getColumn(0).getString() == "ok";
    } catch (const SQLite::Exception& error) {
        return !isDamage(error);
    }
}

// Counts up from 1 to the first free name, so with copies 1 and 2 in the folder it gives
// `saved-damaged-3.db` and an earlier copy is not overwritten.
fs::path SqliteStorage::freeCopyName() const {
    for (int number = 1;; ++number) {
        fs::path copy = folder_ / fmt::format("saved-damaged-{}.db", number);
        if (!fs::exists(copy)) return copy;
    }
}

void SqliteStorage::moveAside(const std::string& why) {
    const fs::path copy = freeCopyName();
    std::error_code error;
    fs::rename(file_, copy, error);
    for (const char* companion : TBL_COMPANIONS) {
        // SQLite finds the companions by name, so `saved-damaged-1.db` needs its log as
        // `saved-damaged-1.db-wal`. Either may be absent, which the error code keeps from
        // throwing.
        fs::rename(file_.string() + companion, copy.string() + companion, error);
    }
    say_(fmt::format("{}: the saved data {}; it was moved to {} and the game starts afresh", file_.string(), why,
                     copy.string()));
    // The file moved away is itself the copy, so `keepDamaged` need not make another until
    // something new has been written.
    isCopyCurrent_ = true;
}

// Nothing means the box was never saved or was removed, and an empty `StoredBox` that it was
// damaged. It reads the database and not the queue, so a commit shows here only once the writer
// has stored it.
std::optional<StoredBox> SqliteStorage::load(const std::string& name) {
    std::string text;
    bool isSynced = true;
    try {
        // The lock ends with the `try` block, before `keepDamaged` below takes the same mutex.
        std::lock_guard lock(dbMutex_);
        SQLite::Statement query(*db_, SQL_LOAD);
        query.bind(1, name);
        if (!query.executeStep()) return std::nullopt;
        text = query.getColumn(0).getString();
        isSynced = query.getColumn(1).getInt() != 0;
    } catch (const SQLite::Exception& error) {
        if (!isDamage(error)) {
            // Going on with defaults would save them over the player's data.
            throw std::runtime_error(
                fmt::format("{}: cannot read the saved data ({}); check the folder "
                            "and start again",
                            file_.string(), error.what()));
        }
        keepDamaged(fmt::format("box {} cannot be read ({})", name, error.what()));
        return StoredBox{};
    }
    // With exceptions turned off, bad JSON gives a discarded value, which is no object either, so
    // one test catches both broken text and a valid array or number.
    auto content = nlohmann::json::parse(text, nullptr, false);
    if (!content.is_object()) {
        keepDamaged(fmt::format("box {} is not a JSON object", name));
        return StoredBox{};
    }
    return StoredBox{.content = std::move(content), .isSynced = isSynced};
}

// Returns without waiting for the disk. The result tells how the last finished attempt went, not
// whether these boxes are stored; `flush` waits for that.
bool SqliteStorage::commit(const std::vector<BoxWrite>& writes) {
    std::lock_guard lock(queueMutex_);
    // A box written again before the last write reached the disk goes there once, with its newer content.
    for (const BoxWrite& write : writes) unwritten_.insert_or_assign(write.name, write);
    // After a failure the writer sleeps through `RETRY_PAUSE` whatever the queue holds, and this
    // flag wakes it for an attempt right away.
    isNudged_ = true;
    wake_.notify_one();
    return !isFailing_;
}

bool SqliteStorage::flush() {
    std::unique_lock lock(queueMutex_);
    // Boxes still queued are not in a batch already being written, so they need the attempt after
    // it. With 3 started and 2 finished, a filled queue waits for attempt 4, an empty one only for
    // attempt 3.
    const int awaited = unwritten_.empty() ? attemptsStarted_ : attemptsStarted_ + 1;
    isNudged_ = true;
    wake_.notify_one();
    written_.wait(lock, [&] { return attemptsFinished_ >= awaited; });
    return !isFailing_;
}

void SqliteStorage::writeLoop() {
    std::unique_lock lock(queueMutex_);
    for (;;) {
        if (isFailing_) {
            wake_.wait_for(lock, RETRY_PAUSE, [&] { return isStopping_ || isNudged_; });
        } else {
            wake_.wait(lock, [&] { return isStopping_ || !unwritten_.empty(); });
        }
        isNudged_ = false;
        if (isStopping_) return;
        if (unwritten_.empty()) continue;
        std::map<std::string, BoxWrite> batch = std::move(unwritten_);
        unwritten_.clear();
        ++attemptsStarted_;
        // The queue is free while the disk works, so `commit` does not have to wait for a slow
        // write.
        lock.unlock();
        const std::optional<std::string> error = write(batch);
        lock.lock();
        if (error) {
            // What was committed meanwhile is newer than the batch's content of the same box.
            for (auto& [name, write] : batch) unwritten_.try_emplace(name, std::move(write));
            // Said once for a run of failures; a successful write makes the next failure news
            // again.
            if (!isFailing_) {
                say_(
                    fmt::format("{}: cannot save ({}); the game goes on with the last save kept and tries "
                                "again",
                                file_.string(), *error));
            }
            isFailing_ = true;
        } else {
            isFailing_ = false;
            // The database has changed, so an earlier copy no longer matches it and new damage
            // needs a new one.
            isCopyCurrent_ = false;
        }
        // Failed attempts count too, so `flush` returns even when the disk refuses every write.
        ++attemptsFinished_;
        written_.notify_all();
    }
}

std::optional<std::string> SqliteStorage::write(const std::map<std::string, BoxWrite>& batch) {
    std::lock_guard lock(dbMutex_);
    try {
        // The batch is stored whole or not at all, as the transaction rolls back when an exception
        // leaves the block. `IMMEDIATE` asks for the write lock at the start, so a locked database
        // fails before any box is touched.
        SQLite::Transaction transaction(*db_, SQLite::TransactionBehavior::IMMEDIATE);
        for (const auto& [name, write] : batch) {
            // A write without content stands for removing the box.
            if (write.content) {
                SQLite::Statement statement(*db_, SQL_WRITE);
                statement.bind(1, name);
                // A text that is not UTF-8 is saved with marks in its bad places rather than failing the commit.
                statement.bind(2, write.content->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
                statement.bind(3, write.isSynced ? 1 : 0);
                statement.exec();
            } else {
                SQLite::Statement statement(*db_, SQL_REMOVE);
                statement.bind(1, name);
                statement.exec();
            }
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        return error.what();
    }
    return std::nullopt;
}

void SqliteStorage::keepDamaged(const std::string& what) {
    // Brings the queued boxes to disk so that the copy can include them. It has to come before the
    // lock below, because `flush` and the writer both need `queueMutex_`.
    flush();
    std::lock_guard queue(queueMutex_);
    // Several damaged boxes found with no write in between share one copy; each still gets its own
    // message.
    if (isCopyCurrent_) {
        say_(fmt::format("{}: {}; it returns to its default", file_.string(), what));
        return;
    }
    // The writer does not hold `queueMutex_` while it writes, so waiting here for its batch to end
    // cannot deadlock.
    std::lock_guard db(dbMutex_);
    const fs::path copy = freeCopyName();
    try {
        // `VACUUM INTO` writes one complete new file, including what is still in the write-ahead
        // log, so this copy needs no companions.
        SQLite::Statement backup(*db_, "VACUUM INTO ?");
        backup.bind(1, copy.string());
        backup.exec();
    } catch (const SQLite::Exception&) {
        // A file too damaged to copy through SQLite is copied as it lies on disk.
        std::error_code error;
        fs::copy_file(file_, copy, error);
        for (const char* companion : TBL_COMPANIONS) {
            fs::copy_file(file_.string() + companion, copy.string() + companion, error);
        }
    }
    isCopyCurrent_ = true;
    say_(
        fmt::format("{}: {}; a copy of the saved data is kept in {} and only that returns to its "
                    "default",
                    file_.string(), what, copy.string()));
}

}  // namespace vorlan
