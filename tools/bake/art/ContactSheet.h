#pragma once

#include <filesystem>

#include "sheets/SheetInfo.h"

namespace vorlan::bake {

/// Writes "NAME.png" into `folder`: every frame of the baked sheet, read back from the "@2x" atlas and its frame
/// definition under `resources`, in its untrimmed box, numbered, half on the dark ground of a nebula and half on
/// a pale one, so that a painter sees at a glance what the game will draw.
void writeContactSheet(const SheetInfo& info, const std::filesystem::path& resources,
                       const std::filesystem::path& folder);

}  // namespace vorlan::bake
