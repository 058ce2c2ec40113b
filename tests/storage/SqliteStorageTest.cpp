/*
 * Runs the SQLite storage on real files in a temporary folder. It covers what survives a restart,
 * what happens to damaged files and rows, and how a refused write is reported and made up for.
 * Folder supplies the directory, collects the lines that the storage says, and can plant raw bytes
 * or rows before the storage opens. Only one storage may have a folder open at a time, so tests
 * that reopen one close the first in an inner block. Some tests put Boxes on top, to check the two
 * working together.
 */
#include "platform/storage/SqliteStorage.h"

#include "engine/data/Boxes.h"
#include "support/Folders.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A data folder and the lines its storage said.
struct Folder {
    test::TempDir dir;
    std::vector<std::string> lines;

    // The callback keeps a pointer to this Folder, which must therefore stay where it is and
    // outlive the storage it opened.
    SqliteStorage open() {
        return SqliteStorage(dir.path(), [this](const std::string& line) { lines.push_back(line); });
    }
    fs::path file() const { return dir / SqliteStorage::FILE_NAME; }
    // The unnamed stream closes with the statement, so the bytes are on disk before a storage
    // opens the file.
    void write(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }
    // Writes past the storage, which lets a test plant content that is not valid JSON. It makes
    // the table itself because no storage has opened the folder yet, and its connection closes on
    // return.
    void putRow(const std::string& name, const std::string& content) const {
        SQLite::Database db(file().string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(
            "CREATE TABLE IF NOT EXISTS boxes (name TEXT PRIMARY KEY, content TEXT NOT NULL, sync INTEGER "
            "NOT NULL)");
        SQLite::Statement put(db, "INSERT OR REPLACE INTO boxes VALUES (?, ?, 1)");
        put.bind(1, name);
        put.bind(2, content);
        put.exec();
    }
    std::vector<fs::path> copies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            // The extension must be exactly .db, so side files that SQLite may put next to a copy
            // are not counted as copies.
            if (entry.path().filename().string().starts_with("saved-damaged-") && entry.path().extension() == ".db")
                found.push_back(entry.path());
        }
        return found;
    }
};

// Only marks the box as changed; the caller still has to commit.
void saveCash(DataBox& profile, int cash) {
    profile.set("nCash", cash);
    profile.save();
}

TEST(SqliteStorage, KeepsACommitForTheNextStart) {
    Folder folder;
    {
        auto storage = folder.open();
        EXPECT_FALSE(storage.load("profile"));
        // One commit carries two boxes. The profile is marked as not synced, and that mark has to
        // survive the restart along with the content.
        EXPECT_TRUE(storage.commit({{.name = "profile", .content = nlohmann::json{{"nCash", "abc"}}, .isSynced = false},
                                    {.name = "store", .content = nlohmann::json{{"6", {{"v", 10}}}}}}));
        // With no content given, this deletes the store row, which must still be gone after the
        // restart.
        EXPECT_TRUE(storage.commit({{.name = "store"}}));
    }
    auto storage = folder.open();
    EXPECT_EQ(storage.load("profile"), (StoredBox{.content = {{"nCash", "abc"}}, .isSynced = false}));
    EXPECT_FALSE(storage.load("store"));
    EXPECT_TRUE(folder.lines.empty());
}

TEST(SqliteStorage, LetsOnlyOneCopyOfTheGameUseAFolder) {
    Folder folder;
    // Kept alive through the whole test, as its hold on the folder is what the second open() has
    // to run into.
    auto first = folder.open();
    try {
        folder.open();
        FAIL() << "a second storage opened the same folder";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("another copy of the game"));
    }
}

