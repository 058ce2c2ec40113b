/*
 * Builds the game last, on the Playfield's engine and the fake devices declared before it.
 */
#include "support/TestGame.h"

namespace vorlan::test {

TestGame::TestGame()
    : game(GameDevices{engine, calendar, audio, http, boxes, outside, Locale::parse("en_US"), {}},
           GameSettings{"test-ad-key", "score pass phrase 20", "cash pass phrase 20c"}) {}

}  // namespace vorlan::test
