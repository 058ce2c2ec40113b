/*
 * Turns baked files into numbers that the sound tests can compare. A test loads a sound with
 * baked(), hands one channel to spectrum(), and passes the result to centroid() or strongest().
 * Both of these work out the width of a bin from the spectrum's length, so they need it whole, as
 * spectrum() returned it. No state is kept between calls.
 */
#include "sound/Listening.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "kit/CafFile.h"
#include "support/Folders.h"

namespace vorlan::test {

using bake::SAMPLE_RATE;

namespace {

// Transforms in place and without scaling. The length must be a power of two, since both loops
// work by halving and doubling it.
void fft(std::vector<std::complex<double>>& data) {
    std::size_t n = data.size();
    // Puts the samples in bit-reversed order, with j counting as i does but from the top bit down.
    // For n = 8, i = 1 gives j = 4 and i = 3 gives j = 6. The test i < j swaps each pair once; a
    // second swap would undo the first.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / double(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k, w *= step) {
                // Both inputs are read before either is overwritten, because the results go back
                // into the same two places.
                auto a = data[i + k], b = data[i + k + length / 2] * w;
                data[i + k] = a + b;
                data[i + k + length / 2] = a - b;
            }
        }
    }
}

}  // namespace

bake::Sound baked(std::string_view name) {
    return bake::readCaf(shareDir() / "audio" / (std::string(name) + ".caf"));
}

bake::Track monoOf(const bake::Sound& sound) {
    bake::Track mono(sound.frames(), 0.0f);
    for (const auto& track : sound.channels)
        for (std::size_t i = 0; i < mono.size(); ++i) mono[i] += track[i];
    return mono;
}

std::vector<double> spectrum(const bake::Track& track, std::size_t size) {
    std::vector<double> power(size / 2, 0.0);
    std::vector<std::complex<double>> window(size);
    // The start == 0 case gives a track shorter than one window its single pass, filled up with
    // zeros. Otherwise windows overlap by half and an incomplete last one is left out: 2500
    // samples with size 1024 use starts 0, 512 and 1024.
    for (std::size_t start = 0; start == 0 || start + size <= track.size(); start += size / 2) {
        for (std::size_t i = 0; i < size; ++i) {
            double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(size));
            window[i] = start + i < track.size() ? track[start + i] * hann : 0.0;
        }
        fft(window);
        // Powers add up over the windows and are not divided by their number. The measures built
        // on them use ratios, which this does not change.
        for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(window[k]);
    }
    return power;
}

double centroid(const std::vector<double>& spectrum) {
    double sum = 0, weighted = 0;
    // Bin 0 is left out, as a constant offset has no pitch.
    for (std::size_t k = 1; k < spectrum.size(); ++k) {
        sum += spectrum[k];
        weighted += spectrum[k] * double(k);
    }
    return weighted / sum * SAMPLE_RATE / (2.0 * double(spectrum.size()));
}

double strongest(const std::vector<double>& spectrum, double lowest) {
    double binHz = SAMPLE_RATE / (2.0 * double(spectrum.size()));
    // The first bin wholly above the limit, and at least 1, so that best - 1 exists. The loop
    // below stops one bin early to keep best + 1 in range too.
    std::size_t from = std::size_t(lowest / binHz) + 1;
    std::size_t best = from;
    for (std::size_t k = from; k + 1 < spectrum.size(); ++k)
        if (spectrum[k] > spectrum[best]) best = k;
    // A parabola through the peak's bin and its neighbours finds it between the bins.
    double a = std::log(spectrum[best - 1] + 1e-30), b = std::log(spectrum[best] + 1e-30),
           c = std::log(spectrum[best + 1] + 1e-30);
    // Logs of 1, 3 and 2 give 0.5 * -1 / -3, about 0.17 of a bin towards the stronger neighbour.
    // The tiny term added above keeps the log of an empty bin finite.
    double shift = 0.5 * (a - c) / (a - 2 * b + c);
    return (double(best) + shift) * binHz;
}

double peak(const bake::Sound& sound) {
    double most = 0;
    for (const auto& track : sound.channels)
        for (float sample : track) most = std::max(most, double(std::abs(sample)));
    return most;
}

}  // namespace vorlan::test