TEST(SqliteStorage, MovesAFileThatIsNoDatabaseAsideAndStartsAfresh) {
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(5000, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    const std::string header = "SQLite format 3";
    // The first file does not look like a database at all. The second starts with the 16 bytes
    // that open every SQLite file, the text and its closing zero, and is noise after that, so a
    // look at the header alone would not find the damage.
    for (const std::string& bytes : {noise, header + '\0' + noise}) {
        Folder folder;
        folder.write(bytes);
        auto storage = folder.open();
        EXPECT_FALSE(storage.load("profile")) << "a new file holds nothing";
        ASSERT_EQ(folder.copies().size(), 1u);
        ASSERT_EQ(folder.lines.size(), 1u);
        EXPECT_THAT(folder.lines[0], HasSubstr(folder.copies()[0].string()));
        std::ifstream copy(folder.copies()[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), bytes) << "the copy is the file as it was";
        // The fresh file must also accept writes, not merely open.
        EXPECT_TRUE(storage.commit({{.name = "profile", .content = nlohmann::json::object()}}));
    }
}

TEST(SqliteStorage, MovesATruncatedFileAside) {
    Folder folder;
    {
        auto storage = folder.open();
        nlohmann::json big;
        // 250 values of 100 characters come to more than 25,000 bytes, far more than one page
        // holds, so cutting the file in half takes away real content.
        for (int key = 0; key < 250; ++key) big[std::to_string(key)] = std::string(100, 'x');
        storage.commit({{.name = "achievement", .content = big}});
    }
    const auto size = fs::file_size(folder.file());
    // Makes sure that the content has reached the main file before the cut; otherwise the test
    // would shorten an almost empty one.
    ASSERT_GT(size, 8192u);
    // The odd 100 bytes make the cut fall inside a page and not between two.
    fs::resize_file(folder.file(), size / 2 + 100);
    auto storage = folder.open();
    EXPECT_FALSE(storage.load("achievement")) << "a new file holds nothing";
    EXPECT_EQ(folder.copies().size(), 1u);
    EXPECT_EQ(folder.lines.size(), 1u);
}

TEST(SqliteStorage, CopiesTheFileBeforeABoxThatIsNotJsonStartsAgain) {
    Folder folder;
    folder.putRow("profile", "{\"userName\": \"Ana\"}");
    // Two kinds of damage: this text breaks off in the middle, while the one for stats is valid
    // JSON but an array, not an object.
    folder.putRow("store", "{\"1\": {\"i\": 1");
    folder.putRow("stats", "[1, 2]");
    auto storage = folder.open();
    // A damaged box loads as present but empty. That differs from the missing result that a box
    // never stored gives.
    EXPECT_EQ(storage.load("store"), StoredBox{});
    EXPECT_EQ(storage.load("stats"), StoredBox{});
    EXPECT_EQ(storage.load("profile")->content, (nlohmann::json{{"userName", "Ana"}})) << "the rest stays";
    ASSERT_EQ(folder.copies().size(), 1u) << "one copy for damage found before the next commit";
    // Each damaged box gets its own line, though both share one copy. The lines follow the order
    // of loading, so store comes first.
    EXPECT_EQ(folder.lines.size(), 2u);
    EXPECT_THAT(folder.lines[0], HasSubstr("box store"));
    SQLite::Database copy(folder.copies()[0].string());
    // The copy still has the broken text exactly as it was planted, so nothing of it is lost when
    // the box starts again.
    EXPECT_EQ(copy.execAndGet("SELECT content FROM boxes WHERE name = 'store'").getString(), "{\"1\": {\"i\": 1");
}

TEST(SqliteStorage, MakesAFreshCopyForDamageFoundAfterACommit) {
    Folder folder;
    auto storage = folder.open();
    storage.keepDamaged("nCash does not decrypt");
    // The commit changes the file, so the first copy no longer shows its present state. Without
    // it, the second report would share that copy.
    storage.commit({{.name = "profile", .content = nlohmann::json{{"nCash", "new"}}}});
    storage.keepDamaged("nScore does not decrypt");
    ASSERT_EQ(folder.copies().size(), 2u);
    SQLite::Database copy(folder.dir / "saved-damaged-2.db");
    // The second copy includes the commit made between the two reports.
    EXPECT_EQ(copy.execAndGet("SELECT content FROM boxes").getString(), "{\"nCash\":\"new\"}");
}

TEST(SqliteStorage, KeepsTheLastSaveWhenItCannotWriteSaysSoOnceAndResumes) {
    Folder folder;
    auto storage = folder.open();
    Boxes boxes(storage);
    DataBox& profile = boxes.open("profile");
    saveCash(profile, 1);
    EXPECT_TRUE(boxes.commit());
    {
        SQLite::Database other(folder.file().string(), SQLite::OPEN_READWRITE);
        // Takes the write lock from a second connection. Commits by the storage now fail, while
        // this connection can still read what was last saved.
        other.exec("BEGIN IMMEDIATE");
        // Three refused commits in a row must leave just one line, or a lasting fault would fill
        // the log.
        for (int cash = 2; cash <= 4; ++cash) {
            saveCash(profile, cash);
            EXPECT_FALSE(boxes.commit());
        }
        EXPECT_EQ(other.execAndGet("SELECT content FROM boxes").getString(), "{\"nCash\":1}");
        other.exec("ROLLBACK");
    }
    ASSERT_EQ(folder.lines.size(), 1u);
    EXPECT_THAT(folder.lines[0], HasSubstr("cannot save"));
    // Nothing is saved again after the lock is gone: the box has stayed pending, and this commit
    // writes its latest value, 4. The values 2 and 3 never reach the file.
    EXPECT_TRUE(boxes.commit());
    EXPECT_EQ(storage.load("profile")->content, (nlohmann::json{{"nCash", 4}}));
}

TEST(SqliteStorage, LeavesTheFilesAloneInAFrameThatSavesNothing) {
    Folder folder;
    auto storage = folder.open();
    Boxes boxes(storage);
    DataBox& profile = boxes.open("profile");
    saveCash(profile, 1);
    // Puts the files in place before the first stamp, so that any later difference comes from the
    // frames under test.
    boxes.commit();
    // Takes the time and size of every file in the folder, so a write to a side file or a new file
    // would show as well.
    auto stamp = [&] {
        std::vector<std::pair<fs::file_time_type, std::uintmax_t>> stamps;
        for (const auto& entry : fs::directory_iterator(folder.dir.path()))
            stamps.emplace_back(entry.last_write_time(), entry.file_size());
        return stamps;
    };
    const auto before = stamp();
    // Neither a value set without a save nor a newly opened box counts as something to write.
    profile.set("nCash", 2);
    boxes.open("store");
    for (int frame = 0; frame < 5; ++frame) boxes.endFrame();
    EXPECT_EQ(stamp(), before);
}

}  // namespace
}  // namespace vorlan
