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

// No effect peaks so high that, over the music's own highest peak, it would clip.
constexpr double CEILING_ALONE = -6.0;

// What comes by the handful over the music peaks lower: ten destructions in a second, the coin loop
// every 60 ms, a run of button presses. So the mix never clips; their bodies are dense, so they still
// stand out.
constexpr double CEILING_BUSY = -8.0;

constexpr std::array<EffectRecipe, 47> TBL_EFFECTS{{
    {"achievement", achievement, LEVEL_CUE, CEILING_ALONE},
    {"alert", alert, LEVEL_CUE, CEILING_ALONE},
    {"button", button, LEVEL_TOUCH, CEILING_ALONE},
    {"coins", coins, LEVEL_TOUCH, CEILING_BUSY},
    {"combo", combo, LEVEL_CUE, CEILING_ALONE},
    {"countdown", countdown, LEVEL_CUE, CEILING_ALONE},
    {"challengeExploded", challengeExploded, LEVEL_MOMENT, CEILING_ALONE},
    {"challengeExploding", challengeExploding, LEVEL_IMPACT, CEILING_ALONE},
    {"challengeWin", challengeWin, LEVEL_MOMENT, CEILING_ALONE},
    {"bonusCollected", bonusCollected, LEVEL_CUE, CEILING_ALONE},
    {"bonusObstacle", bonusObstacle, LEVEL_CUE, CEILING_ALONE},
    {"flame", flame, LEVEL_IMPACT, CEILING_ALONE},
    {"frozen", frozen, LEVEL_IMPACT, CEILING_ALONE},
    {"gameover", gameover, LEVEL_MOMENT, CEILING_ALONE},
    {"ice", ice, LEVEL_TOUCH, CEILING_BUSY},
    {"iceBig", iceBig, LEVEL_IMPACT, CEILING_BUSY},
    {"jump", jump, LEVEL_TOUCH, CEILING_ALONE},
    {"meteory", meteory, LEVEL_IMPACT, CEILING_ALONE},
    {"negation", negation, LEVEL_CUE, CEILING_ALONE},
    {"ok", ok, LEVEL_TOUCH, CEILING_ALONE},
    {"vorlan", vorlan, LEVEL_MOMENT, CEILING_ALONE},
    {"vorlanExplosions", vorlanExplosions, LEVEL_MOMENT, CEILING_ALONE},
    {"powerup", powerup, LEVEL_CUE, CEILING_ALONE},
    {"starCollision1", starCollision1, LEVEL_IMPACT, CEILING_ALONE},
    {"starCollision2", starCollision2, LEVEL_IMPACT, CEILING_ALONE},
    {"starCollision3", starCollision3, LEVEL_MOMENT, CEILING_ALONE},
    {"starExplosion", starExplosion, LEVEL_MOMENT, CEILING_ALONE},
    {"record", record, LEVEL_CUE, CEILING_ALONE},
    {"recordComboBonus", recordComboBonus, LEVEL_CUE, CEILING_ALONE},
    {"recordScore", recordScore, LEVEL_MOMENT, CEILING_ALONE},
    {"recordScoreBonus", recordScoreBonus, LEVEL_CUE, CEILING_ALONE},
    {"recordTimeBonus", recordTimeBonus, LEVEL_CUE, CEILING_ALONE},
    {"reflect", reflect, LEVEL_CUE, CEILING_ALONE},
    {"shield", shield, LEVEL_CUE, CEILING_ALONE},
    {"shoow", shoow, LEVEL_CUE, CEILING_ALONE},
    {"spaceshipExplosion", spaceshipExplosion, LEVEL_IMPACT, CEILING_BUSY},
    {"spaceshipShot", spaceshipShot, LEVEL_CUE, CEILING_ALONE},
    {"spaceshipHit", spaceshipHit, LEVEL_TOUCH, CEILING_ALONE},
    {"stage", stage, LEVEL_CUE, CEILING_ALONE},
    {"stone", stone, LEVEL_TOUCH, CEILING_BUSY},
    {"stoneBig", stoneBig, LEVEL_IMPACT, CEILING_BUSY},
    {"unfrozen", unfrozen, LEVEL_CUE, CEILING_ALONE},
    {"unlocked", unlocked, LEVEL_CUE, CEILING_ALONE},
    {"untouchable", untouchable, LEVEL_IMPACT, CEILING_ALONE},
    {"vortex", vortex, LEVEL_IMPACT, CEILING_ALONE},
    {"yes", yes, LEVEL_CUE, CEILING_ALONE},
    {"woosh", woosh, LEVEL_CUE, CEILING_ALONE},
}};

}  // namespace

std::span<const EffectRecipe> effectRecipes() {
    return TBL_EFFECTS;
}

}  // namespace vorlan::bake
