#pragma once

#include "engine/display/Geometry.h"
#include "vorlan/business/WaveTable.h"

#include <optional>
#include <string>

namespace vorlan {

class Camera;
class Obstacle;

/// One row as the launcher hands it to the entity it makes: a copy of the table's row with its travel or hover
/// time in milliseconds, the biases of its wavelet applied, and what the entity must know of the row before it.
/// Fragments of a big stone and the tutorial's lessons make their own, with the optional fields below.
struct LaunchItem {
    WaveletRow row;
    Camera* camera = nullptr;
    /// The position column of the row launched just before in this wavelet; none for its first row.
    std::optional<ValueSpec> pOld;
    /// The ring index that the entity made just before really took; none after a spaceship.
    std::optional<int> pOldLaunched;
    int currentGroup = 1;

    std::optional<bool> isTouchable;
    double numDelay = 0;
    std::optional<bool> isPowerup;
    std::string easing = "linear";
    /// A start point in place of a ring point, and a first waypoint to fly out to.
    std::optional<Point> start;
    std::optional<Point> flyOut;
};

/// Makes the entities that the launcher asks for. The entities fulfil it; the director holds one, lent by whoever
/// wires the game, for as long as the game runs.
class Spawner {
public:
    virtual ~Spawner() = default;
    /// A stone or an ice block; its launch-ring index, or nothing when the view has no star to aim at.
    virtual std::optional<int> launchParticle(const LaunchItem& item) = 0;
    virtual void launchSpaceship(const LaunchItem& item) = 0;
    virtual void launchUntouchable(Camera& camera, int currentGroup) = 0;

    /// The tutorial's own obstacles, handed back so that a lesson can freeze, point at and free them. An
    /// untouchable reads its ring index from the row's position, its time to target from the row's time, and
    /// `isTouchable`, `numDelay` and `currentGroup`. Null when nothing was made.
    virtual Obstacle* lessonParticle(const LaunchItem& item) = 0;
    virtual Obstacle* lessonSpaceship(const LaunchItem& item) = 0;
    virtual Obstacle* lessonUntouchable(const LaunchItem& item) = 0;
    /// Starts the shot cycle of a spaceship made for a lesson.
    virtual void startShot(Obstacle& spaceship) = 0;
};

}  // namespace vorlan
