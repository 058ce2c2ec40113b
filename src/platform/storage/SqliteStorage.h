#pragma once

#include "engine/devices/Storage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

namespace vorlan {

/// The saved boxes in one SQLite file of the data folder, one row of JSON for each box, written ahead with full
/// syncs so a commit survives a power cut whole or not at all. While one lives it holds the folder's lock, so a
/// second copy of the game on the same folder cannot start. Made by the game's start-up; lives as long as it.
class SqliteStorage final : public Storage {
public:
    static constexpr const char* FILE_NAME = "saved.db";
    static constexpr const char* LOCK_NAME = "saved.lock";

    /// Where the lines for the player go; standard error unless a test listens.
    using Say = std::function<void(const std::string& line)>;

    /// Opens the file in `folder`, making both when they are missing. A file that is not a database, or is
    /// damaged, is moved aside first and a new one begins. Throws `std::runtime_error` with the line to show when
    /// the folder is in use by another copy of the game or cannot be made.
    explicit SqliteStorage(std::filesystem::path folder, Say say = {});
    ~SqliteStorage() override;

    std::optional<StoredBox> load(const std::string& name) override;
    bool commit(const std::vector<BoxWrite>& writes) override;
    void keepDamaged(const std::string& what) override;

    const std::filesystem::path& file() const { return file_; }

private:
    void open();
    bool isHealthy();
    void moveAside(const std::string& why);
    std::filesystem::path freeCopyName() const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    Say say_;
    int lock_ = -1;
    std::unique_ptr<SQLite::Database> db_;
    bool isFailing_ = false;
    bool isCopyCurrent_ = false;
};

}  // namespace vorlan
