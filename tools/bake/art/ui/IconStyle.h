#pragma once

#include "kit/Image.h"
#include "ui/Mask.h"

namespace vorlan::bake {

/// How a white interface symbol is dressed, in points.
struct IconLook {
    float outline = 1.4f;  ///< the ink line around it
    float bevel = 1.0f;    ///< the rounded edge that catches the light
    float shadow = 1.7f;   ///< the soft drop shadow's spread
    float drop = 1.6f;     ///< how far the shadow falls, down and a little right
    Rgba face{0.94f, 0.95f, 0.98f, 1};
    Rgba shade{0.66f, 0.71f, 0.84f, 1};  ///< the bevel's side away from the light
};

/// Dresses a symbol's shape, drawn at `scale` pixels a point, as every icon of the game looks: a bevelled white
/// face lit from the upper left, an ink outline and a drop shadow. The shape must leave room for both.
Image styledIcon(const Mask& shape, double scale, const IconLook& look = {});

/// Lights the face inside `shape` with its bevel, leaving outline and shadow to the caller.
Image bevelledFace(const Mask& shape, double scale, const IconLook& look);

/// The colour of a lit face at a pixel, given how much its bevel faces the light (−1 away, 1 towards it).
using FaceColour = Rgba (*)(float x, float y, float lit, const void* context);

/// Lights the face inside `shape` with a bevel of `bevel` points, colouring each pixel by `colour`; `x` and `y`
/// reach it in points.
Image litFace(const Mask& shape, double scale, float bevel, FaceColour colour, const void* context = nullptr);

/// Mixes two colours.
Rgba mix(Rgba a, Rgba b, float t);

}  // namespace vorlan::bake
