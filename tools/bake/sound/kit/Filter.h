#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/Track.h"

namespace vorlan::bake {

enum class Pass { low, high, band, notch };

/// A resonant two-pole filter (the state-variable form of the trapezoidal integrator), which stays stable
/// while its cutoff sweeps every sample. One lives for one channel of one layer.
class Filter {
public:
    explicit Filter(Pass pass) : pass_(pass) {}

    /// `q` of 0.707 is flat; higher rings at the cutoff.
    float process(float input, double cutoff, double q = 0.707) {
        double g = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, SAMPLE_RATE * 0.49) / SAMPLE_RATE);
        double k = 1.0 / q;
        double high = (input - (k + g) * s1_ - s2_) / (1.0 + g * (g + k));
        double band = g * high + s1_;
        double low = g * band + s2_;
        s1_ = g * high + band;
        s2_ = g * band + low;
        switch (pass_) {
        case Pass::low: return float(low);
        case Pass::high: return float(high);
        case Pass::band: return float(band * k);
        case Pass::notch: return float(low + high);
        }
        return float(low);
    }

private:
    Pass pass_;
    double s1_ = 0;
    double s2_ = 0;
};

}  // namespace vorlan::bake
