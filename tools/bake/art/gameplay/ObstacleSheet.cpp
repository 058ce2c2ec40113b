/*
 * Finds which painter draws a given frame of the obstacle sheet and calls it. The studio is sized
 * for the frame first, then runs and single numbers are tried in turn, and the first match
 * returns. Painters of a run mostly get the place within it, counted from 0, and not the sheet
 * number, and the looping or bursting ones get the run's length too. A number that fits nothing
 * ends in a default image.
 */
#include "gameplay/ObstacleSheet.h"

#include "gameplay/Effects.h"
#include "gameplay/Explosion.h"
#include "gameplay/Ice.h"
#include "gameplay/SheetStudio.h"
#include "gameplay/Ships.h"
#include "gameplay/Stone.h"
#include "sheets/infoObstacles.h"

namespace vorlan::bake {

Image ObstacleSheet::paint(int number, int scale) const {
    using namespace infoObstacles;
    Studio studio = studioFor(*noise_, INFO, number, scale);
    // The number is paired with the run's own sheet, so the sheet cannot mismatch and the number
    // alone decides.
    auto in = [number](FrameRun run) { return run.contains({run.sheet, number}); };
    auto place = [number](FrameRun run) { return number - run.start; };
    // Ten numbers are set aside for each size: the third look of size 2 gets 22. An eleventh look
    // of size 1 would get 20, the same as the first look of size 2.
    for (int size = 1; size <= 3; ++size) {
        // Each look of each size is its own stone, and its own block of ice.
        if (in(stones(size))) return paintStone(studio, 10 * size + place(stones(size)));
        if (in(ices(size))) return paintIce(studio, 10 * size + place(ices(size)));
    }
    if (in(STONE_EXPLOSION_A))
        return paintExplosion(studio, Burst::STONE, 0, place(STONE_EXPLOSION_A), STONE_EXPLOSION_A.count);
    if (in(STONE_EXPLOSION_B))
        return paintExplosion(studio, Burst::STONE, 1, place(STONE_EXPLOSION_B), STONE_EXPLOSION_B.count);
    if (in(ICE_EXPLOSION_A))
        return paintExplosion(studio, Burst::ICE, 0, place(ICE_EXPLOSION_A), ICE_EXPLOSION_A.count);
    if (in(ICE_EXPLOSION_B))
        return paintExplosion(studio, Burst::ICE, 1, place(ICE_EXPLOSION_B), ICE_EXPLOSION_B.count);
    if (number == SHIP_SHOT.number) return effects::bolt(studio, Color::hex(0xff1f6e), true);
    for (int size = 1; size <= 3; ++size) {
        if (number == TBL_SHIP_BODIES[std::size_t(size - 1)].number) return ships::ship(studio, size, Hull::Part::BODY);
        if (number == TBL_SHIP_LIGHTS[std::size_t(size - 1)].number)
            return ships::ship(studio, size, Hull::Part::LIGHTS);
    }
    if (in(BOSS_PARTS)) return ships::bossPart(studio, 1 + place(BOSS_PARTS));
    if (number == BOSS_TOP.number) return ships::bossTop(studio);
    if (in(SHIP_EXPLOSION)) return paintExplosion(studio, Burst::SHIP, 0, place(SHIP_EXPLOSION), SHIP_EXPLOSION.count);
    if (number == WIN_BURST.number) return effects::inkBurst(studio);
    if (in(BOT)) return ships::bot(studio, place(BOT), BOT.count);
    if (number == STREAK.number) return effects::streak(studio);
    if (number == SHIP_FLASH.number) return effects::flare(studio, Color::hex(0xff6a90));
    if (in(SMOKE)) return effects::smoke(studio, 3 + place(SMOKE));
    if (in(DEBRIS)) return ships::debris(studio, place(DEBRIS));
    return {};
}

}  // namespace vorlan::bake
