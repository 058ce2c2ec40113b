#pragma once

#include <array>
#include <string_view>

namespace vorlan::test {

/// The effects that the game plays, by the names it asks for them.
constexpr std::array<std::string_view, 47> TBL_EFFECT_NAMES{"achievement",
                                                            "alert",
                                                            "button",
                                                            "coins",
                                                            "combo",
                                                            "countdown",
                                                            "challengeExploded",
                                                            "challengeExploding",
                                                            "challengeWin",
                                                            "bonusCollected",
                                                            "bonusObstacle",
                                                            "flame",
                                                            "frozen",
                                                            "gameover",
                                                            "ice",
                                                            "iceBig",
                                                            "jump",
                                                            "meteory",
                                                            "negation",
                                                            "ok",
                                                            "vorlan",
                                                            "vorlanExplosions",
                                                            "powerup",
                                                            "starCollision1",
                                                            "starCollision2",
                                                            "starCollision3",
                                                            "starExplosion",
                                                            "record",
                                                            "recordComboBonus",
                                                            "recordScore",
                                                            "recordScoreBonus",
                                                            "recordTimeBonus",
                                                            "reflect",
                                                            "shield",
                                                            "shoow",
                                                            "spaceshipExplosion",
                                                            "spaceshipShot",
                                                            "spaceshipHit",
                                                            "stage",
                                                            "stone",
                                                            "stoneBig",
                                                            "unfrozen",
                                                            "unlocked",
                                                            "untouchable",
                                                            "vortex",
                                                            "yes",
                                                            "woosh"};

constexpr std::array<std::string_view, 5> TBL_MUSIC_NAMES{"musicMenu", "musicGameplay", "musicResults",
                                                          "musicChallenge", "musicBonus"};

}  // namespace vorlan::test
