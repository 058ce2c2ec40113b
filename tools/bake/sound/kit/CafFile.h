#pragma once

#include <filesystem>

#include "kit/Track.h"

namespace vorlan::bake {

/// Writes `sound` to `path` as 16-bit samples in a Core Audio file, through a temporary file that replaces the
/// old one only when the two differ, so that a rebake leaves unchanged files and their times alone.
/// Returns whether the file changed; throws with the path when it cannot be written.
bool writeCaf(const Sound& sound, const std::filesystem::path& path);
/// Reads a baked file back, for the tests and for measuring.
Sound readCaf(const std::filesystem::path& path);

}  // namespace vorlan::bake
