#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/Track.h"

namespace vorlan::bake {

enum class Wave { sine, triangle, saw, square };

/// A running waveform whose frequency may change every sample. The saw and the square have their corners
/// smoothed by a polynomial step (polyBLEP), so that high notes do not fold back as harsh alias tones at our
/// low sample rate. One lives for one voice of one layer.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}

    float next(double hertz) {
        double dt = std::min(hertz / SAMPLE_RATE, 0.5);
        double p = phase_;
        double value = 0;
        switch (wave_) {
        case Wave::sine: value = std::sin(2.0 * std::numbers::pi * p); break;
        case Wave::triangle: value = 4.0 * std::abs(p - 0.5) - 1.0; break;
        case Wave::saw: value = 2.0 * p - 1.0 - blep(p, dt); break;
        case Wave::square: {
            value = (p < 0.5 ? 1.0 : -1.0) + blep(p, dt) - blep(std::fmod(p + 0.5, 1.0), dt);
            break;
        }
        }
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return float(value);
    }

private:
    static double blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    Wave wave_;
    double phase_;
};

}  // namespace vorlan::bake
