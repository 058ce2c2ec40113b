#pragma once

#include "engine/core/Lifetime.h"
#include "engine/time/Timers.h"

#include <array>
#include <functional>
#include <string>

namespace vorlan {

class Game;
class Group;
class Text;

/// The results' box of the player's four ranking positions, at the top centre: out of sight until the server
/// answers, then shown in turn every 3 s. A touch on it, once asked, leads to the ranking screen at the list on
/// show. It lives as long as the results overlay; `stop` ends its timers when the overlay starts to hide.
class RankingBox {
public:
    /// `leave` takes the ranking type on show.
    RankingBox(Game& game, Group& parent, Group& touchLayer, std::function<void(int type)> leave);

    void stop();

private:
    void ask();
    void cycle();
    void show();

    Game& game_;
    Group& touchLayer_;
    std::function<void(int)> leave_;
    Group* box_;
    Text* title_;
    Text* value_;
    int type_ = 1;
    std::array<std::string, 4> positions_;
    TimerHandle start_;
    TimerHandle cycle_;
    Lifetime lifetime_;
};

}  // namespace vorlan
