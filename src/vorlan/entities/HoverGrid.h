#pragma once

#include "engine/display/Geometry.h"

namespace vorlan {

struct Constants;

/// The points where spaceships hover for each star station, clear of the star: twenty hover points, then the two
/// exits just outside the safe sides of the screen. The points are laid out between the safe lines of a screen that
/// shows the whole play area, and follow them on one that shows less of it, so that a ship keeps its distance from
/// what the screen shows along its edges; and none lets a ship cover the pause button, at any shape of screen.
/// Constant data.
class HoverGrid {
public:
    static constexpr int POINTS = 20;
    static constexpr int EXIT_LEFT = 21;
    static constexpr int EXIT_RIGHT = 22;
    static constexpr double EXIT_MARGIN = 50;
    static constexpr double EXIT_Y = 160;

    /// Point `index` (1 to 22) of `station` (1 to 5) between the `safe` lines; the exits lie `EXIT_MARGIN` beyond
    /// the sides.
    static Point point(int station, int index, const Constants& safe);
    static bool isExit(int index) { return index == EXIT_LEFT || index == EXIT_RIGHT; }
};

}  // namespace vorlan
