#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scenes/Scene.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vorlan {

class CountUp;
class Game;
class CoinBox;
class Group;
class RankingBox;
class Rect;
class RockButton;
class Sprite;
class Text;
struct LoadingSceneParams;

/// The close of every run: it replays the run's booking as a tally (score, three bonuses counted into coins, new
/// records, the coins flying into the coin box, the best score), settles and lists the missions, shows the four
/// ranking positions in turn, shares a picture of the result, and holds the ways out to the missions, the store and
/// the ranking screen, each through the leave rule. Built afresh for each run's results; the tally runs once.
class GamePlayResults : public Scene {
public:
    explicit GamePlayResults(Game& game);
    ~GamePlayResults() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void willHide() override;
    void didHide() override;

private:
    /// One bonus row of the tally.
    struct BonusRow {
        Group* group = nullptr;
        Sprite* badge = nullptr;
        std::int64_t bonus = 0;
        bool isRecord = false;
    };

    void buildTally(Group& view);
    void buildMissions();
    void buildCorners(Group& view);
    void tallyRow(std::size_t row, std::int64_t sum);
    void doubleCoins();
    void transfer();
    void endTally();
    void finishTally(bool isForShare);
    void stopTally();
    void ghost(Sprite& badge, double length, double scale);
    void reposition(Sprite& sparkle, Ms delay);
    void toggleShare();
    void shareResult(const std::string& service);
    void leaveResults(LoadingSceneParams params);

    Game& game_;
    std::int64_t score_ = 0;
    std::int64_t coinsEarned_ = 0;
    std::int64_t plainCoins_ = 0;
    std::int64_t startBalance_ = 0;
    int codAssist_ = 0;
    bool isNewBest_ = false;
    bool isHidden_ = false;
    bool isLeaving_ = false;
    bool isShareOn_ = false;
    /// True once the tally stands at its final state, ended or run to its last step.
    bool isTallyOver_ = false;

    std::unique_ptr<CountUp> countUp_;
    std::unique_ptr<RankingBox> rankingBox_;
    Text* scoreText_ = nullptr;
    Sprite* newBest_ = nullptr;
    std::array<BonusRow, 3> rows_{};
    Group* coinsRow_ = nullptr;
    Text* coinsValue_ = nullptr;
    Sprite* doubleBadge_ = nullptr;
    Text* bestLine_ = nullptr;
    std::unique_ptr<CoinBox> coinBox_;
    Text* balance_ = nullptr;
    Rect* skip_ = nullptr;
    Group* missions_ = nullptr;
    RockButton* store_ = nullptr;
    RockButton* shareControl_ = nullptr;
    std::array<RockButton*, 2> services_{};
    ChainHandle step_;
    ChainHandle shareSlide_;
    TimerHandle missionsTimer_;
    /// Alive while the tally runs; its steps end with it.
    Lifetime tally_;
};

}  // namespace vorlan
