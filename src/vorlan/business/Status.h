#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

namespace vorlan {

/// What the game is doing: the menu, a run, or one of the overlays over a run.
enum Status : int {
    STATUS_MENU = 0,
    STATUS_GAMEPLAY = 1,
    STATUS_PAUSE = 2,
    STATUS_RESULTS = 3,
    STATUS_CHALLENGE = 4,
    STATUS_BONUS = 5,
    STATUS_ZANDREL = 6,
    STATUS_HELP = 7,
    STATUS_UNTOUCHABLE = 8,
    STATUS_HOW_TO_PLAY = 9,
    STATUS_CONTINUE = 10,
    STATUS_ASSIST = 11,
};
inline constexpr int STATUS_COUNT = 12;

/// The names of the scenes, as the scene manager knows them.
namespace scene {
inline constexpr std::string_view LOADING_GAME_IN = "LoadingGameIn";
inline constexpr std::string_view LOADING_GAME_OUT = "LoadingGameOut";
inline constexpr std::string_view LOADING_SCENE = "LoadingScene";
inline constexpr std::string_view GAME_PLAY = "GamePlay";
inline constexpr std::string_view GAME_PLAY_PAUSE = "GamePlayPause";
inline constexpr std::string_view GAME_PLAY_RESULTS = "GamePlayResults";
inline constexpr std::string_view CHALLENGE = "Challenge";
inline constexpr std::string_view BONUS = "Bonus";
inline constexpr std::string_view ZANDREL = "Zandrel";
inline constexpr std::string_view HELP = "Help";
inline constexpr std::string_view UNTOUCHABLE = "Untouchable";
inline constexpr std::string_view CONTINUE = "Continue";
inline constexpr std::string_view ASSIST = "Assist";
inline constexpr std::string_view QUIT = "Quit";
inline constexpr std::string_view RESET = "Reset";
inline constexpr std::string_view OPTIONS = "Options";
inline constexpr std::string_view ABOUT = "About";
inline constexpr std::string_view RATE_IT = "RateIt";
inline constexpr std::string_view STORE = "Store";
inline constexpr std::string_view ALERT = "Alert";
inline constexpr std::string_view RANKING = "Ranking";
inline constexpr std::string_view PROFILE = "Profile";
inline constexpr std::string_view ACHIEVEMENT = "Achievement";
inline constexpr std::string_view ACHIEVEMENT_JUMP = "AchievementJump";
}  // namespace scene

/// The overlay scene of each status; the menu, a run and a lesson play in the play scene itself.
inline constexpr std::array<std::string_view, STATUS_COUNT> TBL_STATUS_SCENES{
    {"", scene::GAME_PLAY, scene::GAME_PLAY_PAUSE, scene::GAME_PLAY_RESULTS, scene::CHALLENGE, scene::BONUS,
     scene::ZANDREL, scene::HELP, scene::UNTOUCHABLE, scene::GAME_PLAY, scene::CONTINUE, scene::ASSIST}};

/// The statuses that may follow each status.
struct NextStatuses {
    std::array<bool, STATUS_COUNT> allowed{};
    constexpr NextStatuses(std::initializer_list<int> next) {
        for (const int status : next) allowed[std::size_t(status)] = true;
    }
    constexpr bool contains(int status) const {
        return status >= 0 && status < STATUS_COUNT && allowed[std::size_t(status)];
    }
};
inline constexpr std::array<NextStatuses, STATUS_COUNT> TBL_NEXT_STATUS{{
    {1, 7, 9},                      // menu
    {2, 3, 4, 5, 6, 7, 8, 10, 11},  // run
    {0, 1, 7},                      // pause
    {0, 1},                         // results
    {1, 2, 3, 10},                  // challenge
    {1, 2},                         // bonus
    {1, 9},                         // special move
    {0, 1, 2},                      // help
    {1},                            // untouchable hit
    {1, 6},                         // lesson
    {1, 3, 4},                      // continue offer
    {0, 1},                         // assist picker
}};

}  // namespace vorlan
