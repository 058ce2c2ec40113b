#pragma once

#include "kit/Studio.h"

namespace vorlan::bake {

/// An ice block: a faceted crystal lump with six-sided crystals leaning out of it, its back faces seen through the
/// front ones, bright where it is thin, with lit edges, a cold glow opposite the key and one glint. It fills the
/// studio's square box; each seed gives another look. The large blocks are also the rocks of the rock buttons,
/// and a meteor is an ice block filled black.
Image paintIce(const Studio& studio, int seed);

}  // namespace vorlan::bake
