#pragma once

#include "engine/devices/Audio.h"

#include <filesystem>

namespace vorlan {

/// Music known to decode, read from its file afresh each time it plays. Holds no device resources, so it may outlive
/// the device; lives as long as anyone holds it.
class AlStream final : public Sound {
public:
    explicit AlStream(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace vorlan
