#include "gameplay/ObstacleSheet.h"

#include "gameplay/Explosion.h"
#include "gameplay/Ice.h"
#include "gameplay/SheetStudio.h"
#include "gameplay/Stone.h"
#include "sheets/infoObstacles.h"

namespace vorlan::bake {

Image ObstacleSheet::paint(int number, int scale) const {
    using namespace infoObstacles;
    Studio studio = studioFor(*noise_, INFO, number, scale);
    auto in = [number](FrameRun run) { return run.contains({run.sheet, number}); };
    auto place = [number](FrameRun run) { return number - run.start; };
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
    return {};
}

}  // namespace vorlan::bake
