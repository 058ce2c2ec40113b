#include "ChallengePlayer.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "sheets/infoObstacles.h"

#include <functional>

namespace vorlan {
namespace {

constexpr double PLAY_WIDTH = 480;
constexpr double PLAY_HEIGHT = 320;
/// Below this line a bot is two or three hops from its dive: it comes before the boss.
constexpr double DANGER_Y = 150;

bool isOnScreen(Point at) {
    return at.x >= 0 && at.x <= PLAY_WIDTH && at.y >= 0 && at.y <= PLAY_HEIGHT;
}

}  // namespace

ChallengePlayer::ChallengePlayer(Engine& engine, const Group& arena, PlayerSkill skill, std::uint32_t seed)
    : engine_(engine), arena_(arena), tapper_(engine, skill, seed) {}

std::optional<Point> ChallengePlayer::chooseAim() {
    const double now = engine_.now();
    const double reaction = tapper_.skill().reactionMs;
    std::map<const DisplayObject*, double> stillSeen;
    std::optional<Point> boss;
    std::optional<Point> lowestBot;
    eachShownSprite(arena_, [&](const Sprite& sprite) {
        if (&sprite.sheet() != &infoObstacles::SHEET || !sprite.isShown()) return;
        const Frame frame{&infoObstacles::SHEET, sprite.frame()};
        const bool isBot = infoObstacles::BOT.contains(frame);
        if (!isBot && frame != infoObstacles::BOSS_TOP) return;
        const Point at = sprite.stageBounds().centre();
        if (!isOnScreen(at)) return;
        const auto found = seen_.find(&sprite);
        const double first = found == seen_.end() ? now : found->second;
        stillSeen[&sprite] = first;
        if (now - first < reaction) return;
        if (!isBot) {
            boss = at;
        } else if (!lowestBot || at.y > lowestBot->y) {
            lowestBot = at;
        }
    });
    seen_ = std::move(stillSeen);
    if (lowestBot && lowestBot->y > DANGER_Y) return lowestBot;
    if (boss) return boss;
    return lowestBot;
}

void ChallengePlayer::step() {
    tapper_.step(chooseAim());
}

}  // namespace vorlan
