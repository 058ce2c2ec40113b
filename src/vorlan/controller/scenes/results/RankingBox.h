#pragma once

#include "engine/core/Lifetime.h"
#include "engine/time/Timers.h"

#include <functional>
#include <memory>

namespace vorlan {

class Game;
class Group;
class PositionTicker;

/// The results' box of the player's four ranking positions, at the top centre: out of sight until the server
/// answers, then shown in turn every 3 s. A touch on it, once asked, leads to the ranking screen at the list on
/// show. It lives as long as the results overlay; `stop` ends its timers when the overlay starts to hide.
class RankingBox {
public:
    /// `leave` takes the ranking type on show.
    RankingBox(Game& game, Group& parent, Group& touchLayer, std::function<void(int type)> leave);
    ~RankingBox();

    void stop();
    /// Shown or not; hidden for the picture that is shared.
    void setVisible(bool isVisible);

private:
    void ask();

    Game& game_;
    Group& touchLayer_;
    std::function<void(int)> leave_;
    Group* box_;
    std::unique_ptr<PositionTicker> ticker_;
    TimerHandle start_;
    Lifetime lifetime_;
};

}  // namespace vorlan
