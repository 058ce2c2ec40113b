#pragma once

#include <filesystem>

#include "kit/Image.h"

namespace vorlan::bake {

/// Writes a painted picture as PNG, or as JPEG when the path ends in ".jpg", with its colours taken out of the
/// alpha and dithered into eight bits so that soft gradients do not band. Throws with the path on failure.
void writePicture(const Image& picture, const std::filesystem::path& path);

/// Reads a PNG or JPEG back, premultiplied as painters hand pictures over. Empty when it cannot be read.
Image readPicture(const std::filesystem::path& path);

}  // namespace vorlan::bake
