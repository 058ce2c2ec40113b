#pragma once

#include "engine/data/Boxes.h"
#include "platform/storage/SqliteStorage.h"
#include "support/Folders.h"
#include "vorlan/persistence/Persistence.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorlan::test {

/// A calendar that shows what the test sets; it starts at noon, local time, on a fixed day.
class FixedCalendar final : public Calendar {
public:
    std::int64_t seconds;
    FixedCalendar();
    std::int64_t now() const override { return seconds; }
};

/// The pass phrases' ciphers, derived once for all tests.
const Ciphers& testCiphers();

/// Texts that show their keys, so a test sees which text was taken: "toGoN" reads "[toGoN xx]".
std::string keyText(std::string_view key);

/// A data folder with its storage and boxes, as the game has them, and the lines the storage said.
class SavedGame {
public:
    explicit SavedGame(const Ciphers& ciphers = testCiphers());
    ~SavedGame();

    /// A Persistence as the Controller makes one.
    Persistence data();
    /// A Persistence on which `clear` has run and been committed.
    Persistence cleared();
    /// Ends the frame, and fails the test if the commit failed.
    void endFrame();
    /// Commits and closes everything, as the game does on its way out; `open` starts it again.
    void close();
    void open();

    std::filesystem::path file() const { return dir / SqliteStorage::FILE_NAME; }
    /// Puts a row in the saved file behind the game's back; the game must be closed.
    void putRow(const std::string& box, const std::string& content) const;
    std::optional<std::string> row(const std::string& box) const;
    /// The copies of damaged data that the storage kept.
    std::vector<std::filesystem::path> copies() const;

    TempDir dir;
    FixedCalendar calendar;
    std::vector<std::string> lines;
    const Ciphers& ciphers;
    std::unique_ptr<SqliteStorage> storage;
    std::unique_ptr<Boxes> boxes;
};

}  // namespace vorlan::test
