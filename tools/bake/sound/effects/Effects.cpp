#include <array>

#include "effects/Recipes.h"

namespace vorlan::bake {

namespace {

// The loudest moment of each effect, in LUFS. The music sits at -20; touches answer a little above it,
// events of the game stand further out, and the great moments above all.
constexpr double LEVEL_TOUCH = -17.0;
constexpr double LEVEL_CUE = -16.0;
constexpr double LEVEL_IMPACT = -15.0;
constexpr double LEVEL_MOMENT = -14.0;

constexpr std::array<EffectRecipe, 47> TBL_EFFECTS{{
    {"achievement", LEVEL_CUE, achievement},
    {"alert", LEVEL_CUE, alert},
    {"button", LEVEL_TOUCH, button},
    {"coins", LEVEL_TOUCH, coins},
    {"combo", LEVEL_CUE, combo},
    {"countdown", LEVEL_CUE, countdown},
    {"challengeExploded", LEVEL_MOMENT, challengeExploded},
    {"challengeExploding", LEVEL_IMPACT, challengeExploding},
    {"challengeWin", LEVEL_MOMENT, challengeWin},
    {"bonusCollected", LEVEL_CUE, bonusCollected},
    {"bonusObstacle", LEVEL_CUE, bonusObstacle},
    {"flame", LEVEL_IMPACT, flame},
    {"frozen", LEVEL_IMPACT, frozen},
    {"gameover", LEVEL_MOMENT, gameover},
    {"ice", LEVEL_TOUCH, ice},
    {"iceBig", LEVEL_IMPACT, iceBig},
    {"jump", LEVEL_TOUCH, jump},
    {"meteory", LEVEL_IMPACT, meteory},
    {"negation", LEVEL_CUE, negation},
    {"ok", LEVEL_TOUCH, ok},
    {"vorlan", LEVEL_MOMENT, vorlan},
    {"vorlanExplosions", LEVEL_MOMENT, vorlanExplosions},
    {"powerup", LEVEL_CUE, powerup},
    {"starCollision1", LEVEL_IMPACT, starCollision1},
    {"starCollision2", LEVEL_IMPACT, starCollision2},
    {"starCollision3", LEVEL_MOMENT, starCollision3},
    {"starExplosion", LEVEL_MOMENT, starExplosion},
    {"record", LEVEL_CUE, record},
    {"recordComboBonus", LEVEL_CUE, recordComboBonus},
    {"recordScore", LEVEL_MOMENT, recordScore},
    {"recordScoreBonus", LEVEL_CUE, recordScoreBonus},
    {"recordTimeBonus", LEVEL_CUE, recordTimeBonus},
    {"reflect", LEVEL_CUE, reflect},
    {"shield", LEVEL_CUE, shield},
    {"shoow", LEVEL_CUE, shoow},
    {"spaceshipExplosion", LEVEL_IMPACT, spaceshipExplosion},
    {"spaceshipShot", LEVEL_CUE, spaceshipShot},
    {"spaceshipHit", LEVEL_TOUCH, spaceshipHit},
    {"stage", LEVEL_CUE, stage},
    {"stone", LEVEL_TOUCH, stone},
    {"stoneBig", LEVEL_IMPACT, stoneBig},
    {"unfrozen", LEVEL_CUE, unfrozen},
    {"unlocked", LEVEL_CUE, unlocked},
    {"untouchable", LEVEL_IMPACT, untouchable},
    {"vortex", LEVEL_IMPACT, vortex},
    {"yes", LEVEL_CUE, yes},
    {"woosh", LEVEL_CUE, woosh},
}};

}  // namespace

std::span<const EffectRecipe> effectRecipes() {
    return TBL_EFFECTS;
}

}  // namespace vorlan::bake
