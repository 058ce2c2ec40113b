#pragma once

#include "engine/display/TextRasterizer.h"

#include <memory>

namespace vorlan {

/// The game's text setter. Throws std::runtime_error with one line naming the package to install when one of its
/// typefaces is missing.
std::unique_ptr<TextRasterizer> makeTextRasterizer();

}  // namespace vorlan
