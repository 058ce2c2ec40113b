#include <array>

#include "effects/Recipes.h"
#include "kit/Master.h"

namespace vorlan::bake {

namespace {

// The loudest moment of each effect, in LUFS. The music sits at -20; touches answer a little above it,
// events of the game stand further out, and the great moments above all.
constexpr double LEVEL_TOUCH = -17.0;
constexpr double LEVEL_CUE = -16.0;
constexpr double LEVEL_IMPACT = -15.0;
constexpr double LEVEL_MOMENT = -14.0;

// What is destroyed by the handful, ten in a second at the busiest, peaks lower, so that a swipe through
// a crowd over the music never clips; its body is dense, so that it still stands out.
constexpr double CEILING_BUSY = -7.0;

constexpr std::array<EffectRecipe, 47> TBL_EFFECTS{{
    {"achievement", achievement, LEVEL_CUE, PEAK_CEILING},
    {"alert", alert, LEVEL_CUE, PEAK_CEILING},
    {"button", button, LEVEL_TOUCH, PEAK_CEILING},
    {"coins", coins, LEVEL_TOUCH, PEAK_CEILING},
    {"combo", combo, LEVEL_CUE, PEAK_CEILING},
    {"countdown", countdown, LEVEL_CUE, PEAK_CEILING},
    {"challengeExploded", challengeExploded, LEVEL_MOMENT, PEAK_CEILING},
    {"challengeExploding", challengeExploding, LEVEL_IMPACT, PEAK_CEILING},
    {"challengeWin", challengeWin, LEVEL_MOMENT, PEAK_CEILING},
    {"bonusCollected", bonusCollected, LEVEL_CUE, PEAK_CEILING},
    {"bonusObstacle", bonusObstacle, LEVEL_CUE, PEAK_CEILING},
    {"flame", flame, LEVEL_IMPACT, PEAK_CEILING},
    {"frozen", frozen, LEVEL_IMPACT, PEAK_CEILING},
    {"gameover", gameover, LEVEL_MOMENT, PEAK_CEILING},
    {"ice", ice, LEVEL_TOUCH, CEILING_BUSY},
    {"iceBig", iceBig, LEVEL_IMPACT, CEILING_BUSY},
    {"jump", jump, LEVEL_TOUCH, PEAK_CEILING},
    {"meteory", meteory, LEVEL_IMPACT, PEAK_CEILING},
    {"negation", negation, LEVEL_CUE, PEAK_CEILING},
    {"ok", ok, LEVEL_TOUCH, PEAK_CEILING},
    {"vorlan", vorlan, LEVEL_MOMENT, PEAK_CEILING},
    {"vorlanExplosions", vorlanExplosions, LEVEL_MOMENT, PEAK_CEILING},
    {"powerup", powerup, LEVEL_CUE, PEAK_CEILING},
    {"starCollision1", starCollision1, LEVEL_IMPACT, PEAK_CEILING},
    {"starCollision2", starCollision2, LEVEL_IMPACT, PEAK_CEILING},
    {"starCollision3", starCollision3, LEVEL_MOMENT, PEAK_CEILING},
    {"starExplosion", starExplosion, LEVEL_MOMENT, PEAK_CEILING},
    {"record", record, LEVEL_CUE, PEAK_CEILING},
    {"recordComboBonus", recordComboBonus, LEVEL_CUE, PEAK_CEILING},
    {"recordScore", recordScore, LEVEL_MOMENT, PEAK_CEILING},
    {"recordScoreBonus", recordScoreBonus, LEVEL_CUE, PEAK_CEILING},
    {"recordTimeBonus", recordTimeBonus, LEVEL_CUE, PEAK_CEILING},
    {"reflect", reflect, LEVEL_CUE, PEAK_CEILING},
    {"shield", shield, LEVEL_CUE, PEAK_CEILING},
    {"shoow", shoow, LEVEL_CUE, PEAK_CEILING},
    {"spaceshipExplosion", spaceshipExplosion, LEVEL_IMPACT, CEILING_BUSY},
    {"spaceshipShot", spaceshipShot, LEVEL_CUE, PEAK_CEILING},
    {"spaceshipHit", spaceshipHit, LEVEL_TOUCH, PEAK_CEILING},
    {"stage", stage, LEVEL_CUE, PEAK_CEILING},
    {"stone", stone, LEVEL_TOUCH, CEILING_BUSY},
    {"stoneBig", stoneBig, LEVEL_IMPACT, CEILING_BUSY},
    {"unfrozen", unfrozen, LEVEL_CUE, PEAK_CEILING},
    {"unlocked", unlocked, LEVEL_CUE, PEAK_CEILING},
    {"untouchable", untouchable, LEVEL_IMPACT, PEAK_CEILING},
    {"vortex", vortex, LEVEL_IMPACT, PEAK_CEILING},
    {"yes", yes, LEVEL_CUE, PEAK_CEILING},
    {"woosh", woosh, LEVEL_CUE, PEAK_CEILING},
}};

}  // namespace

std::span<const EffectRecipe> effectRecipes() {
    return TBL_EFFECTS;
}

}  // namespace vorlan::bake
