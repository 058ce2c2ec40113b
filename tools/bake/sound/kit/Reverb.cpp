/*
 * Mixes both inputs to one signal and builds each side from it: combs run in parallel and are
 * averaged, then the sum goes through the all-passes in turn. The outputs hold the echo alone, so
 * the caller adds the dry sound. Each call moves the delay lines on by one sample, so samples must
 * come in order.
 */
#include "kit/Reverb.h"

#include <algorithm>
#include <cmath>

#include "kit/Track.h"

namespace vorlan::bake {

namespace {

// Echo paths in milliseconds at size 1, chosen so that no two share a common rhythm.
constexpr std::array<double, 6> TBL_COMB_MS{{29.7, 33.1, 37.3, 40.9, 43.7, 47.9}};
constexpr std::array<double, 3> TBL_ALL_PASS_MS{{11.9, 7.3, 4.1}};
constexpr double STEREO_SPREAD_MS = 0.9;

// 29.7 ms at size 0.6 shrinks by 0.95 to 28.2 ms, or 622 samples. The minimum of one keeps the
// modulo in comb and allPass defined.
std::vector<float> line(double milliseconds) {
    return std::vector<float>(std::max<std::size_t>(1, std::size_t(milliseconds * SAMPLE_RATE / 1000.0)), 0.0f);
}

}  // namespace

// A decay of 0 to 1 gives a feedback of 0.7 to 0.98, under 1, so the echoes die out.
Reverb::Reverb(const Room& room)
    : feedback_(float(0.7 + 0.28 * room.decay)), damp_(float(std::clamp(room.damp, 0.0, 0.95))) {
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < COMBS; ++i)
            combs_[side][i].line = line(TBL_COMB_MS[i] * (0.35 + room.size) + side * STEREO_SPREAD_MS);
        for (int i = 0; i < ALL_PASSES; ++i) passes_[side][i].line = line(TBL_ALL_PASS_MS[i] + side * 0.3);
    }
}

float Reverb::comb(Comb& comb, float input) {
    float out = comb.line[comb.at];
    // This low-pass sits inside the loop, so highs lose more on each trip round it.
    comb.low = out * (1.0f - damp_) + comb.low * damp_;
    comb.line[comb.at] = input + comb.low * feedback_;
    comb.at = (comb.at + 1) % comb.line.size();
    return out;
}

float Reverb::allPass(AllPass& pass, float input) {
    float delayed = pass.line[pass.at];
    float out = delayed - 0.5f * input;
    pass.line[pass.at] = input + 0.5f * delayed;
    pass.at = (pass.at + 1) % pass.line.size();
    return out;
}

void Reverb::process(float left, float right, float& outLeft, float& outRight) {
    float input = (left + right) * 0.5f;
    float wet[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        float sum = 0;
        for (auto& c : combs_[side]) sum += comb(c, input);
        sum *= 1.0f / COMBS;
        for (auto& p : passes_[side]) sum = allPass(p, sum);
        wet[side] = sum;
    }
    outLeft = wet[0];
    outRight = wet[1];
}

}  // namespace vorlan::bake
