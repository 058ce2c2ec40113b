#pragma once

#include "lib/Vector2D.h"
#include "vorlan/persistence/StatRecord.h"

#include <cstdint>
#include <functional>

namespace vorlan {

class Camera;
class DisplayObject;

/// The records that the gameplay view hands to the overlays of a run when it opens them. Each lives in the
/// overlay's parameters for as long as the overlay shows; the view and the star they name outlive it.
///
/// `isNotCleanScreen` keeps the obstacles on screen; without it every obstacle goes 500 ms after the overlay opens.
struct AssistParams {
    Camera* camera = nullptr;
    bool isNotCleanScreen = true;
};

struct ContinueParams {
    Camera* camera = nullptr;
    bool isNotCleanScreen = true;
};

struct ChallengeParams {
    Camera* camera = nullptr;
    DisplayObject* imgStar = nullptr;
    /// Runs when the challenge wave has been won, before it closes.
    std::function<void()> onComplete;
    bool isNotCleanScreen = false;
};

struct BonusParams {
    Camera* camera = nullptr;
    DisplayObject* imgStar = nullptr;
    bool isNotCleanScreen = false;
};

struct ZandrelParams {
    Camera* camera = nullptr;
    /// What the cleared obstacles are worth, multiplier applied; the cinematic adds it at its end.
    std::int64_t numScore = 0;
    bool isNotCleanScreen = false;
};

/// A touched untouchable: with a planet spent it is reflected along `vecDir`; without, it is a strike.
struct UntouchableParams {
    Camera* camera = nullptr;
    double x = 0;
    double y = 0;
    double rotation = 0;
    Vector2D vecDir;
    /// Planets left, or strikes left before the run ends.
    int numLeft = 0;
    bool isReflect = false;
    bool isNotCleanScreen = false;
};

/// What the results overlay needs of the finished run: its profile statistics with the record flags that the
/// accounting set, and the assist it used.
struct GamePlayResultsParams {
    RunStats statsProfile;
    int codAssist = 0;
};

}  // namespace vorlan
