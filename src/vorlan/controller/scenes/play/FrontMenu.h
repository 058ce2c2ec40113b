#pragma once

#include "engine/core/Lifetime.h"
#include "engine/time/Chain.h"
#include "engine/time/Timers.h"

#include <array>
#include <memory>
#include <string>

namespace vorlan {

class Game;
class GamePlay;
class Group;
class PositionTicker;
class RockButton;
class Sprite;
class Text;

/// The face the play scene shows when it is not entered to play at once: the title, the spinning emblem, three
/// tickers along the bottom (scores, missions, ranking positions) and four corner buttons. The play button starts
/// the run in place and the menu animates away under it. Everything here runs in wall time. It lives from the play
/// scene's creation until the play press has removed it, or the scene goes.
class FrontMenu {
public:
    FrontMenu(Game& game, GamePlay& scene, Group& view, Ms delay);
    ~FrontMenu();

    Group& group() const { return *group_; }

private:
    struct Ticker {
        Group* group = nullptr;
        Text* title = nullptr;
        Text* value = nullptr;
    };

    void buildTickers(Ms delay);
    void buildEmblem(Ms delay);
    void buildCorners(Ms delay);
    void makeTicker(Ticker& ticker, double x, const std::string& title, const std::string& value);
    void buildRanking();
    /// Fades a ticker out, changes it and fades it in.
    void swap(Group& ticker, std::function<void()> change);
    void rotateLogo(Ms wait);
    void play();
    void leave(std::string_view scene, int rankingType = 0);

    Game& game_;
    GamePlay& scene_;
    Lifetime lifetime_;
    Group* group_;
    Group* tickers_ = nullptr;
    Ticker record_;
    std::unique_ptr<PositionTicker> ranking_;
    Ticker missions_;
    Group* bar_ = nullptr;
    Text* count_ = nullptr;
    Sprite* title_ = nullptr;
    Group* emblem_ = nullptr;
    Sprite* emblemFront_ = nullptr;
    Sprite* layerA_ = nullptr;
    Sprite* layerB_ = nullptr;
    Group* badge_ = nullptr;
    RockButton* playButton_ = nullptr;
    std::array<TimerHandle, 2> tickerTimers_;
    ChainHandle tickersIn_;
    ChainHandle titleIn_;
    std::array<ChainHandle, 3> emblemTurns_;
    ChainHandle logoWait_;
    ChainHandle badgePop_;
    bool isShowingLast_ = true;
    bool isShowingBar_ = true;
    bool isEmblemListening_ = false;
    bool isLeaving_ = false;
};

}  // namespace vorlan
