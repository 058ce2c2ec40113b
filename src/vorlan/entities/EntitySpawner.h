#pragma once

#include "vorlan/business/LaunchItem.h"

namespace vorlan {

/// Makes the launcher's stones, ice, ships and untouchables in the view the launcher names. It holds nothing; one
/// serves the game for as long as it runs.
class EntitySpawner final : public Spawner {
public:
    std::optional<int> launchParticle(const LaunchItem& item) override;
    void launchSpaceship(const LaunchItem& item) override;
    void launchUntouchable(Camera& camera, int currentGroup) override;
    Obstacle* lessonParticle(const LaunchItem& item) override;
    Obstacle* lessonSpaceship(const LaunchItem& item) override;
    Obstacle* lessonUntouchable(const LaunchItem& item) override;
    void startShot(Obstacle& spaceship) override;
};

}  // namespace vorlan
