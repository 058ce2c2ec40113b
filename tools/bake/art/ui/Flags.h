#pragma once

#include <filesystem>
#include <string_view>

#include "kit/Image.h"
#include "sheets/SheetInfo.h"

namespace vorlan::bake {

/// The flag of a country by its two-letter code, from the system's collection of flags.
std::filesystem::path flagFile(std::string_view code);

/// A flag filling `box` points at `scale`: the cloth, cut to the box, with rounded corners, a faint sheen and a
/// dark hem so that a white flag still stands out on a white row. The no-country row gives a plain
/// cloth of the game's own with a four-pointed star.
Image paintFlag(std::string_view code, Box box, int scale);

}  // namespace vorlan::bake
