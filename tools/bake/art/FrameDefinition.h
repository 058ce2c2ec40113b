#pragma once

#include <string>

#include "Atlas.h"

namespace vorlan::bake {

/// The frame definition that stands beside an atlas at `scale`, as the game reads it (see Frame.h): every
/// rectangle at that scale, the untrimmed boxes of trimmed frames, and the index of frame names.
std::string frameDefinition(const SheetInfo& info, const Atlas& atlas, int scale);

}  // namespace vorlan::bake
