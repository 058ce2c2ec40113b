#pragma once

#include <cstdint>
#include <filesystem>

namespace vorlan::test {

/// Writes a JPEG of one colour, for tests that load photographs.
void writeSolidJpeg(const std::filesystem::path& file, int width, int height, std::uint8_t r, std::uint8_t g,
                    std::uint8_t b);

}  // namespace vorlan::test
