#include "vorlan/entities/HoverGrid.h"

#include "sheets/infoButtons.h"
#include "sheets/infoObstacles.h"
#include "vorlan/business/Constants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorlan {
namespace {

using Points = std::array<Point, HoverGrid::POINTS>;

constexpr double FIRST_COLUMN = 60;
constexpr double LAST_COLUMN = 420;
constexpr double FIRST_ROW = 64;
constexpr double LAST_ROW = 256;

/// By station: points 1 to 10 first, then 11 to 20; at stations 1, 2 and 5 the first ten lie left of the star.
constexpr std::array<Points, 5> TBL_HOVER_POINTS{{
    {{{60, 64},   {120, 64},  {60, 128},  {120, 128}, {60, 192},  {120, 192}, {180, 192},
      {60, 256},  {120, 256}, {180, 256}, {360, 64},  {420, 64},  {360, 128}, {420, 128},
      {300, 192}, {360, 192}, {420, 192}, {300, 256}, {360, 256}, {420, 256}}},
    {{{60, 64},   {120, 64},  {180, 64},  {60, 128},  {120, 128}, {180, 128}, {60, 192},
      {120, 192}, {60, 256},  {120, 256}, {300, 64},  {360, 64},  {420, 64},  {300, 128},
      {360, 128}, {420, 128}, {360, 192}, {420, 192}, {360, 256}, {420, 256}}},
    {{{60, 64},   {120, 64},  {180, 64},  {240, 64},  {300, 64},  {60, 128},  {120, 128},
      {180, 128}, {240, 128}, {300, 128}, {60, 192},  {120, 192}, {180, 192}, {240, 192},
      {300, 192}, {60, 256},  {120, 256}, {180, 256}, {240, 256}, {300, 256}}},
    {{{180, 64},  {240, 64},  {300, 64},  {360, 64},  {420, 64},  {180, 128}, {240, 128},
      {300, 128}, {360, 128}, {420, 128}, {180, 192}, {240, 192}, {300, 192}, {360, 192},
      {420, 192}, {180, 256}, {240, 256}, {300, 256}, {360, 256}, {420, 256}}},
    {{{60, 64},   {120, 64},  {180, 64},  {60, 128},  {120, 128}, {60, 192}, {120, 192},
      {60, 256},  {120, 256}, {180, 256}, {300, 64},  {360, 64},  {420, 64}, {360, 128},
      {420, 128}, {360, 192}, {420, 192}, {300, 256}, {360, 256}, {420, 256}}},
}};

/// How far up and to the left a point must go, both ways alike, to stand `reach` from a box in the bottom-right
/// corner whose inner corner lies `left` to its left and `above` it (negative when the point is past that edge).
double clearing(double left, double above, double reach) {
    if (std::hypot(std::max(left, 0.0), std::max(above, 0.0)) >= reach) return 0;
    if (std::abs(left - above) >= reach) return reach - std::max(left, above);
    return (std::sqrt(2 * reach * reach - (left - above) * (left - above)) - (left + above)) / 2;
}

}  // namespace

Point HoverGrid::point(int station, int index, const Constants& safe) {
    if (index == EXIT_LEFT) return {safe.LEFT - EXIT_MARGIN, EXIT_Y};
    if (index == EXIT_RIGHT) return {safe.RIGHT + EXIT_MARGIN, EXIT_Y};
    // The outer columns and rows keep the table's distance from the safe lines of the whole play area; those
    // between are spread evenly, as in the table.
    const Constants whole;
    const auto spread = [](double laid, double first, double last, double from, double to) {
        return from + (laid - first) * (to - from) / (last - first);
    };
    const Point laid = TBL_HOVER_POINTS[std::size_t(station - 1)][std::size_t(index - 1)];
    const Point spreadOut{spread(laid.x, FIRST_COLUMN, LAST_COLUMN, safe.LEFT + (FIRST_COLUMN - whole.LEFT),
                                 safe.RIGHT - (whole.RIGHT - LAST_COLUMN)),
                          spread(laid.y, FIRST_ROW, LAST_ROW, safe.TOP + (FIRST_ROW - whole.TOP),
                                 safe.BOTTOM - (whole.BOTTOM - LAST_ROW))};
    // A finger on a ship hovering over the pause button would pause the game: a point that near the button, which
    // stands in the corner of the safe lines, moves away from it towards the middle until the largest ship clears it.
    const Box button = infoButtons::INFO.box(infoButtons::PAUSE.number, 1);
    const double reach = infoObstacles::INFO.box(infoObstacles::SHIP_LARGE.number, 1).width / 2.0;
    const double away =
        clearing(safe.RIGHT - button.width - spreadOut.x, safe.BOTTOM - button.height - spreadOut.y, reach);
    return {spreadOut.x - away, spreadOut.y - away};
}

}  // namespace vorlan
