// Every baked file, measured as the player will hear it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <string>

#include "kit/Loudness.h"
#include "sound/Listening.h"
#include "sound/Names.h"

namespace vorlan::test {
namespace {

using bake::SAMPLE_RATE;

// Lists the effects first and then the music, for the checks that hold for both.
std::vector<std::string_view> everyFile() {
    std::vector<std::string_view> all(TBL_EFFECT_NAMES.begin(), TBL_EFFECT_NAMES.end());
    all.insert(all.end(), TBL_MUSIC_NAMES.begin(), TBL_MUSIC_NAMES.end());
    return all;
}

TEST(BakedFiles, EffectsAreMonoAndMusicIsStereoAtTheGamesRate) {
    for (auto name : TBL_EFFECT_NAMES) EXPECT_EQ(baked(name).channels.size(), 1u) << name;
    for (auto name : TBL_MUSIC_NAMES) EXPECT_EQ(baked(name).channels.size(), 2u) << name;
}

TEST(BakedFiles, NoneIsSilentOrOffCentreOrPastThePeakCeiling) {
    for (auto name : everyFile()) {
        auto sound = baked(name);
        auto heard = bake::measure(sound);
        // A floor against silence: the loudest moment has to pass -30, while the peak limit below
        // it also accepts exactly -1.0.
        EXPECT_GT(heard.loudestMoment, -30.0) << name;
        EXPECT_LE(heard.truePeak, -1.0) << name;
        for (const auto& track : sound.channels) {
            // The 0.0 makes accumulate add up in double; an int or float start would round at each
            // sample. A mean away from zero is a constant offset.
            double mean = std::accumulate(track.begin(), track.end(), 0.0) / double(track.size());
            EXPECT_LT(std::abs(mean), 0.001) << name << ": offset from zero";
        }
    }
}

TEST(BakedFiles, EffectsStartAndEndAtRest) {
    for (auto name : TBL_EFFECT_NAMES) {
        const auto track = baked(name).channels[0];
        // 0.002 of full scale is about -54 dBFS. An effect that started or stopped further from
        // zero would step there at once and click.
        EXPECT_LT(std::abs(track.front()), 0.002) << name;
        EXPECT_LT(std::abs(track.back()), 0.002) << name;
    }
}

TEST(BakedFiles, MusicStepsInFromSilenceWithoutAClick) {
    for (auto name : TBL_MUSIC_NAMES)
        for (const auto& track : baked(name).channels) {
            EXPECT_LT(std::abs(track.front()), 0.01) << name;  // -40 dBFS
            EXPECT_LT(std::abs(track.back()), 0.01) << name;
        }
}

// The menu's music spreads wide; none of the pieces loses itself when a phone's one speaker plays both sides.
TEST(BakedFiles, MusicSpreadsWideAndStillPlaysOnOneSpeaker) {
    for (auto name : TBL_MUSIC_NAMES) {
        auto sound = baked(name);
        double both = 0, left = 0, right = 0;
        for (std::size_t i = 0; i < sound.frames(); ++i) {
            both += double(sound.channels[0][i]) * sound.channels[1][i];
            left += double(sound.channels[0][i]) * sound.channels[0][i];
            right += double(sound.channels[1][i]) * sound.channels[1][i];
        }
        // The normalised correlation of the two sides: 1 when they are identical, near 0 when
        // unrelated, and below 0 when they work against each other and cancel in a mono sum. A
        // silent side makes it 0 / 0, which is NaN and fails the check too.
        double likeness = both / std::sqrt(left * right);
        EXPECT_GT(likeness, 0.0) << name << ": its sides cancel in mono";
        if (name == "musicMenu") {
            EXPECT_LT(likeness, 0.4) << name << " is narrow";
        }
    }
}

TEST(BakedFiles, MusicLiesAtMinusTwentyLufs) {
    // The tolerance accepts -22 to -18.
    for (auto name : TBL_MUSIC_NAMES) EXPECT_NEAR(bake::measure(baked(name)).integrated, -20.0, 2.0) << name;
}

TEST(BakedFiles, MusicLastsAsLongAsItsMoment) {
    struct Case {
        std::string_view name;
        double least, most;
    };
    for (auto [name, least, most] : {Case{"musicMenu", 45, 70},
                                     {"musicGameplay", 85, 95},
                                     {"musicChallenge", 38, 42},
                                     {"musicBonus", 19, 21},
                                     {"musicResults", 19, 21}}) {
        double seconds = baked(name).seconds();
        EXPECT_GE(seconds, least) << name;
        EXPECT_LE(seconds, most) << name;
    }
}

// A seam clicks when the step from the last sample to the first is a jump the music never makes elsewhere,
// and gaps when the loop falls silent around it.
TEST(BakedFiles, MusicLoopsWithNoClickAndNoGap) {
    for (auto name : TBL_MUSIC_NAMES) {
        auto sound = baked(name);
        for (const auto& track : sound.channels) {
            std::size_t n = track.size();
            // Indices wrap round, so sample 0 has the last sample as its left neighbour, just as
            // in a loop. Adding n before taking 1 away keeps the unsigned index from going below
            // zero.
            auto bend = [&](std::size_t i) {  // the second difference: the click in a step
                return std::abs(track[(i + 1) % n] - 2 * track[i] + track[(i + n - 1) % n]);
            };
            std::vector<float> bends(n);
            for (std::size_t i = 0; i < n; ++i) bends[i] = bend(i);
            std::vector<float> sorted = bends;
            // Puts the bend that 99.9 percent of the samples don't exceed in its place without a
            // full sort; for 100000 samples that is index 99900. It works on a copy because bends
            // must stay in sample order for the seam checks.
            std::nth_element(sorted.begin(), sorted.begin() + n * 999 / 1000, sorted.end());
            float usual = sorted[n * 999 / 1000];
            // Only the bends at 0 and n - 1 take in samples from both ends of the track, so these
            // two judge the seam.
            EXPECT_LE(bends[0], usual) << name;
            EXPECT_LE(bends[n - 1], usual) << name;

            auto rms = [&](std::size_t from, std::size_t count) {
                double sum = 0;
                for (std::size_t i = 0; i < count; ++i) sum += double(track[(from + i) % n]) * track[(from + i) % n];
                return std::sqrt(sum / double(count));
            };
            double whole = rms(0, n);
            // A tenth of a second on each side of the seam, which must keep at least a tenth of
            // the whole track's level, or 20 dB below it.
            std::size_t window = SAMPLE_RATE / 10;
            EXPECT_GT(rms(n - window, window), whole * 0.1) << name << ": quiet before the seam";
            EXPECT_GT(rms(0, window), whole * 0.1) << name << ": quiet after the seam";
        }
    }
}

TEST(BakedFiles, BonusMusicKeepsClearOfTheTopWhenPitchedUpByHalf) {
    auto power = spectrum(monoOf(baked("musicBonus")), 4096);
    double binHz = SAMPLE_RATE / 4096.0, total = 0, above = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        total += power[k];
        // At 1.5 times the speed a tone at f sounds at 1.5 * f, so whatever lies above a third of
        // the sample rate would pass half of it. At a rate of 48000, for example, that starts at
        // 16000 Hz.
        if (double(k) * binHz * 1.5 > SAMPLE_RATE / 2.0) above += power[k];
    }
    // A ratio of powers, hence 10 and not 20: -40 dB means less than a ten-thousandth of the
    // total.
    EXPECT_LT(10 * std::log10(above / total), -40.0);
}

// Whatever plays at the worst moment of whichever music, a single effect cannot push the mix over full scale.
TEST(BakedFiles, NoEffectOverAnyMusicCanClip) {
    double music = 0;
    for (auto name : TBL_MUSIC_NAMES) music = std::max(music, peak(baked(name)));
    // Adding the two peaks assumes that they meet on one sample with the same sign. No timing can
    // be worse, so no mixing is needed here.
    for (auto name : TBL_EFFECT_NAMES) EXPECT_LT(peak(baked(name)) + music, 1.0) << name;
}

// Ten obstacles destroyed within a second, each on its own channel, over every stretch of the run's music:
// one after another, and in quick swipes of two and three.
TEST(BakedFiles, TenDestructionsOverTheMusicDoNotClip) {
    auto music = baked("musicGameplay");
    // blasts[b] starts at moments[b], so this list and each row of moments must both hold ten
    // entries in matching order.
    std::vector<bake::Track> blasts;
    for (auto name : {"stone", "ice", "stoneBig", "spaceshipExplosion", "iceBig", "stone", "spaceshipExplosion", "ice",
                      "stoneBig", "iceBig"})
        blasts.push_back(baked(name).channels[0]);
    using Moments = std::array<int, 10>;  // ms
    for (const Moments& moments : {Moments{0, 100, 200, 300, 400, 500, 600, 700, 800, 900},
                                   Moments{0, 30, 60, 150, 180, 400, 430, 460, 700, 950}}) {
        double worst = 0;
        // Windows of 3 seconds start every 1.5 seconds, so they overlap by half, and a blast near
        // the end of one window falls in the middle of another stretch. The condition stops before
        // a window would run past the music.
        for (std::size_t start = 0; start + 3 * SAMPLE_RATE < music.frames(); start += SAMPLE_RATE * 3 / 2) {
            for (int side = 0; side < 2; ++side) {
                bake::Track mix(music.channels[side].begin() + start,
                                music.channels[side].begin() + start + 3 * SAMPLE_RATE);
                for (std::size_t b = 0; b < blasts.size(); ++b) {
                    // Multiplies before dividing, so that 30 ms does not become 0 in whole
                    // numbers.
                    std::size_t at = std::size_t(moments[b]) * SAMPLE_RATE / 1000;
                    // The effect is mono and goes onto each side at full level; whatever rings
                    // past the window is cut off.
                    for (std::size_t i = 0; i < blasts[b].size() && at + i < mix.size(); ++i)
                        mix[at + i] += blasts[b][i];
                }
                for (float sample : mix) worst = std::max(worst, double(std::abs(sample)));
            }
        }
        // The second moment tells the two patterns apart in a failure: 100 for the even row, 30
        // for the swipes.
        EXPECT_LT(worst, 1.0) << "blasts " << moments[1] << " ms apart";
    }
}

// The coin loop plays "coins" every 60 ms while a count runs, over the results' music and the menu's (the store).
TEST(BakedFiles, TheCoinLoopOverTheMusicDoesNotClip) {
    const auto coins = baked("coins").channels[0];
    for (auto name : {"musicResults", "musicMenu"}) {
        auto music = baked(name);
        double worst = 0;
        for (int side = 0; side < 2; ++side) {
            bake::Track mix = music.channels[side];
            // 6 / 100 of a second is the 60 ms step. When the sound lasts longer than that, its
            // copies pile up in the mix, which is the load being tested. The condition admits only
            // whole copies, so the inner loop needs no check of its own.
            for (std::size_t at = 0; at + coins.size() < mix.size(); at += SAMPLE_RATE * 6 / 100)
                for (std::size_t i = 0; i < coins.size(); ++i) mix[at + i] += coins[i];
            for (float sample : mix) worst = std::max(worst, double(std::abs(sample)));
        }
        EXPECT_LT(worst, 1.0) << name;
    }
}

}  // namespace
}  // namespace vorlan::test
