#include "gameplay/UtilGameplaySheet.h"

#include "gameplay/Effects.h"
#include "gameplay/Hud.h"
#include "gameplay/Pickups.h"
#include "gameplay/SheetStudio.h"
#include "gameplay/Star.h"
#include "gameplay/Untouchable.h"
#include "kit/Color.h"
#include "kit/Stamp.h"
#include "sheets/infoUtilGameplay.h"

namespace vorlan::bake {
namespace {

// The challenge wave's star stands on its bottom edge: its pieces share a centre 32 points above it.
Image standing(const Image& picture, int width, int height, float scale) {
    Image out(width, height);
    stamp(out, picture, float(width) / 2, float(height) - 32 * scale, 1);
    return out;
}

}  // namespace

Image UtilGameplaySheet::paint(int number, int scale) const {
    using namespace infoUtilGameplay;
    Studio studio = studioFor(*noise_, INFO, number, scale);
    auto in = [number](FrameRun run) { return run.contains({run.sheet, number}); };
    auto place = [number](FrameRun run) { return number - run.start; };
    int w = int(studio.width * float(scale) + .5f), h = int(studio.height * float(scale) + .5f);
    if (number == COMBO_BANNER.number) return hud::comboBanner(studio);
    if (in(LIGHT_RAYS)) return hud::lightRay(studio, place(LIGHT_RAYS));
    if (number == VORTEX.number) return hud::vortex(studio);
    if (number == CHALLENGE_GLOW.number)
        return standing(whitened(star::glow(studio.sized(64, 64))), w, h, float(scale));
    if (number == CHALLENGE_BASE.number) return standing(star::core(studio.sized(48, 48)), w, h, float(scale));
    if (number == CHALLENGE_COLOUR.number) return standing(star::body(studio.sized(64, 64), 0, 1), w, h, float(scale));
    if (number == COMBO_BADGE_0.number) return hud::comboBadge(studio, 0, 4);
    for (int level = 1; level <= 4; ++level)
        if (in(comboBadge(level))) return hud::comboBadge(studio, level, place(comboBadge(level)));
    if (number == STRIKE.number) return untouchable::strikeMark(studio, false);
    if (number == STRIKE_SPENT.number) return untouchable::strikeMark(studio, true);
    if (number == STAR_CORE.number) return star::core(studio);
    if (number == SHIELD_RING.number) return pickups::shield(studio);
    if (number == SHOT.number || number == CHALLENGE_SHOT.number) return pickups::shot(studio);
    if (in(POWERUP)) return pickups::powerUp(studio, place(POWERUP), POWERUP.count);
    if (in(RING)) return pickups::ring(studio, place(RING), RING.count);
    if (number == METEOR_WARNING.number) return effects::warning(studio);
    if (number == SPEED_STREAK.number) return effects::speedStreak(studio);
    if (number == STAR_GLOW.number) return star::glow(studio);
    return {};
}

}  // namespace vorlan::bake
