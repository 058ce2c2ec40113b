#pragma once

#include <initializer_list>
#include <vector>

#include "kit/Color.h"

namespace vorlan::bake {

/// Colours a number by stops: below the first stop it is the first colour, above the last the last, and between
/// two stops the straight mix of their colours. Painters keep their ramps as named tables.
class Ramp {
public:
    struct Stop {
        float at;
        std::uint32_t colour;
    };

    Ramp(std::initializer_list<Stop> stops) {
        for (auto s : stops) stops_.push_back({s.at, Color::hex(s.colour)});
    }

    Color operator()(float t) const {
        if (t <= stops_.front().at) return stops_.front().colour;
        for (std::size_t k = 1; k < stops_.size(); ++k) {
            if (t < stops_[k].at) {
                float f = (t - stops_[k - 1].at) / (stops_[k].at - stops_[k - 1].at);
                return mix(stops_[k - 1].colour, stops_[k].colour, f);
            }
        }
        return stops_.back().colour;
    }

private:
    struct Entry {
        float at;
        Color colour;
    };
    std::vector<Entry> stops_;
};

}  // namespace vorlan::bake
