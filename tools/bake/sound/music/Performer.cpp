#include "music/Performer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include "kit/Filter.h"
#include "kit/Master.h"
#include "kit/Pitch.h"
#include "kit/Reverb.h"
#include "music/Instruments.h"

namespace vorlan::bake {

namespace {

constexpr double MUSIC_LOUDNESS = -20.0;
// The music's peaks stay under half of full scale, so that an effect (whose peaks stay under the other half)
// never clips over it.
constexpr double MUSIC_PEAK = -6.5;
constexpr double TAIL_SECONDS = 8.0;
constexpr double SEAM_REACH = 0.012;  // how far the loop's start may move off the downbeat

void place(Sound& dry, Sound& send, const Sound& note, std::size_t at, double gain, double pan, double room) {
    // Constant power across the stereo field; a two-channel note keeps its own spread and is only leaned.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    double sides[2] = {std::cos(angle) * std::numbers::sqrt2, std::sin(angle) * std::numbers::sqrt2};
    for (int side = 0; side < 2; ++side) {
        const Track& from = note.channels[note.channels.size() > 1 ? side : 0];
        double g =
            gain * (note.channels.size() > 1 ? std::min(1.0, sides[side]) : sides[side] * std::numbers::sqrt2 / 2);
        Track& to = dry.channels[side];
        Track& wet = send.channels[side];
        std::size_t n = std::min(from.size(), to.size() - std::min(to.size(), at));
        for (std::size_t i = 0; i < n; ++i) {
            to[at + i] += float(from[i] * g);
            wet[at + i] += float(from[i] * g * room);
        }
    }
}

/// The loop is a circle, and turning it by a few milliseconds changes nothing in how it loops; it is turned
/// so that it starts where both channels pass closest to zero, and its first play steps in from silence
/// without a click.
void startAtRest(Sound& loop) {
    const std::ptrdiff_t reach = std::ptrdiff_t(toFrames(SEAM_REACH));
    const std::ptrdiff_t frames = std::ptrdiff_t(loop.frames());
    auto at = [&](int side, std::ptrdiff_t i) { return loop.channels[side][std::size_t((i + frames) % frames)]; };
    std::ptrdiff_t best = 0;
    double least = HUGE_VAL;
    for (std::ptrdiff_t shift = -reach; shift <= reach; ++shift) {
        double step =
            std::abs(at(0, shift)) + std::abs(at(1, shift)) + std::abs(at(0, shift - 1)) + std::abs(at(1, shift - 1));
        if (step < least) least = step, best = shift;
    }
    for (auto& track : loop.channels)
        std::rotate(track.begin(), track.begin() + std::size_t((best + frames) % frames), track.end());
}

}  // namespace

Sound perform(const Score& score, std::string_view fileName) {
    const double beat = 60.0 / score.tempo;
    const std::size_t loop = toFrames(score.seconds());
    const std::size_t frames = loop + toFrames(TAIL_SECONDS);
    Sound dry{{Track(frames, 0.0f), Track(frames, 0.0f)}};
    Sound send = dry;

    double sectionStart = 0;
    for (const std::string& name : score.form) {
        const ScoreSection& section = score.section(name);
        for (const ScoreVoice& voice : score.voices) {
            auto part = section.parts.find(voice.name);
            if (part == section.parts.end()) continue;
            Instrument instrument = findInstrument(voice.instrument);
            if (!instrument)
                throw std::runtime_error(std::string(fileName) + ": voice " + voice.name + ": no instrument '" +
                                         voice.instrument + "'; use pad, bass, pluck, lead, bell, keys, brass or kit");
            for (const ScoreNote& note : part->second) {
                std::size_t at = toFrames((sectionStart + note.beat) * beat);
                double gain = std::pow(10.0, (voice.gain + note.gain) / 20.0);
                Stroke stroke{.seconds = note.beats * beat, .drum = note.drum};
                if (note.keys.empty()) place(dry, send, instrument(stroke), at, gain, voice.pan, voice.room);
                for (int key : note.keys) {
                    stroke.hertz = frequency(key);
                    place(dry, send, instrument(stroke), at, gain, voice.pan, voice.room);
                }
            }
        }
        sectionStart += double(section.bars) * score.meter;
    }

    Reverb reverb({.size = score.roomSize, .decay = score.roomDecay, .damp = 0.45});
    for (std::size_t i = 0; i < frames; ++i) {
        float left = 0, right = 0;
        reverb.process(send.channels[0][i], send.channels[1][i], left, right);
        dry.channels[0][i] += left;
        dry.channels[1][i] += right;
    }
    for (auto& track : dry.channels) {
        if (score.top > 0) {
            // Two poles twice over: steep enough that nothing is left to alias when the piece is pitched up.
            Filter first(Pass::low), second(Pass::low);
            for (auto& sample : track) sample = second.process(first.process(sample, score.top, 0.54), score.top, 1.31);
        }
        for (std::size_t i = loop; i < frames; ++i) track[i % loop] += track[i];
        track.resize(loop);
        double offset = std::accumulate(track.begin(), track.end(), 0.0) / double(loop);
        for (auto& sample : track) sample = float(sample - offset);
    }
    startAtRest(dry);
    levelMusic(dry, MUSIC_LOUDNESS, MUSIC_PEAK);
    return dry;
}

}  // namespace vorlan::bake
