/*
 * Checks when and how the boxes hand their changes to storage, with a storage in memory in place
 * of a real one. Tests change boxes through open(), set() and save(), let a frame end or call
 * commit(), and then look at what the fake received. Setting a value alone writes nothing; a save
 * marks the box, and the marked boxes go out together in one commit. In each test the storage is
 * declared before the boxes, because they still use it while being destroyed.
 */
#include "engine/data/Boxes.h"

#include <gtest/gtest.h>

#include <map>

namespace vorlan {
namespace {

/// Remembers every commit, and refuses them while told to.
class FakeStorage final : public Storage {
public:
    // What the storage holds by name. Tests fill it before opening a box and read it after a
    // commit.
    std::map<std::string, nlohmann::json> saved;
    // Only accepted commits are listed, one entry for each call, so its size shows how often the
    // boxes really wrote.
    std::vector<std::vector<BoxWrite>> commits;
    bool isRefusing = false;

    std::optional<StoredBox> load(const std::string& name) override {
        const auto found = saved.find(name);
        if (found == saved.end()) return std::nullopt;
        return StoredBox{.content = found->second};
    }
    bool commit(const std::vector<BoxWrite>& writes) override {
        // Refusing comes before anything is recorded: a failed commit leaves no trace in either
        // member, as if it had never been tried.
        if (isRefusing) return false;
        commits.push_back(writes);
        for (const auto& write : writes) {
            // A write without content means that the box is to be removed.
            if (write.content) {
                saved[write.name] = *write.content;
            } else {
                saved.erase(write.name);
            }
        }
        return true;
    }
    bool flush() override { return !isRefusing; }
    void keepDamaged(const std::string&) override {}
};

TEST(Boxes, GiveOneLiveBoxForEachName) {
    FakeStorage storage;
    // Has to be in place before the box is opened, since isNew() below depends on storage already
    // having it.
    storage.saved["profile"] = {{"userName", "Ana"}};
    Boxes boxes(storage);
    DataBox& first = boxes.open("profile");
    first.set("userName", "Bea");
    DataBox& second = boxes.open("profile");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.get("userName"), "Bea");
    EXPECT_TRUE(second.get("absent").is_null());
    EXPECT_FALSE(first.isNew());
    EXPECT_TRUE(boxes.open("store").isNew()) << "storage never held it";
}

// Two frames end, and even the first must not commit: set() without a save stays in memory.
TEST(Boxes, CommitAFrameThatSavesNothingNever) {
    FakeStorage storage;
    Boxes boxes(storage);
    boxes.open("profile").set("written", "but not saved");
    boxes.endFrame();
    boxes.endFrame();
    EXPECT_TRUE(storage.commits.empty());
}

TEST(Boxes, CommitEverySaveOfAFrameTogetherWithWhatItsCallbacksSave) {
    FakeStorage storage;
    Boxes boxes(storage);
    DataBox& profile = boxes.open("profile");
    DataBox& store = boxes.open("store");
    DataBox& stats = boxes.open("stats");
    std::vector<std::string> order;
    profile.set("nCash", 1);
    profile.save();
    store.set("6", 10);
    // The callback runs inside endFrame(), before the commit is made, which is how the save of
    // stats that it asks for still joins the same one.
    store.saveLater([&] {
        order.push_back("store");
        stats.set("nScore", 5);
        stats.saveLater([&] { order.push_back("stats"); });
    });
    // A second save of the same box in one frame must not add a second write; the count of three
    // below checks it.
    profile.save();
    EXPECT_TRUE(storage.commits.empty()) << "nothing reaches storage before the frame ends";
    boxes.endFrame();
    ASSERT_EQ(storage.commits.size(), 1u);
    EXPECT_EQ(storage.commits[0].size(), 3u) << "each box once";
    EXPECT_EQ(order, (std::vector<std::string>{"store", "stats"}));
    EXPECT_EQ(storage.saved["stats"]["nScore"], 5);
}

// After a refusal the boxes let RETRY_FRAMES frames pass without trying, then commit in the frame
// after those.
TEST(Boxes, KeepRefusedChangesAndTryAgainAFewFramesLater) {
    FakeStorage storage;
    Boxes boxes(storage);
    DataBox& profile = boxes.open("profile");
    profile.set("nCash", 1);
    profile.save();
    storage.isRefusing = true;
    boxes.endFrame();
    EXPECT_EQ(profile.get("nCash"), 1) << "play goes on with the new state";
    storage.isRefusing = false;
    // This value is set but not saved again. The box is still pending from the refused commit, and
    // the retry writes what it holds by then, 2 and not 1.
    profile.set("nCash", 2);
    // Storage accepts again by now, so an empty list of commits proves that the boxes are waiting
    // and not being refused.
    for (int frame = 0; frame < Boxes::RETRY_FRAMES; ++frame) boxes.endFrame();
    EXPECT_TRUE(storage.commits.empty()) << "no try on every frame";
    boxes.endFrame();
    EXPECT_EQ(storage.saved["profile"]["nCash"], 2);
    EXPECT_FALSE(boxes.hasPending());
}

// A direct commit() does not keep to the waiting time that endFrame() observes after a refusal.
TEST(Boxes, CommitAtOnceOnSuspendWhateverTheLastFailure) {
    FakeStorage storage;
    Boxes boxes(storage);
    boxes.open("profile").save();
    storage.isRefusing = true;
    EXPECT_FALSE(boxes.commit());
    storage.isRefusing = false;
    EXPECT_TRUE(boxes.commit());
    EXPECT_EQ(storage.commits.size(), 1u);
}

TEST(Boxes, CommitWhatIsLeftWhenTheyGo) {
    FakeStorage storage;
    {
        // The inner scope ends with no endFrame() and no commit(), which leaves the destructor as
        // the only one that can write the pending save.
        Boxes boxes(storage);
        boxes.open("profile").set("language", "pt");
        boxes.open("profile").saveLater();
    }
    EXPECT_EQ(storage.saved["profile"]["language"], "pt");
}

// Removing empties a box at once, but storage hears of it when the frame ends. The later save of
// stats turns its removal into a normal write, and the old nTime must not come back with it.
TEST(Boxes, RemoveABoxUnlessItIsSavedAgainInTheSameFrame) {
    FakeStorage storage;
    storage.saved["store"] = {{"1", 1}};
    storage.saved["stats"] = {{"nTime", 1}};
    Boxes boxes(storage);
    boxes.open("store").remove();
    DataBox& stats = boxes.open("stats");
    stats.remove();
    stats.set("nScore", 0);
    stats.save();
    EXPECT_TRUE(boxes.open("store").keys().empty());
    boxes.endFrame();
    EXPECT_FALSE(storage.saved.contains("store"));
    EXPECT_EQ(storage.saved["stats"], (nlohmann::json{{"nScore", 0}}));
}

/// A view that counts its saves and writes one field.
struct CountingView final : BoxView {
    // Changed by the test directly, with no call on the box, so only toJson() can carry it into
    // storage.
    int value = 0;
    nlohmann::json toJson() const override { return {{"value", value}}; }
    bool read(const std::string&, const nlohmann::json&) override { return false; }
};

TEST(Boxes, SaveABoxWithAViewAsItsViewHasIt) {
    FakeStorage storage;
    Boxes boxes(storage);
    DataBox& box = boxes.open("store");
    // The box takes ownership of the view; the test reaches it again through view(), naming the
    // type it put in.
    box.setView(std::make_unique<CountingView>());
    box.view<CountingView>()->value = 7;
    box.save();
    boxes.endFrame();
    EXPECT_EQ(storage.saved["store"]["value"], 7);
    EXPECT_EQ(box.get("value"), 7) << "the box's JSON follows its last save";
}

}  // namespace
}  // namespace vorlan
