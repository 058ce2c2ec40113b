#pragma once

#include <cstdint>

namespace vorlan {

/// The date and the time of day. Unlike the frame clock it runs on while the game is suspended, and the player can
/// set it back. Lives as long as the program.
class Calendar {
public:
    virtual ~Calendar() = default;

    /// Whole seconds since 1970.
    virtual std::int64_t now() const = 0;

    /// When today began in the local time zone, on the same scale.
    std::int64_t localMidnight() const;
};

}  // namespace vorlan
