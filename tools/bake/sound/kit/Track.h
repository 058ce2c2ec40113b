#pragma once

#include <cstddef>
#include <vector>

namespace vorlan::bake {

/// Every sound of the game is baked at this rate.
constexpr int SAMPLE_RATE = 22050;

/// One channel of samples being synthesised, from -1 to 1 at full scale. A recipe adds its layers into one,
/// which grows to fit whatever is added; it lives as long as the recipe that fills it.
using Track = std::vector<float>;

/// A finished sound: one track (an effect) or two (a piece of music, left then right), of equal length.
struct Sound {
    std::vector<Track> channels;

    std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
    double seconds() const { return double(frames()) / SAMPLE_RATE; }
};

inline std::size_t toFrames(double seconds) {
    return seconds <= 0 ? 0 : std::size_t(seconds * SAMPLE_RATE + 0.5);
}

/// Adds `sample` at `frame`, growing the track when it is too short.
inline void addAt(Track& track, std::size_t frame, float sample) {
    if (frame >= track.size()) track.resize(frame + 1, 0.0f);
    track[frame] += sample;
}

}  // namespace vorlan::bake
