#include "Fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using test::SavedGame;
using testing::HasSubstr;

/// Plays on through enough frames for a failed commit to be tried again.
void playFrames(SavedGame& game, int tries) {
    for (int frame = 0; frame < tries * (Boxes::RETRY_FRAMES + 1); ++frame) game.boxes->endFrame();
}

/// The coins of the last save on disk, read beside the game.
std::int64_t savedCash(const SavedGame& game) {
    const auto profile = nlohmann::json::parse(*game.row("profile"));
    return game.ciphers.cash().decryptNumber(profile["nCash"].get<std::string>()).value_or(-1);
}

/// Makes the data folder, its file and the file's log unwritable, even by root, for as long as it lives. The log's
/// index stays as it is: it is shared memory, which SQLite needs even to read.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) {
        const fs::path file = folder / SqliteStorage::FILE_NAME;
        command_ = "chattr +i " + folder.string() + " " + file.string() + " " + file.string() + "-wal 2>/dev/null";
        isDone_ = std::system(command_.c_str()) == 0;
        command_.replace(command_.find("+i"), 2, "-i");
    }
    ~ReadOnlyFolder() { release(); }
    bool isDone() const { return isDone_; }
    void release() {
        if (isDone_) std::system(command_.c_str());
        isDone_ = false;
    }

private:
    std::string command_;
    bool isDone_ = false;
};

TEST(Disk, PlaysOnInAReadOnlyFolderAndSavesOnceItCan) {
    SavedGame game;
    Persistence data = game.cleared();
    data.addCash(100);
    game.endFrame();
    ReadOnlyFolder readOnly(game.dir.path());
    if (!readOnly.isDone()) GTEST_SKIP() << "this file system cannot make files immutable";

    data.addCash(50);
    data.getStore("6").v = 20;
    data.store.save();
    playFrames(game, 3);
    EXPECT_FALSE(game.boxes->commit());
    EXPECT_EQ(data.getCash(), 650) << "play goes on";
    EXPECT_EQ(savedCash(game), 600) << "the last good save stays whole";
    ASSERT_EQ(game.lines.size(), 1u);
    EXPECT_THAT(game.lines[0], HasSubstr("cannot save"));

    readOnly.release();
    playFrames(game, 1);
    game.endFrame();
    EXPECT_FALSE(game.boxes->hasPending());
    game.close();
    game.open();
    EXPECT_EQ(game.data().getCash(), 650);
    EXPECT_EQ(game.data().getStore("6").v, 20);
}

/// Largest file of the folder, which no write may now pass.
rlim_t largestFile(const fs::path& folder) {
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(folder)) largest = std::max(largest, entry.file_size());
    return largest;
}

TEST(Disk, PlaysOnWhenTheDiskIsFullAndSavesOnceThereIsRoom) {
    SavedGame game;
    game.cleared();
    game.close();
    // The limit on file sizes is the full disk of one process, so the game plays in a copy of this one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int lines = 0;
        SqliteStorage storage(game.dir.path(), [&lines](const std::string&) { ++lines; });
        Boxes boxes(storage);
        Persistence data(boxes, game.ciphers, game.calendar, "pt", test::keyText);
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = largestFile(game.dir.path());
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int run = 0; run < 20; ++run) {
            data.addCash(1000);
            data.getStore("6").v += 10;
            for (int id = 1; id <= 250; ++id) data.getAchievement(std::to_string(id)).v += 1;
            data.setStores({data.getStore("6")});
            data.achievement.save();
            for (int frame = 0; frame <= Boxes::RETRY_FRAMES; ++frame) boxes.endFrame();
        }
        const bool isFailing = !boxes.commit() && data.getCash() == 20500 && savedCash(game) == 500;
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int frame = 0; frame <= Boxes::RETRY_FRAMES; ++frame) boxes.endFrame();
        const bool isSaved = boxes.commit() && !boxes.hasPending();
        _exit(isFailing && isSaved && lines == 1 ? 0 : 1 + (isFailing ? 0 : 2) + (lines == 1 ? 0 : 4));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: no commit after room was made, 3: saves did not fail or the last save was lost, 5: not one line";
    game.open();
    Persistence data = game.data();
    EXPECT_EQ(data.getCash(), 20500);
    EXPECT_EQ(data.getStore("6").v, 200);
    EXPECT_EQ(data.getAchievement("250").v, 220020);
    EXPECT_TRUE(game.lines.empty());
}

}  // namespace
}  // namespace vorlan
