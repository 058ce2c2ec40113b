/*
 * Passes each launch request on to the entity class that makes the object, and guards the cases
 * where nothing can be made. The run's launches report little or nothing back, while the lesson
 * versions return the obstacle itself so that the caller can go on working with it.
 */
#include "vorlan/entities/EntitySpawner.h"

#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"

#include "vorlan/entities/Particle.h"
#include "vorlan/entities/Spaceship.h"
#include "vorlan/entities/Untouchable.h"

namespace vorlan {

std::optional<int> EntitySpawner::launchParticle(const LaunchItem& item) {
    // A null from `launch` means no particle was made, and the caller gets an empty optional
    // instead of a position.
    if (const Particle* particle = Particle::launch(item)) return particle->posLaunched();
    return std::nullopt;
}

void EntitySpawner::launchSpaceship(const LaunchItem& item) {
    if (item.camera) Spaceship::launch(item);
}

void EntitySpawner::launchUntouchable(Camera& camera, int currentGroup) {
    Untouchable::launch({.camera = &camera, .currentGroup = currentGroup});
}

Obstacle* EntitySpawner::lessonParticle(const LaunchItem& item) {
    return Particle::launch(item);
}

Obstacle* EntitySpawner::lessonSpaceship(const LaunchItem& item) {
    return item.camera ? &Spaceship::launch(item) : nullptr;
}

Obstacle* EntitySpawner::lessonUntouchable(const LaunchItem& item) {
    if (!item.camera) return nullptr;
    Random& random = item.camera->game().random;
    // Braced initialisers are evaluated left to right, so the position is drawn before the time;
    // swapping them would change what a given random sequence produces. The cast drops the
    // fraction: 7.9 becomes 7.
    return &Untouchable::launch({.camera = item.camera,
                                 .currentGroup = item.currentGroup,
                                 .pos = static_cast<int>(item.row.position.read(random)),
                                 .isTouchable = item.isTouchable,
                                 .numDelay = item.numDelay,
                                 .timeToTarget = item.row.time.read(random)});
}

void EntitySpawner::startShot(Obstacle& spaceship) {
    if (auto* ship = dynamic_cast<Spaceship*>(&spaceship)) ship->startShot();
}

}  // namespace vorlan
