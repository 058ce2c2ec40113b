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

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorlan::bake {
namespace {

// The challenge wave's star stands on its bottom edge: its pieces share a centre 32 points above it.
Image standing(const Image& picture, int width, int height, float scale) {
    Image out(width, height);
    stamp(out, picture, float(width) / 2, float(height) - 32 * scale, 1);
    return out;
}

// Clears the star's disc (radius 20 points round the standing centre) out of a picture, fading in over the limb,
// and lays the rest at `strength`.
Image hollowed(Image picture, float scale, float strength) {
    const float cx = float(picture.width()) / 2, cy = float(picture.height()) - 32 * scale;
    const float inner = 14 * scale, outer = 24 * scale;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const float d = std::hypot(float(x) + .5f - cx, float(y) + .5f - cy);
            const float t = std::clamp((d - inner) / (outer - inner), 0.f, 1.f);
            const float k = t * t * (3 - 2 * t) * strength;
            Rgba& p = picture.at(x, y);
            p = {p.r * k, p.g * k, p.b * k, p.a * k};
        }
    }
    return picture;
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
    // The glow lies over the body, so it keeps clear of the disc and leaves the seething face showing through.
    // It is tinted and shown whole at full health, and shields stack copies of it: a haze in its own alpha, its
    // flames thin at their tips, stays a light over every nebula where a solid one reads as a blot.
    if (number == CHALLENGE_GLOW.number) {
        Image glow = standing(whitened(star::glow(studio.sized(64, 64))), w, h, float(scale));
        stamp(glow, whitened(star::halo(studio, 0, 1)), float(w) / 2, float(h) - 32 * float(scale), 1, .45f);
        return hollowed(std::move(glow), float(scale), .6f);
    }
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
