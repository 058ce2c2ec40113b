#include "ChallengePlayer.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "sheets/infoButtons.h"
#include "sheets/infoObstacles.h"

#include <functional>

namespace vorlan {
namespace {

constexpr double PLAY_WIDTH = 480;
constexpr double PLAY_HEIGHT = 320;
/// Below this line a bot is two or three hops from its dive: it comes before the boss.
constexpr double DANGER_Y = 150;
/// How long the boss shrugs off taps after a hit, as a player learns it in the first seconds of the fight.
constexpr double BOSS_REST_MS = 200;
/// How far along its way the eye carries a moving thing, as a share of the reaction.
constexpr double LEAD = 0.5;
/// Over how long the eye judges which way a thing goes.
constexpr double MOTION_MS = 100;

/// How far from the pause button the finger keeps, beyond the spread of its misses.
constexpr double PAUSE_CLEARANCE = 6;

bool isOnScreen(Point at) {
    return at.x >= 0 && at.x <= PLAY_WIDTH && at.y >= 0 && at.y <= PLAY_HEIGHT;
}

}  // namespace

Point ChallengePlayer::Track::seen(double now, double reactionMs) const {
    // The last place the eye has had time to take in, and the one a moment before it.
    const auto at = [this](double ms) {
        Point found = path.front().second;
        for (const auto& [when, where] : path) {
            if (when > ms) break;
            found = where;
        }
        return found;
    };
    const Point late = at(now - reactionMs);
    const Point before = at(now - reactionMs - MOTION_MS);
    const double lead = LEAD * reactionMs / MOTION_MS;
    return {late.x + (late.x - before.x) * lead, late.y + (late.y - before.y) * lead};
}

ChallengePlayer::ChallengePlayer(Engine& engine, const Group& arena, PlayerSkill skill, std::uint32_t seed)
    : engine_(engine), arena_(arena), tapper_(engine, skill, seed) {}

std::optional<ChallengePlayer::Aim> ChallengePlayer::chooseAim() {
    const double now = engine_.now();
    const double reaction = tapper_.skill().reactionMs;
    std::map<const DisplayObject*, Track> stillSeen;
    std::optional<Point> boss;
    std::optional<Point> lowestBot;
    std::optional<Bounds> pause;
    eachShownSprite(arena_, [&](const Sprite& sprite) {
        if (&sprite.sheet() == &infoButtons::SHEET && sprite.frame() == infoButtons::PAUSE.number) {
            pause = sprite.stageBounds();
        }
    });
    // A tap that might land on the pause button is not made: what lies over it is left to its fate.
    const double margin = PAUSE_CLEARANCE + 3 * tapper_.skill().aimError;
    const auto isNearPause = [&](Point at) { return pause && pause->grown(margin).contains(at); };
    eachShownSprite(arena_, [&](const Sprite& sprite) {
        if (&sprite.sheet() != &infoObstacles::SHEET || !sprite.isShown()) return;
        const Frame frame{&infoObstacles::SHEET, sprite.frame()};
        const bool isBot = infoObstacles::BOT.contains(frame);
        if (!isBot && frame != infoObstacles::BOSS_TOP) return;
        const auto found = seen_.find(&sprite);
        Track track = found == seen_.end() ? Track{now, {}} : std::move(found->second);
        track.path.emplace_back(now, sprite.stageBounds().centre());
        while (track.path.size() > 1 && track.path[1].first < now - reaction - MOTION_MS) track.path.pop_front();
        const Point at = track.seen(now, reaction);
        const bool isNoticed = now - track.firstMs >= reaction;
        stillSeen[&sprite] = std::move(track);
        if (!isNoticed || !isOnScreen(at) || isNearPause(at)) return;
        if (!isBot) {
            boss = at;
        } else if (!lowestBot || at.y > lowestBot->y) {
            lowestBot = at;
        }
    });
    seen_ = std::move(stillSeen);
    if (lowestBot && lowestBot->y > DANGER_Y) return Aim{*lowestBot};
    const bool isBossResting = now - bossTapMs_ < BOSS_REST_MS;
    if (boss && !isBossResting) return Aim{*boss, true};
    if (lowestBot) return Aim{*lowestBot};
    if (boss) return Aim{*boss, true, false};
    return std::nullopt;
}

void ChallengePlayer::step() {
    const auto aim = chooseAim();
    if (!aim) {
        tapper_.step(std::nullopt);
        return;
    }
    if (tapper_.step(aim->at, aim->mayTap) && aim->isBoss) bossTapMs_ = engine_.now();
}

}  // namespace vorlan
