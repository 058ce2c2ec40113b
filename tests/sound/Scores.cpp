// Reading the scores in resources/music and playing them into loops.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "music/Performer.h"
#include "music/Score.h"

namespace vorlan::bake {
namespace {

constexpr const char* BAND = R"(tempo 120
meter 4
voice bass bass
voice drums kit
)";

TEST(Scores, PlaceNotesByBeatAcrossBarsRepeatsAndSections) {
    // The bass fills three bars: one with 2 + 1 + 1/2 + 1/2 beats and a B flat held over two. The
    // drums match it by playing one bar three times.
    Score score = parseScore(std::string(BAND) + R"(
section a
bass  @-3 | D2:2 F2+A2:1 .:1/2 C#3! | Bb1:8 |
drums x3 | kick:1 hat:1/2 hat kick:2 |
section b
bass | A1:4 |
drums | snare:4 |
form a b a
)",
                             "test.score");
    // Section a has three bars and b has one, so the form a b a comes to 3 + 1 + 3.
    ASSERT_EQ(score.bars(), 7);
    EXPECT_DOUBLE_EQ(score.seconds(), 7 * 4 * 0.5);
    const auto& bass = score.section("a").parts.at("bass");
    // D2, the chord, C#3 and Bb1: a chord is one note with several keys, and the rest leaves no
    // entry.
    ASSERT_EQ(bass.size(), 4u);
    EXPECT_EQ(bass[1].keys, (std::vector<int>{41, 45}));
    // The beats before it are 2 + 1 + 1/2. C#3 states no length and takes over the 1/2 of the rest
    // before it.
    EXPECT_DOUBLE_EQ(bass[2].beat, 3.5);
    EXPECT_EQ(bass[2].keys, std::vector<int>{49});
    EXPECT_DOUBLE_EQ(bass[2].gain, 1.0);  // accented, on a line 3 dB down
    // Beats count from the start of the section, not of the bar, so the second bar opens at 4.
    EXPECT_DOUBLE_EQ(bass[3].beat, 4.0);
    EXPECT_DOUBLE_EQ(bass[3].beats, 8.0);
    const auto& drums = score.section("a").parts.at("drums");
    // Four hits a bar, three times over. Index 6 is the third hit of the second bar: 4 + 1 + 1/2
    // gives beat 5.5.
    ASSERT_EQ(drums.size(), 12u);
    EXPECT_EQ(drums[6].drum, "hat");
    EXPECT_DOUBLE_EQ(drums[6].beat, 5.5);
}

TEST(Scores, FaultsNameTheLineAndTheCure) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (auto [text, says] : {
             Case{"section a\nbass | D2:3 |\nform a\n", "test.score:6: bar 1 of bass holds 3 beats, not 4"},
             {"section a\nlead | D4:4 |\nform a\n", "test.score:6: 'lead' is not a voice"},
             {"section a\nbass | H2:4 |\nform a\n", "test.score:6: 'H2' is not a note"},
             {"section a\ndrums | bell:4 |\nform a\n", "test.score:6: 'bell' is not a drum"},
             {"section a\nbass | D2:4 |\nform a c\n", "test.score:7: form names 'c', which is no section above"},
             {"section a\nbass | D2:4 | D2:4 |\ndrums | kick:4 |\nform a\n", "drums plays 1 bars where the longest"},
             {"section a\nbass | D2:4\nform a\n", "test.score:6: the last bar of bass is not closed"},
             {"tempo fast\n", "test.score:5: beats per minute 'fast' is not a number"},
             {"section a\nbass x0 | D2:4 |\nform a\n", "test.score:6: 'x0' plays the line no times"},
             {"voice bass pad\n", "test.score:5: voice bass is declared twice"},
             {"section a\nbass | D2:4 |\n", "test.score: no form"},
         }) {
        try {
            parseScore(std::string(BAND) + text, "test.score");
            // Records the failure without leaving the test, which lets the remaining cases still
            // run.
            ADD_FAILURE() << "no fault for: " << text;
        } catch (const std::runtime_error& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr(says));
        }
    }
}

TEST(Scores, WhatRingsPastTheEndOpensTheLoop) {
    // One bass note on the last beat: its release and the room's tail belong to the start of the loop.
    Score score = parseScore(std::string(BAND) + "section a\nbass | .:4 | .:3 D2:1 |\nform a\n", "test.score");
    Sound loop = perform(score, "test.score");
    ASSERT_EQ(loop.frames(), toFrames(4.0));
    // The root mean square of the first channel between two times in seconds, with the end left
    // out.
    auto rms = [&](double from, double to) {
        double sum = 0;
        for (std::size_t i = toFrames(from); i < toFrames(to); ++i)
            sum += double(loop.channels[0][i]) * loop.channels[0][i];
        return std::sqrt(sum / double(toFrames(to) - toFrames(from)));
    };
    // The opening must hold more than a hundredth of the note's level, which silence would not.
    // The next check compares the note with the quiet middle of the loop, where it must stand ten
    // times higher.
    EXPECT_GT(rms(0.0, 0.05), 0.01 * rms(3.5, 3.55)) << "the tail was cut off at the end";
    EXPECT_GT(rms(3.5, 3.55), 10 * rms(1.0, 3.0)) << "the note plays where it is written";
}

}  // namespace
}  // namespace vorlan::bake
