/*
 * Gives the persistence tests a saved game in a folder of its own, which they can close, alter on
 * disk and open again. The storage and boxes live from open to close, while the folder, the
 * calendar and the reported lines last as long as the SavedGame. putRow and row reach the file
 * through connections of their own, past the boxes.
 */
#include "Fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <ctime>

namespace vorlan::test {

FixedCalendar::FixedCalendar() {
    // Months count from 0, so 5 is June; -1 lets mktime work out whether daylight saving applies.
    std::tm noon{.tm_sec = 0, .tm_min = 0, .tm_hour = 12, .tm_mday = 15, .tm_mon = 5, .tm_year = 126, .tm_isdst = -1};
    seconds = std::mktime(&noon);
}

const Ciphers& testCiphers() {
    static const Ciphers CIPHERS(DEFAULT_SCORE_PASS, DEFAULT_CASH_PASS);
    return CIPHERS;
}

std::string keyText(std::string_view key) {
    return "[" + std::string(key) + " xx]";
}

SavedGame::SavedGame(const Ciphers& ciphers) : ciphers(ciphers) {
    open();
}

SavedGame::~SavedGame() {
    close();
}

Persistence SavedGame::data() {
    return Persistence(*boxes, ciphers, calendar, "pt", keyText);
}

Persistence SavedGame::cleared() {
    Persistence fresh = data();
    fresh.clear();
    endFrame();
    return fresh;
}

void SavedGame::endFrame() {
    EXPECT_TRUE(boxes->commit()) << "the commit failed";
}

void SavedGame::close() {
    // The boxes were built on the storage, so they must go first.
    boxes.reset();
    storage.reset();
}

void SavedGame::open() {
    // Lines are added and not cleared, so they add up over several openings.
    storage = std::make_unique<SqliteStorage>(dir.path(), [this](const std::string& line) { lines.push_back(line); });
    boxes = std::make_unique<Boxes>(*storage);
}

void SavedGame::putRow(const std::string& box, const std::string& content) const {
    SQLite::Database db(file().string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Statement put(db, "INSERT OR REPLACE INTO boxes (name, content, sync) VALUES (?, ?, 0)");
    put.bind(1, box);
    put.bind(2, content);
    put.exec();
}

std::optional<std::string> SavedGame::row(const std::string& box) const {
    SQLite::Database db(file().string());
    SQLite::Statement get(db, "SELECT content FROM boxes WHERE name = ?");
    get.bind(1, box);
    // A missing box gives nullopt, which differs from an empty one.
    if (!get.executeStep()) return std::nullopt;
    return get.getColumn(0).getString();
}

std::vector<std::filesystem::path> SavedGame::copies() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("saved-damaged-") && name.ends_with(".db")) found.push_back(entry.path());
    }
    return found;
}

}  // namespace vorlan::test
