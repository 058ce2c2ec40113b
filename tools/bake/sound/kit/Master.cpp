/*
 * Trims and levels finished sounds in place. cleanEdges filters, cuts and fades; the two level
 * functions measure loudness and scale all channels by one gain, judged by the loudest moment for
 * effects and by the whole piece for music. Effects give up loudness to stay under the ceiling,
 * while music keeps its gain and has its peaks limited.
 */
#include "kit/Master.h"

#include <algorithm>
#include <cmath>

#include "kit/Filter.h"
#include "kit/Loudness.h"

namespace vorlan::bake {

namespace {

constexpr double DC_CUTOFF = 18.0;
constexpr double SILENCE = 1e-4;  // -80 dB
constexpr double FADE_IN = 0.0008;
constexpr double FADE_OUT = 0.004;

void scale(Sound& sound, double gain) {
    for (auto& track : sound.channels)
        for (auto& sample : track) sample = float(sample * gain);
}

double fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace

void cleanEdges(Sound& sound) {
    for (auto& track : sound.channels) {
        Filter blocker(Pass::high);
        for (auto& sample : track) sample = blocker.process(sample, DC_CUTOFF);
    }
    float peak = 0;
    for (auto& track : sound.channels)
        for (float sample : track) peak = std::max(peak, std::abs(sample));
    std::size_t end = 0;
    // Each track is searched backwards only as far as the end already found, so the channel that
    // fades last decides for all. In a silent sound nothing exceeds 0 and end stays 0.
    for (auto& track : sound.channels)
        for (std::size_t i = track.size(); i-- > end;)
            if (std::abs(track[i]) > SILENCE * peak) {
                end = i + 1;
                break;
            }
    // Keeps up to 4 ms past the last audible sample, so that the fade-out falls on the quiet part.
    end = std::min(sound.frames(), end + toFrames(FADE_OUT));
    for (auto& track : sound.channels) {
        track.resize(end);
        std::size_t in = std::min(end, toFrames(FADE_IN)), out = std::min(end, toFrames(FADE_OUT));
        for (std::size_t i = 0; i < in; ++i) track[i] *= float(i) / float(in);
        for (std::size_t i = 0; i < out; ++i) track[end - 1 - i] *= float(i) / float(out);
    }
}

void levelEffect(Sound& sound, double loudness, double ceiling) {
    Loudness heard = measure(sound);
    // For a target of -16, a moment of -20 and a true peak of -3 under a ceiling of -1.3, the gain
    // is min(4, 1.7) = 1.7 dB and the moment ends at -18.3.
    double gain = std::min(loudness - heard.loudestMoment, std::min(ceiling, PEAK_CEILING) - heard.truePeak);
    scale(sound, fromDb(gain));
}

void levelMusic(Sound& sound, double loudness, double ceilingDb) {
    scale(sound, fromDb(loudness - measure(sound).integrated));
    // A peak limiter over the circle: the gain that each sample needs is spread over a few milliseconds
    // on both sides, so that it bends the wave's envelope and never the wave.
    double ceiling = fromDb(std::min(ceilingDb, PEAK_CEILING));
    std::size_t frames = sound.frames();
    std::vector<double> gain(frames, 1.0);
    for (auto& track : sound.channels)
        for (std::size_t i = 0; i < frames; ++i)
            if (std::abs(track[i]) > ceiling) gain[i] = std::min(gain[i], ceiling / std::abs(track[i]));
    if (std::all_of(gain.begin(), gain.end(), [](double g) { return g == 1.0; })) return;
    const double release = std::exp(-1.0 / (0.004 * SAMPLE_RATE));
    std::vector<double> smooth = gain;
    for (int pass = 0; pass < 2; ++pass) {
        for (int lap = 0; lap < 2; ++lap) {  // twice round, so that the seam sees the far side
            double held = 1.0;
            for (std::size_t n = 0; n < frames; ++n) {
                std::size_t i = pass == 0 ? n : frames - 1 - n;
                // The result never exceeds the gain the sample needs. The forward pass shapes the
                // recovery after a peak, the backward pass the lead-in before it.
                held = std::min(smooth[i], held * release + (1.0 - release));
                smooth[i] = held;
            }
        }
    }
    for (auto& track : sound.channels)
        for (std::size_t i = 0; i < frames; ++i) track[i] = float(track[i] * smooth[i]);
}

}  // namespace vorlan::bake
