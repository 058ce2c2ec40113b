#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kit/Track.h"

namespace vorlan::bake {

/// One effect of the game: its name, which is also its file's, the recipe that builds it, how loud its
/// loudest moment is to be, in LUFS, and the peak it may not pass, in dBTP. The table lives for the whole bake.
struct EffectRecipe {
    std::string_view name;
    Track (*make)();
    double loudness;
    double ceiling;
};

/// Every effect, in the order they are baked.
std::span<const EffectRecipe> effectRecipes();

/// A blast, the shared root of every explosion: a crack, a falling thump, a rumble and debris. `size` 1 is
/// the star's own death; the smaller ones are shorter, higher and lighter.
void addBlast(Track& track, double at, double size, std::uint32_t seed);

// The recipes, by family.
Track achievement();
Track alert();
Track button();
Track coins();
Track combo();
Track countdown();
Track negation();
Track ok();
Track unlocked();
Track yes();

Track bonusObstacle();
Track ice();
Track iceBig();
Track meteory();
Track reflect();
Track spaceshipExplosion();
Track spaceshipHit();
Track spaceshipShot();
Track stone();
Track stoneBig();
Track untouchable();

Track flame();
Track frozen();
Track gameover();
Track jump();
Track powerup();
Track shield();
Track stage();
Track starCollision1();
Track starCollision2();
Track starCollision3();
Track starExplosion();
Track unfrozen();
Track vortex();

Track bonusCollected();
Track challengeExploded();
Track challengeExploding();
Track challengeWin();
Track shoow();
Track vorlan();
Track vorlanExplosions();
Track woosh();

Track record();
Track recordComboBonus();
Track recordScore();
Track recordScoreBonus();
Track recordTimeBonus();

}  // namespace vorlan::bake
