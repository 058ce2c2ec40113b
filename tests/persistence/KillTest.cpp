#include "Fixture.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

namespace vorlan {
namespace {

using test::SavedGame;

/// Kills per scenario; VORLAN_KILL_ROUNDS asks for a longer run.
int rounds() {
    const char* asked = std::getenv("VORLAN_KILL_ROUNDS");
    return asked ? std::atoi(asked) : 12;
}

/// Plays `frames` in a copy of this process on the game's data folder and kills it with SIGKILL at a random moment,
/// as a power cut would; then the data is opened again and handed to `check`.
/// Kills the player's copy at random moments, `rounds()` times, and more while `seenEnough` says the rounds have not
/// yet reached what the test is about: on a busy machine fewer frames fit before a kill.
void killAtRandom(SavedGame& game, const std::function<void(Persistence&, std::mt19937&)>& frames,
                  const std::function<void(Persistence&)>& check, const std::function<bool()>& seenEnough = {}) {
    std::mt19937 random(2024);
    const auto more = [&](int round) {
        return round < rounds() || (seenEnough && !seenEnough() && round < rounds() * 10);
    };
    for (int round = 0; more(round); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        game.close();
        const unsigned seed = random();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::mt19937 childRandom(seed);
            SqliteStorage storage(game.dir.path(), [](const std::string&) {});
            Boxes boxes(storage);
            Persistence data(boxes, game.ciphers, game.calendar, "pt", test::keyText);
            // The kill is timed from here, so that a busy machine still kills it at play.
            if (write(ready[1], "!", 1) != 1) _exit(1);
            for (;;) {
                frames(data, childRandom);
                boxes.endFrame();
            }
        }
        close(ready[1]);
        char started = 0;
        ASSERT_EQ(read(ready[0], &started, 1), 1) << "the player's copy did not start";
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(1000, 30000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player's copy ended on its own";
        game.open();
        Persistence data = game.data();
        check(data);
        EXPECT_TRUE(game.lines.empty()) << game.lines.front();
        if (testing::Test::HasFailure()) return;
    }
}

TEST(Kill, NeverPartsCoinsFromTheGoodsTheyBought) {
    SavedGame game;
    {
        Persistence data = game.cleared();
        data.addCash(9500);
        game.endFrame();
    }
    constexpr std::int64_t WORTH = 10000;
    auto worth = [](Persistence& data) {
        return data.getCash() + data.getStore("6").v * 10 + data.getStore("5").v * 1000 + data.getStore("13").v * 500;
    };
    std::int64_t bought = 0;
    killAtRandom(
        game,
        [](Persistence& data, std::mt19937& random) {
            StoreItem& shots = data.getStore("6");
            StoreItem& charges = data.getStore("5");
            StoreItem& multipliers = data.getStore("13");
            switch (random() % 4) {
            case 0:
                if (data.getCash() < 100) break;
                data.addCash(-100);
                shots.v += 10;
                data.setStore("6", shots);
                break;
            case 1:
                if (shots.v < 10) break;
                shots.v -= 10;
                data.setStore("6", shots, [&data] { data.addCash(100); });
                break;
            case 2:
                // Two goods in one frame, the second through a save's callback.
                if (data.getCash() < 1500) break;
                data.addCash(-1000);
                charges.v += 1;
                data.setStore("5", charges, [&data, &multipliers] {
                    data.addCash(-500);
                    multipliers.v += 1;
                    data.setStores({multipliers});
                });
                break;
            default:
                if (charges.v == 0 || multipliers.v == 0) break;
                charges.v -= 1;
                multipliers.v -= 1;
                data.setStores({charges, multipliers});
                data.addCash(1500);
            }
        },
        [&](Persistence& data) {
            EXPECT_EQ(worth(data), WORTH) << "coins " << data.getCash() << ", shots " << data.getStore("6").v;
            bought = std::max(bought, data.getStore("6").v + data.getStore("5").v);
        });
    EXPECT_GT(bought, 0) << "the player's copy never got to buy anything";
}

/// The markers of a played game, all set or all at their defaults.
struct Played {
    std::int64_t cash;
    std::int64_t shots;
    int missionOne;
    std::string name;
    std::int64_t best;

    static Played of(Persistence& data) {
        return {data.getCash(), data.getStore("6").v, data.getAchievement("1").k,
                data.getProfile("userName").get<std::string>(), data.getStatProfile("nScoreH")->v};
    }
    bool operator==(const Played&) const = default;
};

void playSome(Persistence& data) {
    data.setProfile("userName", "Ana");
    data.addCash(2833);
    data.getStore("6").v = 70;
    data.setStores({data.getStore("6")});
    data.getStatProfile("nScoreH")->v = 999;
    data.statsProfile.save();
    Mission one = data.getAchievement("1");
    one.k = 0;
    data.setAchievement("1", one);
}

TEST(Kill, LeavesAResetWholeOrUndone) {
    SavedGame game;
    {
        Persistence data = game.cleared();
        playSome(data);
        game.endFrame();
    }
    const Played played{3333, 70, 0, "Ana", 999};
    const Played fresh{500, 0, 1, "", 0};
    int resets = 0;
    killAtRandom(
        game,
        [](Persistence& data, std::mt19937& random) {
            // Frames outrun the disk, so a reset must last a few of them to be seen there on its own.
            if (data.getProfile("userName") == "") {
                if (random() % 8 == 0) playSome(data);
            } else if (random() % 2) {
                data.clear();
            }
        },
        [&](Persistence& data) {
            const Played now = Played::of(data);
            EXPECT_TRUE(now == played || now == fresh) << "coins " << now.cash << ", shots " << now.shots
                                                       << ", mission 1 " << now.missionOne << ", best " << now.best;
            resets += now == fresh;
        },
        [&] { return resets > 0; });
    EXPECT_GT(resets, 0) << "no reset was ever committed";
}

void writeVersion119(Persistence& data) {
    data.setProfile("gameVersion", 1.19);
    data.setProfile("ads", false);
    data.getStore("1").p = {40, 80, 250, 1000, 5000};
    data.getStore("6").p = {80};
    data.store.save();
}

TEST(Kill, LeavesAnUpgradeStepWholeOrUndone) {
    SavedGame game;
    {
        Persistence data = game.cleared();
        writeVersion119(data);
        game.endFrame();
    }
    killAtRandom(
        game,
        [](Persistence& data, std::mt19937&) {
            if (data.getProfile("gameVersion") == 1.41) {
                writeVersion119(data);
            } else {
                data.updateDatabase();
            }
        },
        [](Persistence& data) {
            const bool isOld = data.getProfile("gameVersion") == 1.19;
            EXPECT_TRUE(isOld || data.getProfile("gameVersion") == 1.41) << data.getProfile("gameVersion");
            EXPECT_EQ(data.getProfile("ads"), !isOld);
            EXPECT_EQ(data.getStore("1").p.front(), isOld ? 40 : 50);
            EXPECT_EQ(data.getStore("6").p.front(), isOld ? 80 : 100);
        });
}

}  // namespace
}  // namespace vorlan
