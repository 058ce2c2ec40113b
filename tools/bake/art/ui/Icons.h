#pragma once

#include <filesystem>
#include <string_view>

#include "kit/Image.h"
#include "sheets/SheetInfo.h"

namespace vorlan::bake {

/// The folder of the hand-drawn SVG symbols, and the file of one of them.
std::filesystem::path iconFile(std::string_view name);

/// One symbol dressed as an interface icon (see IconStyle.h): drawn `size` points across, centred in a box of
/// `box` points, turned clockwise by `degrees`, at `scale` pixels a point.
Image paintIcon(std::string_view name, Box box, double size, double degrees, int scale);

}  // namespace vorlan::bake
