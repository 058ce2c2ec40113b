/*
 * Rebuilds its memory of the running rings from the sprites on screen at every step, then hands
 * the finger the centre of one that is due. The time of a tap goes back into that memory and holds
 * off the next tap on the same ring.
 */
#include "BonusPlayer.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "sheets/infoUtilGameplay.h"

#include <functional>

namespace vorlan {

BonusPlayer::BonusPlayer(Engine& engine, const Group& tunnel, PlayerSkill skill, std::uint32_t seed)
    : engine_(engine), tunnel_(tunnel), tapper_(engine, skill, seed) {}

std::optional<Point> BonusPlayer::chooseAim() {
    const double now = engine_.now();
    const double reaction = tapper_.skill().reactionMs;
    std::map<const DisplayObject*, Sighting> stillSeen;
    std::optional<Point> aim;
    const DisplayObject* aimed = nullptr;
    eachShownSprite(tunnel_, [&](const Sprite& sprite) {
        if (&sprite.sheet() != &infoUtilGameplay::SHEET || !sprite.isShown()) return;
        const Frame frame{&infoUtilGameplay::SHEET, sprite.frame()};
        // A ring that stands on its first frame waits for the obstacle to come close; one that has moved on runs.
        if (!infoUtilGameplay::RING.contains(frame) || frame == infoUtilGameplay::RING_FULL) return;
        const auto found = seen_.find(&sprite);
        Sighting sighting = found == seen_.end() ? Sighting{now} : found->second;
        stillSeen[&sprite] = sighting;
        // With a reaction of 200 ms, a ring first seen running at 1000 is due from 1200; tapped at
        // 1250, it is left alone until 1450. Of several due rings, the last one visited wins.
        if (now - sighting.firstMs < reaction || now - sighting.tappedMs < reaction) return;
        aim = sprite.stageBounds().centre();
        aimed = &sprite;
    });
    seen_ = std::move(stillSeen);
    aimedAt_ = aimed;
    return aim;
}

void BonusPlayer::step() {
    const auto aim = chooseAim();
    if (tapper_.step(aim) && aimedAt_) seen_[aimedAt_].tappedMs = engine_.now();
}

}  // namespace vorlan
