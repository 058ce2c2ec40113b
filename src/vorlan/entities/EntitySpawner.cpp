#include "vorlan/entities/EntitySpawner.h"

#include "vorlan/entities/Particle.h"
#include "vorlan/entities/Spaceship.h"
#include "vorlan/entities/Untouchable.h"

namespace vorlan {

std::optional<int> EntitySpawner::launchParticle(const LaunchItem& item) {
    if (const Particle* particle = Particle::launch(item)) return particle->posLaunched();
    return std::nullopt;
}

void EntitySpawner::launchSpaceship(const LaunchItem& item) {
    if (item.camera) Spaceship::launch(item);
}

void EntitySpawner::launchUntouchable(Camera& camera, int currentGroup) {
    Untouchable::launch({.camera = &camera, .currentGroup = currentGroup});
}

}  // namespace vorlan
