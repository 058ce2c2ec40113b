#pragma once

namespace vorlan {

class Game;
class Scenes;

/// Tells the scene manager every scene of the game by its name.
void registerScenes(Scenes& scenes, Game& game);

}  // namespace vorlan
