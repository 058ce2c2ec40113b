/*
 * Plays a sound through libebur128 in steps of 10 ms and keeps the highest short-window readings,
 * then asks for the gated loudness and the true peak of the whole run. A silent sound reads minus
 * infinity for its loudness, while its true peak stops at -180.
 */
#include "kit/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vorlan::bake {

Loudness measure(const Sound& sound) {
    unsigned channels = unsigned(sound.channels.size());
    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(channels, SAMPLE_RATE, EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* state) { ebur128_destroy(&state); });
    if (!meter) throw std::runtime_error("the loudness meter cannot start");
    // Counts a single channel as if two speakers played it, which reads about 3 LU higher than one
    // alone.
    if (channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);

    // The sound is heard between two stretches of silence as long as the meter's window, so that every
    // window that holds any of it, the first and the last included, is measured.
    constexpr std::size_t chunk = SAMPLE_RATE / 100;
    const std::size_t silence = toFrames(0.4);
    const std::size_t frames = sound.frames() + 2 * silence;
    std::vector<float> interleaved(chunk * channels);
    Loudness result{
        .integrated = -HUGE_VAL, .loudestMoment = -HUGE_VAL, .loudestFlash = -HUGE_VAL, .truePeak = -HUGE_VAL};
    for (std::size_t at = 0; at < frames; at += chunk) {
        std::size_t n = std::min(chunk, frames - at);
        for (std::size_t i = 0; i < n; ++i)
            for (unsigned c = 0; c < channels; ++c) {
                const Track& track = sound.channels[c];
                std::size_t frame = at + i;
                // The first test must come before the subtraction, which would wrap round for a
                // frame in the leading silence; past a track's end the meter hears zeros.
                bool inside = frame >= silence && frame - silence < track.size();
                interleaved[i * channels + c] = inside ? track[frame - silence] : 0.0f;
            }
        ebur128_add_frames_float(meter.get(), interleaved.data(), n);
        double moment = -HUGE_VAL;
        // Reading after each 10 ms step places the window to within 10 ms of the loudest stretch.
        if (ebur128_loudness_momentary(meter.get(), &moment) == EBUR128_SUCCESS)
            result.loudestMoment = std::max(result.loudestMoment, moment);
        if (ebur128_loudness_window(meter.get(), 100, &moment) == EBUR128_SUCCESS)
            result.loudestFlash = std::max(result.loudestFlash, moment);
    }
    ebur128_loudness_global(meter.get(), &result.integrated);
    for (unsigned c = 0; c < channels; ++c) {
        double peak = 0;
        ebur128_true_peak(meter.get(), c, &peak);
        // The meter gives a linear peak: 0.5 becomes about -6 dB, and the floor of 1e-9 keeps the
        // logarithm finite.
        result.truePeak = std::max(result.truePeak, 20.0 * std::log10(std::max(peak, 1e-9)));
    }
    return result;
}

}  // namespace vorlan::bake
