#pragma once

#include "engine/devices/Storage.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace SQLite {
class Database;
}

namespace vorlan {

/// The saved boxes in one SQLite file of the data folder, one row of JSON for each box, written ahead with full
/// syncs so a commit survives a power cut whole or not at all. The writes go to disk on a thread of their own, so a
/// slow disk never holds up a frame; commits that wait for it are merged, which keeps each one whole. While one
/// lives it holds the folder's lock, so a second copy of the game cannot start on it. Made by the game's start-up;
/// lives as long as it, and writes what is left when it goes.
class SqliteStorage final : public Storage {
public:
    static constexpr const char* FILE_NAME = "saved.db";
    static constexpr const char* LOCK_NAME = "saved.lock";
    /// How long a failed write waits before it is tried again without being asked.
    static constexpr std::chrono::seconds RETRY_PAUSE{1};

    /// Where the lines for the player go; standard error unless a test listens. It may be called from the writing
    /// thread, one call at a time.
    using Say = std::function<void(const std::string& line)>;

    /// Opens the file in `folder`, making both when they are missing. A file that is not a database, or is
    /// damaged, is moved aside first and a new one begins. Throws `std::runtime_error` with the line to show when
    /// the folder is in use by another copy of the game or cannot be used.
    explicit SqliteStorage(std::filesystem::path folder, Say say = {});
    ~SqliteStorage() override;

    std::optional<StoredBox> load(const std::string& name) override;
    bool commit(const std::vector<BoxWrite>& writes) override;
    bool flush() override;
    void keepDamaged(const std::string& what) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void open();
    bool isHealthy();
    void moveAside(const std::string& why);
    std::filesystem::path freeCopyName() const;
    void writeLoop();
    /// The error, or nothing when the whole batch was written.
    std::optional<std::string> write(const std::map<std::string, BoxWrite>& batch);

    const std::filesystem::path folder_;
    const std::filesystem::path file_;
    const Say say_;
    int lock_ = -1;

    std::mutex dbMutex_;  ///< The connection, shared by the writer, the loads and the copies.
    std::unique_ptr<SQLite::Database> db_;

    std::mutex queueMutex_;  ///< All below.
    std::condition_variable wake_;
    std::condition_variable written_;
    std::map<std::string, BoxWrite> unwritten_;
    int attemptsStarted_ = 0;
    int attemptsFinished_ = 0;
    bool isNudged_ = false;
    bool isStopping_ = false;
    bool isFailing_ = false;
    bool isCopyCurrent_ = false;
    std::thread writer_;
};

}  // namespace vorlan
