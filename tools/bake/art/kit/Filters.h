#pragma once

#include "kit/Field.h"
#include "kit/Image.h"

namespace vorlan::bake {

/// Whole-picture operations on fields: softening, distances and moves. Lengths are in pixels unless said
/// otherwise; painters turn points into pixels with their box's scale.

/// A Gaussian-like softening of deviation `sigma` pixels (three box passes), with zero beyond the edges.
Field blur(const Field& in, float sigma);

/// For every pixel, the distance in pixels to the nearest pixel where the mask is below one half (0 outside).
Field distanceInside(const Field& mask);

/// The mask widened by `width` pixels with a one-pixel soft edge.
Field grow(const Field& mask, float width);

/// The field moved by (dx, dy) pixels, zero where nothing moves in.
Field shift(const Field& in, float dx, float dy);

/// Averages each square of factor by factor pixels into one: how supersampled pictures come to their size.
Image downsample(const Image& in, int factor);

}  // namespace vorlan::bake
