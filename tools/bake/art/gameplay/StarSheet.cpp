/*
 * Maps a sheet number to its picture: the studio for that number is set up first, then the runs
 * and single numbers are tried in turn and the first match paints.
 */
#include "gameplay/StarSheet.h"

#include "gameplay/SheetStudio.h"
#include "gameplay/Star.h"
#include "gameplay/Untouchable.h"
#include "sheets/infoStar.h"

namespace vorlan::bake {

Image StarSheet::paint(int number, int scale) const {
    using namespace infoStar;
    Studio studio = studioFor(*noise_, INFO, number, scale);
    auto in = [number](FrameRun run) { return run.contains({run.sheet, number}); };
    auto place = [number](FrameRun run) { return number - run.start; };
    if (in(FLAME)) return star::flame(studio, place(FLAME), FLAME.count);
    if (in(HALO)) return star::halo(studio, place(HALO), HALO.count);
    if (in(EXPLOSION)) return star::blast(studio, place(EXPLOSION), EXPLOSION.count);
    if (number == UNTOUCHABLE.number) return untouchable::planet(studio);
    if (in(BODY)) return star::body(studio, place(BODY), BODY.count);
    if (in(SHARDS)) return untouchable::shard(studio, place(SHARDS));
    // A number that matches none of the above gives a default-constructed Image.
    return {};
}

}  // namespace vorlan::bake
