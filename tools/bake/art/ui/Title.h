#pragma once

#include "kit/Image.h"
#include "sheets/SheetInfo.h"

namespace vorlan::bake {

/// The game's title: our own slanted polygon letters in a gold ramp with a hard curved horizon, bevelled,
/// extruded, in a double outline, with a star shining in the O. Fills `box` points at `scale`.
Image paintTitle(Box box, int scale);

}  // namespace vorlan::bake
