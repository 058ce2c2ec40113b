#pragma once

#include "engine/scenes/Scene.h"
#include "engine/time/Timers.h"
#include "vorlan/controller/scenes/kit/Screen.h"

#include <memory>
#include <vector>

namespace vorlan {

class CoinBox;
class CountUp;
class Game;
class Group;
class Rect;
class RockButton;
class ScrollView;
class StoreTile;
class Text;
struct TouchEvent;

/// The coin store: four levelled upgrades and fourteen stackable goods in a scrolling list of tiles, the coin box
/// with its count and coin flight, and a rewarded video for coins. A tap buys; a drag only scrolls. A locked good
/// opens the unlock alert. The first visit shows the store's help, and every visit presents the goods that missions
/// have just unlocked. Built afresh on every visit.
class Store : public Scene, public OverlayListener {
public:
    static constexpr double DRAG_DISTANCE = 10;
    static constexpr int UNLOCK_PRICE_FACTOR = 5000;
    static constexpr Ms COUNT_TIME = 1500ms;

    explicit Store(Game& game);
    ~Store() override;

    void create(const std::any& params) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void didHide() override;

    /// An overlay over the store has gone, or a video paid: the coin box counts to the balance.
    void overlayEnded() override;

    /// Buys one more of the tile's good, or says why not.
    void buy(StoreTile& tile);
    const std::vector<StoreTile*>& tiles() const { return tiles_; }
    ScrollView& list() const { return *list_; }
    CoinBox& coinBox() const { return *coinBox_; }
    bool isCounting() const;

private:
    void buildList();
    void buildVideo(const Text& title);
    void onListTouch(const TouchEvent& event);
    void countTo(std::int64_t balance, int direction);
    void showUnlockAlert(StoreTile& tile);
    void presentUnlocked();
    void watchVideo();
    void back();

    Game& game_;
    std::vector<int> unlockedPages_;
    std::vector<StoreTile*> tiles_;
    ScrollView* list_ = nullptr;
    Rect* bar_ = nullptr;
    std::unique_ptr<CoinBox> coinBox_;
    std::unique_ptr<CountUp> count_;
    Group* videoTexts_ = nullptr;
    StoreTile* marked_ = nullptr;
    bool isDrag_ = false;
    bool isLeaving_ = false;
    TimerHandle helpWait_;
};

}  // namespace vorlan
