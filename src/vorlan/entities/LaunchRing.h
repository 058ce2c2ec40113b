#pragma once

#include "engine/display/Geometry.h"

namespace vorlan {

/// The circle of launch points just outside the play area, walked for each star station: stations 1 to 4 walk the
/// half circle on the far side of the play area out and back, so that neighbouring indexes (24 and 1 too) are
/// always neighbouring points; the centre walks the whole circle. Constant data.
class LaunchRing {
public:
    static constexpr int POINTS = 24;
    static constexpr Point CENTRE{240, 160};
    static constexpr double RADIUS = 300;
    static constexpr double STEP_DEGREES = 15;

    /// The screen angle of point `index` (1 to 24) of `station` (1 to 5), 0 to 360 degrees.
    static double angle(int station, int index);
    static Point point(int station, int index);
    /// An index brought back into 1 to 24 by one turn of the ring.
    static int wrap(int index);
};

}  // namespace vorlan
