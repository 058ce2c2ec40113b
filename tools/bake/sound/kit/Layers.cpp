/*
 * Renders layers sample by sample into a track, and offers effects that rework the whole track.
 * Curves are read at the time since the layer's own start, not the track's. Oscillators, filters
 * and noise are made anew in each call, so layers share nothing but the track. saturate, room and
 * echo act on what the track holds when they are called, so their place among the add() calls
 * matters.
 */
#include "kit/Layers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/Noise.h"

namespace vorlan::bake {

namespace {

double lengthOf(const Curve& loud) {
    return std::max(loud.end(), 0.001);
}

}  // namespace

void add(Track& track, const Tone& tone) {
    std::size_t start = toFrames(tone.at);
    std::size_t frames = toFrames(lengthOf(tone.loud));
    std::vector<Oscillator> voices;
    std::vector<double> ratios;
    for (int v = 0; v < tone.voices; ++v) {
        voices.emplace_back(tone.wave, double(v) * 0.37);
        // With 3 voices and a detune of 10 the spreads are -10, 0 and 10 cents, the outer ratios
        // about 0.994 and 1.006; a single voice avoids the division by zero and stays in tune.
        double spread = tone.voices > 1 ? (double(v) / (tone.voices - 1) - 0.5) * 2.0 * tone.detune : 0.0;
        ratios.push_back(std::pow(2.0, spread / 1200.0));
    }
    Filter filter(Pass::low);
    Oscillator wobble(Wave::sine);
    for (std::size_t i = 0; i < frames; ++i) {
        double t = double(i) / SAMPLE_RATE;
        double hertz = tone.pitch.at(t);
        if (tone.vibrato > 0) hertz *= 1.0 + tone.vibrato * wobble.next(tone.vibratoHz) * (std::log(2.0) / 1200.0);
        float sum = 0;
        for (int v = 0; v < tone.voices; ++v) sum += voices[v].next(hertz * ratios[v]);
        // Voices out of step add up in power rather than in height, so 4 voices are divided by 2,
        // not by 4.
        sum /= float(std::sqrt(double(tone.voices)));
        double cutoff = tone.cutoff.at(t);
        if (cutoff > 0) sum = filter.process(sum, cutoff, tone.q);
        addAt(track, start + i, float(sum * tone.loud.at(t)));
    }
}

void add(Track& track, const Bell& bell) {
    std::size_t start = toFrames(bell.at);
    std::size_t frames = toFrames(lengthOf(bell.loud));
    double carrier = 0, modulator = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        double t = double(i) / SAMPLE_RATE;
        double hertz = bell.pitch.at(t);
        // The partials of a shaken phase reach about (index + 1) modulator steps above the carrier; the
        // index is held where the last of them stays under the top of the band, so that none folds back.
        double room = (0.45 * SAMPLE_RATE - hertz) / (hertz * bell.ratio) - 1.0;
        // The inner max keeps the upper bound from falling below 0, which clamp does not allow;
        // where no room is left, a plain sine remains.
        double index = std::clamp(bell.index.at(t), 0.0, std::max(room, 0.0));
        double shake = index * std::sin(2.0 * std::numbers::pi * modulator);
        double sample = std::sin(2.0 * std::numbers::pi * carrier + shake);
        carrier = std::fmod(carrier + hertz / SAMPLE_RATE, 1.0);
        modulator = std::fmod(modulator + hertz * bell.ratio / SAMPLE_RATE, 1.0);
        addAt(track, start + i, float(sample * bell.loud.at(t)));
    }
}

void add(Track& track, const Hiss& hiss) {
    std::size_t start = toFrames(hiss.at);
    std::size_t frames = toFrames(lengthOf(hiss.loud));
    Noise noise(hiss.seed);
    Filter filter(hiss.pass);
    for (std::size_t i = 0; i < frames; ++i) {
        double t = double(i) / SAMPLE_RATE;
        float sample = filter.process(noise.next(), hiss.cutoff.at(t), hiss.q);
        addAt(track, start + i, float(sample * hiss.loud.at(t)));
    }
}

void add(Track& track, const Crackle& crackle) {
    std::size_t start = toFrames(crackle.at);
    double length = lengthOf(crackle.loud);
    Noise noise(crackle.seed);
    std::size_t grainFrames = std::max<std::size_t>(8, toFrames(crackle.grain));
    // Grains fall at random moments whose mean rate follows the curve.
    for (double t = 0; t < length;) {
        double rate = std::max(crackle.rate.at(t), 1.0);
        // uniform() never returns 1, so the logarithm is finite; at a rate of 120 a draw of 0.5
        // gives a gap of 0.693 / 120, about 5.8 ms.
        t += -std::log(1.0 - noise.uniform()) / rate;
        if (t >= length) break;
        double loud = crackle.loud.at(t) * (0.4 + 0.6 * noise.uniform());
        double cutoff = crackle.cutoff.at(t) * std::pow(2.0, noise.uniform() - 0.5);
        std::size_t size = std::size_t(double(grainFrames) * (0.5 + noise.uniform()));
        Filter filter(crackle.pass);
        std::size_t at = start + toFrames(t);
        for (std::size_t i = 0; i < size + grainFrames; ++i) {
            // A grain is a click of noise, shaped by a quick rise and fall, and then its filter's ring.
            double env = i < size ? std::sin(std::numbers::pi * double(i) / double(size)) : 0.0;
            // Noise is drawn during the ring too, so changing the grain length shifts the random
            // draws of the grains that follow.
            float sample = filter.process(float(noise.next() * env), cutoff, crackle.q);
            addAt(track, at + i, float(sample * loud));
        }
    }
}

void saturate(Track& track, double drive) {
    double norm = std::tanh(drive);
    // Dividing by tanh(drive) keeps 1 at 1 while quiet samples grow, about 1.3 times at drive 1
    // and 4 times at drive 4; drive must not be 0.
    for (auto& sample : track) sample = float(std::tanh(drive * sample) / norm);
}

void room(Track& track, const Room& room, double mix, double tailSeconds) {
    Reverb reverb(room);
    std::size_t dry = track.size();
    // The track grows first, so that the loop feeds silence into the reverb while the tail rings
    // out.
    track.resize(dry + toFrames(tailSeconds), 0.0f);
    for (std::size_t i = 0; i < track.size(); ++i) {
        float left = 0, right = 0;
        reverb.process(track[i], track[i], left, right);
        track[i] += float(mix * 0.5 * (left + right));
    }
}

void echo(Track& track, double delay, double feedback, int count) {
    // Repeats are taken from this copy, or they would echo one another; a feedback of 0.5 gives
    // gains of 0.5, 0.25, 0.125.
    Track dry = track;
    std::size_t step = toFrames(delay);
    double gain = 1.0;
    for (int n = 1; n <= count; ++n) {
        gain *= feedback;
        for (std::size_t i = 0; i < dry.size(); ++i) addAt(track, i + n * step, float(dry[i] * gain));
    }
}

}  // namespace vorlan::bake
