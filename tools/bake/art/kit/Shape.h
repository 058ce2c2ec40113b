#pragma once

#include <string_view>

#include "kit/Box.h"

namespace vorlan::bake {

/// How a path is laid down: filled (line 0) or stroked with round ends, and repeated `fold` times round the
/// centre, each copy also mirrored left to right when `mirror` is set; `phase` turns the copies by that share of
/// one fold.
struct ShapeStyle {
    float line = 0;
    int fold = 1;
    bool mirror = false;
    float phase = 0;
};

/// The coverage, 0 to 1, of a path drawn in a box. Paths are written in points with the origin at the box's
/// centre, in the letters M, L, C and Z of vector drawings, plus "O x y radius" for a circle and
/// "A radius from to" for an arc round the centre (degrees clockwise from the top). Overlaps of one fill cancel
/// (even-odd), which cuts holes. Throws std::invalid_argument, naming the path, on a letter it does not know.
Field shape(const Box& box, std::string_view path, ShapeStyle style = {});

}  // namespace vorlan::bake
