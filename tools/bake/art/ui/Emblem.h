#pragma once

#include "kit/Image.h"
#include "sheets/SheetInfo.h"

namespace vorlan::bake {

/// The game's emblem: a ring of gold and steel blades round a dark ring of lamps and gems, with the white star in
/// its heart. Drawn `size` points across, centred in `box`, at `scale`.
Image paintEmblem(Box box, double size, int scale);

}  // namespace vorlan::bake
