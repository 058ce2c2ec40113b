#pragma once

#include "engine/data/Boxes.h"
#include "support/Playfield.h"
#include "vorlan/business/Game.h"

namespace vorlan::test {

/// A whole game on a playfield, with quiet sound, a network that never answers and saved data in memory.
class TestGame : public Playfield {
public:
    TestGame();

    QuietAudio audio;
    SilentHttp http;
    MemoryStorage storage;
    StillCalendar calendar;
    ListedOutside outside;
    Boxes boxes{storage};
    Game game;
};

}  // namespace vorlan::test
