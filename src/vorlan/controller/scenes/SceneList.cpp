/*
 * Binds scene names to factories that build the matching scene classes, so the scene manager can
 * make a scene by name without knowing its type. registerScenes() passes pairs of class and name
 * to the add() template, which wraps the constructor call in a lambda. No scene is built here; the
 * lambdas hold the Game by reference, so it has to outlive the last call to them.
 */
#include "vorlan/controller/scenes/SceneList.h"

#include "engine/scenes/Scenes.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/scenes/bonus/Bonus.h"
#include "vorlan/controller/scenes/boot/LoadingGameIn.h"
#include "vorlan/controller/scenes/boot/LoadingGameOut.h"
#include "vorlan/controller/scenes/boot/LoadingScene.h"
#include "vorlan/controller/scenes/challenge/Challenge.h"
#include "vorlan/controller/scenes/menus/About.h"
#include "vorlan/controller/scenes/menus/Achievement.h"
#include "vorlan/controller/scenes/menus/AchievementJump.h"
#include "vorlan/controller/scenes/menus/Alert.h"
#include "vorlan/controller/scenes/menus/Help.h"
#include "vorlan/controller/scenes/menus/Options.h"
#include "vorlan/controller/scenes/menus/Quit.h"
#include "vorlan/controller/scenes/menus/RateIt.h"
#include "vorlan/controller/scenes/menus/Reset.h"
#include "vorlan/controller/scenes/menus/Store.h"
#include "vorlan/controller/scenes/overlays/Assist.h"
#include "vorlan/controller/scenes/overlays/Continue.h"
#include "vorlan/controller/scenes/overlays/UntouchableHit.h"
#include "vorlan/controller/scenes/overlays/Zandrel.h"
#include "vorlan/controller/scenes/pause/GamePlayPause.h"
#include "vorlan/controller/scenes/play/GamePlay.h"
#include "vorlan/controller/scenes/ranking/Profile.h"
#include "vorlan/controller/scenes/ranking/Ranking.h"
#include "vorlan/controller/scenes/results/GamePlayResults.h"

#include <memory>

namespace vorlan {
namespace {

// S appears in no parameter, so each call has to name it. A class that cannot be constructed from
// a Game& fails to compile here, not when its scene is opened.
template <class S>
void add(Scenes& scenes, std::string_view name, Game& game) {
    // The name is copied into a string of its own, so the view passed in need not last. Each call
    // of the lambda makes a new scene and gives its ownership to the caller.
    scenes.add(std::string(name), [&game] { return std::make_unique<S>(game); });
}

}  // namespace

void registerScenes(Scenes& scenes, Game& game) {
    add<LoadingGameIn>(scenes, scene::LOADING_GAME_IN, game);
    add<LoadingGameOut>(scenes, scene::LOADING_GAME_OUT, game);
    add<LoadingScene>(scenes, scene::LOADING_SCENE, game);
    add<GamePlay>(scenes, scene::GAME_PLAY, game);
    add<Options>(scenes, scene::OPTIONS, game);
    add<About>(scenes, scene::ABOUT, game);
    add<Quit>(scenes, scene::QUIT, game);
    add<Reset>(scenes, scene::RESET, game);
    add<RateIt>(scenes, scene::RATE_IT, game);
    add<Help>(scenes, scene::HELP, game);
    add<Store>(scenes, scene::STORE, game);
    add<Alert>(scenes, scene::ALERT, game);
    add<Achievement>(scenes, scene::ACHIEVEMENT, game);
    add<AchievementJump>(scenes, scene::ACHIEVEMENT_JUMP, game);
    add<Assist>(scenes, scene::ASSIST, game);
    add<Bonus>(scenes, scene::BONUS, game);
    add<Challenge>(scenes, scene::CHALLENGE, game);
    add<Continue>(scenes, scene::CONTINUE, game);
    // Class and name differ here: asking for scene::UNTOUCHABLE gives an UntouchableHit.
    add<UntouchableHit>(scenes, scene::UNTOUCHABLE, game);
    add<Zandrel>(scenes, scene::ZANDREL, game);
    add<GamePlayPause>(scenes, scene::GAME_PLAY_PAUSE, game);
    add<GamePlayResults>(scenes, scene::GAME_PLAY_RESULTS, game);
    add<Ranking>(scenes, scene::RANKING, game);
    add<Profile>(scenes, scene::PROFILE, game);
}

}  // namespace vorlan
