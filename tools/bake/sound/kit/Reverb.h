#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace vorlan::bake {

/// How a room sounds: `size` scales its echo paths (1 is a hall, 0.3 a small chamber), `decay` from 0 to
/// 1 is how long it rings, `damp` from 0 to 1 how fast its highs die away.
struct Room {
    double size = 0.6;
    double decay = 0.7;
    double damp = 0.4;
};

/// A stereo room: parallel damped feedback echoes, thinned by chains of all-pass diffusers, with the right
/// channel's paths slightly longer than the left's, so that a centred sound spreads wide. The music keeps
/// one for a whole piece and an effect one for its tail; it holds only its echo memory.
class Reverb {
public:
    explicit Reverb(const Room& room);

    void process(float left, float right, float& outLeft, float& outRight);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float low = 0;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    static constexpr int COMBS = 6;
    static constexpr int ALL_PASSES = 3;

    float comb(Comb& comb, float input);
    static float allPass(AllPass& pass, float input);

    std::array<std::array<Comb, COMBS>, 2> combs_;
    std::array<std::array<AllPass, ALL_PASSES>, 2> passes_;
    float feedback_;
    float damp_;
};

}  // namespace vorlan::bake
