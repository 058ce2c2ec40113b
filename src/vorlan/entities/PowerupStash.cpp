/*
 * Prepares hidden power-up sprites for the kinds in play and hands them out by a weighted random
 * draw. The constructor fills the slots, pick draws a kind and shows its sprite, and launch adds
 * the flight. A sprite's own visibility marks it as taken, so it can be drawn again once it is
 * hidden.
 */
#include "vorlan/entities/PowerupStash.h"

#include "engine/devices/Calendar.h"
#include "engine/display/Group.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/entities/Powerup.h"
#include "vorlan/persistence/Persistence.h"

#include <string>

namespace vorlan {
namespace {

constexpr int LAYER_POWERUPS = 6;
constexpr Point PARKED{50, 50};

}  // namespace

PowerupStash::PowerupStash(Camera& camera, Point zandrelIcon, bool isTutorial) : camera_(camera) {
    Persistence& data = camera.game().controller.getData();
    for (int kind = 1; kind <= NUM_POWERUP_KINDS; ++kind) {
        const StoreItem& item = data.getStore(std::to_string(kind));
        // Outside a lesson a slot stays null when its item has k equal to 1 or, for kinds 1 to 4,
        // v equal to 0; kind 5 gets its sprite even at v 0.
        if (!isTutorial && (item.k == 1 || (kind < POWERUP_ZANDREL && item.v == 0))) continue;
        auto& sprite = camera.layer(LAYER_POWERUPS).add<Powerup>(camera, kind, zandrelIcon);
        sprite.x = PARKED.x;
        sprite.y = PARKED.y;
        sprite.isVisible = false;
        tblStash_[std::size_t(kind - 1)] = Ref<Powerup>(sprite);
    }
}

// Of the draws 1 to 100, 29 give the hole, 30 health, 15 slow, 15 zandrel and 11 the shield.
int PowerupStash::kindOfDraw(std::int64_t r) {
    if (r < 30) return POWERUP_HOLE;
    if (r < 60) return POWERUP_HEALTH;
    if (r < 75) return POWERUP_SLOW;
    if (r < 90) return POWERUP_ZANDREL;
    return POWERUP_SHIELD;
}

Powerup* PowerupStash::pick(std::int64_t charges) {
    Game& game = camera_.game();
    // Two picks within one second of the clock draw the same kind, as every module's draws do.
    game.random.seedFromClockAt(game.calendar.now());
    const int kind = kindOfDraw(game.random.draw(1, 100));
    Powerup* sprite = tblStash_[std::size_t(kind - 1)].get();
    // A refused kind is not drawn again, so the call simply yields nothing.
    if (!sprite || sprite->isVisible) return nullptr;
    if (kind == POWERUP_ZANDREL && charges >= MAX_ZANDREL) return nullptr;
    sprite->isVisible = true;
    sprite->isTouchable = false;
    sprite->xScale = sprite->yScale = 1;
    sprite->setFrame(1);
    sprite->play();
    if (!sprite->isCounted) {
        sprite->isCounted = true;
        ++camera_.counts.powerups;
    }
    return sprite;
}

Powerup* PowerupStash::launch(double x, double y, std::int64_t charges) {
    Powerup* sprite = pick(charges);
    if (sprite) sprite->fly(x, y);
    return sprite;
}

}  // namespace vorlan
