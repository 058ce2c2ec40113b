// The effects measured against their moments and against each other.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kit/Loudness.h"
#include "sound/Listening.h"
#include "sound/Names.h"

namespace vorlan::test {
namespace {

using bake::SAMPLE_RATE;

double seconds(std::string_view name) {
    return baked(name).seconds();
}

double brightness(std::string_view name) {
    return centroid(spectrum(baked(name).channels[0], 2048));
}

// A plain sum of squares, not divided by the length: of two equally loud sounds the longer one has
// more energy.
double energy(std::string_view name) {
    auto sound = baked(name);
    double sum = 0;
    for (float sample : sound.channels[0]) sum += double(sample) * sample;
    return sum;
}

// The long window makes the bins narrow enough to tell neighbouring notes apart. Peaks below 200
// Hz are passed over, so a low thump under a tuned sound does not count as its pitch.
double pitch(std::string_view name) {
    return strongest(spectrum(baked(name).channels[0], 16384), 200.0);
}

TEST(Effects, StandAboveTheMusicWhileTheySound) {
    // Starting from minus infinity lets the first piece of music set the level, whatever it
    // measures. The loudest piece is then the one that every effect must beat by 3.
    double music = -HUGE_VAL;
    for (auto name : TBL_MUSIC_NAMES) music = std::max(music, bake::measure(baked(name)).integrated);
    for (auto name : TBL_EFFECT_NAMES) EXPECT_GE(bake::measure(baked(name)).loudestFlash, music + 3.0) << name;
}

TEST(Effects, ThoseThatAnswerATouchSoundWithinFiveMilliseconds) {
    for (auto name : {"button", "ice", "iceBig", "stone", "stoneBig", "spaceshipHit", "reflect", "vorlan", "negation",
                      "ok", "yes", "jump", "coins"}) {
        // The track is copied because the sound that baked() returns is gone at the end of this
        // line; a reference into it would dangle.
        const auto track = baked(name).channels[0];
        float loudest = 0;
        for (float sample : track) loudest = std::max(loudest, std::abs(sample));
        // Counts the samples before the first one that reaches a tenth of the track's own peak.
        // Dividing by the sample rate turns that count into seconds.
        std::size_t onset = 0;
        while (onset < track.size() && std::abs(track[onset]) < loudest * 0.1f) ++onset;  // -20 dB
        EXPECT_LE(double(onset) / SAMPLE_RATE, 0.005) << name;
    }
}

TEST(Effects, WhatRepeatsFastIsShort) {
    // "coins" comes every 60 ms; the others as fast as a finger taps or swipes.
    struct Case {
        std::string_view name;
        double most;
    };
    // At 0.1 s a coin may still run up to 40 ms into the next one, but never into the one after.
    for (auto [name, most] :
         {Case{"coins", 0.1}, {"button", 0.1}, {"ice", 0.15}, {"stone", 0.2}, {"spaceshipHit", 0.15}})
        EXPECT_LE(seconds(name), most) << name;
}

TEST(Effects, FamiliesGrowTheWayTheirMomentsDo) {
    // The factor asks for a clear gap: a stone centred on 2000 Hz needs ice above 3000 Hz.
    EXPECT_LT(brightness("stone") * 1.5, brightness("ice")) << "stone crunches low, ice rings high";
    for (auto [small, big] : {std::pair{"stone", "stoneBig"}, {"ice", "iceBig"}}) {
        EXPECT_GT(seconds(big), 2 * seconds(small)) << big;
        EXPECT_LT(brightness(big), brightness(small)) << big;
    }
    // The two pairs share starCollision2, which puts all three in one rising order of length and
    // energy.
    for (auto [lighter, heavier] :
         {std::pair{"starCollision1", "starCollision2"}, {"starCollision2", "starCollision3"}}) {
        EXPECT_GT(seconds(heavier), seconds(lighter)) << heavier;
        EXPECT_GT(energy(heavier), energy(lighter)) << heavier;
    }
}

TEST(Effects, TheRecordSoundsRiseInTurn) {
    const char* order[] = {"record", "recordScoreBonus", "recordTimeBonus", "recordComboBonus", "recordScore"};
    // A factor of 1.1 lies between one semitone (1.06) and two (1.12), so a step of a single
    // semitone fails. Over the four steps the last sound ends up more than 1.46 times as high as
    // the first.
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_GT(pitch(order[i]), pitch(order[i - 1]) * 1.1) << order[i];
}

TEST(Effects, TunedOnesKeepToTheMusicsKey) {
    // D minor, with the raised seventh (C#) that its cadences lean on.
    constexpr int inKey[] = {2, 4, 5, 7, 9, 10, 0, 1};
    for (auto name : {"button", "coins", "ok", "yes", "countdown", "combo", "achievement", "unlocked", "powerup",
                      "record", "recordScoreBonus", "recordTimeBonus", "recordComboBonus", "recordScore",
                      "challengeWin", "gameover", "frozen", "ice"}) {
        // Converts Hz to MIDI note numbers, where 440 Hz is 69. A pitch of 587.3 Hz gives 74, and
        // 74 % 12 is 2, a D. As pitch() looks only above 200 Hz, the number stays positive and the
        // remainder is a valid step.
        double semitones = 12 * std::log2(pitch(name) / 440.0) + 69;
        double nearest = std::round(semitones);
        int step = int(nearest) % 12;
        // The tolerance is 30 hundredths of a semitone to either side of the nearest note.
        EXPECT_NEAR(semitones, nearest, 0.3) << name << " is out of tune";
        EXPECT_NE(std::find(std::begin(inKey), std::end(inKey), step), std::end(inKey)) << name << " is off the key";
    }
}

TEST(Effects, NoTwoSoundAlike) {
    // Each effect's spectrum, weighed over the whole effect, differs from every other's.
    std::vector<std::vector<double>> spectra;
    for (auto name : TBL_EFFECT_NAMES) {
        auto power = spectrum(baked(name).channels[0], 1024);
        double sum = 0;
        for (double& p : power) sum += p;
        // Dividing by the sum takes loudness and length out of the comparison. The square root
        // makes each spectrum a vector of length one, so that the product of two is 1 for equal
        // shapes and 0 for shapes that share no bin.
        for (double& p : power) p = std::sqrt(p / sum);
        spectra.push_back(power);
    }
    for (std::size_t a = 0; a < spectra.size(); ++a)
        for (std::size_t b = a + 1; b < spectra.size(); ++b) {
            // Powers of 3 and 1 in two bins against 1 and 3 give 2 * sqrt(0.75 * 0.25), about
            // 0.87, which passes. The inner loop starts after a, so each pair is weighed once and
            // no effect meets itself.
            double likeness = 0;
            for (std::size_t k = 0; k < spectra[a].size(); ++k) likeness += spectra[a][k] * spectra[b][k];
            EXPECT_LT(likeness, 0.98) << TBL_EFFECT_NAMES[a] << " sounds like " << TBL_EFFECT_NAMES[b];
        }
}

}  // namespace
}  // namespace vorlan::test
