/*
 * Plays generated sine tones through an OpenAL loopback device, which renders its mix into memory
 * on request, and measures what comes out. Sound files are written to a temporary folder, loaded
 * whole as effects or opened as streams, and played on numbered channels. The Listening fixture
 * then alternates mixing one frame with updating the audio, as a running game would. Loudness,
 * frequency and the end of the last loud window turn the mix into numbers that a test can compare.
 * Time passes for a sound only as samples are asked for, so results do not hang on the speed of
 * the machine.
 */
#include "platform/audio/OpenAlAudio.h"

#include "support/Folders.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

namespace vorlan {
namespace {

namespace fs = std::filesystem;

constexpr int FILE_RATE = 22050;
constexpr int MIX_RATE = 44100;
// 44100 / 60 = 735 samples, one frame of a game at 60 frames a second.
constexpr int FRAME = MIX_RATE / 60;
// Both limits are root mean squares. A sine at half of full scale has about 0.35 before any gain
// of the mix, well above LOUD.
constexpr double LOUD = 0.05;
constexpr double QUIET = 0.001;

/// A sine tone at half of full scale, written as the game's sound files are.
fs::path writeTone(const fs::path& file, double hertz, double seconds) {
    // For writing, sf_open takes the format from this struct, so all three fields must be set
    // beforehand.
    SF_INFO info{.samplerate = FILE_RATE, .channels = 1, .format = SF_FORMAT_CAF | SF_FORMAT_PCM_16};
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    EXPECT_NE(sound, nullptr) << sf_strerror(nullptr);
    std::vector<short> samples(static_cast<std::size_t>(seconds * FILE_RATE));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // 16384 is half of the 16-bit range. Dividing by FILE_RATE turns the sample index into
        // seconds, so a tone of 441 Hz repeats every 50 samples.
        samples[i] = static_cast<short>(16384 * std::sin(2 * std::numbers::pi * hertz * double(i) / FILE_RATE));
    }
    sf_writef_short(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closing completes the file on disk, so it has to happen before the path is handed to a test
    // that loads it.
    sf_close(sound);
    return file;
}

/// The left channel of an interleaved stereo mix.
std::vector<float> left(const std::vector<float>& mix) {
    std::vector<float> samples;
    // Left and right samples alternate, so a step of two leaves one value per sample frame, and
    // indices into the result count time at MIX_RATE.
    for (std::size_t i = 0; i < mix.size(); i += 2) samples.push_back(mix[i]);
    return samples;
}

// The root mean square, summed in double. An empty span gives 0 instead of dividing by zero.
double loudness(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += double(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

/// From the first rising zero crossing to the last, found to a fraction of a sample.
double frequency(const std::vector<float>& samples) {
    // Negative means that no crossing has been found yet; a real one is never below 0.
    double first = -1, last = -1;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // A rising crossing needs a sample strictly below zero followed by one at or above it.
        // That also keeps the divisor on the next line from being zero.
        if (samples[i - 1] >= 0 || samples[i] < 0) continue;
        // Draws a straight line between the two samples: from -0.25 to 0.75 it crosses a quarter
        // of the way, at i - 1 + 0.25.
        const double at = double(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
        if (first < 0) first = at;
        last = at;
        ++crossings;
    }
    // A run of n crossings spans n - 1 periods: 101 crossings over 10000 samples give 100 * 44100
    // / 10000 = 441 Hz. Fewer than two bound no period, so the answer is 0.
    return crossings < 2 ? 0 : (crossings - 1) * MIX_RATE / (last - first);
}

/// A loopback device and a folder of sound files; `listen` runs the frames of a game that updates its sound.
class Listening {
public:
    std::unique_ptr<OpenAlAudio> audio = OpenAlAudio::openLoopback(MIX_RATE);
    test::TempDir folder;

    fs::path tone(std::string_view name, double hertz, double seconds) {
        return writeTone(folder / name, hertz, seconds);
    }

    std::vector<float> listen(double seconds) {
        std::vector<float> heard;
        // Counts down the samples still wanted, and the last frame may be short: 0.02 s is 882
        // samples, mixed as 735 and then 147.
        for (int frames = int(seconds * MIX_RATE); frames > 0; frames -= FRAME) {
            const auto mix = left(audio->mix(std::min(frames, FRAME)));
            heard.insert(heard.end(), mix.begin(), mix.end());
            // The update follows the mix, so a stream that has run dry stays silent for the first
            // frame of a call and is refilled only after it.
            audio->update();
        }
        return heard;
    }

    /// The mix of a game that has stopped stepping, and so stopped feeding its streams.
    std::vector<float> listenFrozen(double seconds) { return left(audio->mix(int(seconds * MIX_RATE))); }

    /// How long the sound lasted: the end of the last loud window of 20 ms.
    double heardFor(double seconds) {
        const auto heard = listen(seconds);
        constexpr std::size_t WINDOW = MIX_RATE / 50;
        double end = 0;
        for (std::size_t at = 0; at + WINDOW <= heard.size(); at += WINDOW) {
            // Later loud windows overwrite the end, so silence between two loud parts goes
            // unnoticed. The result is a multiple of 20 ms, and a remainder shorter than a window
            // is not looked at.
            if (loudness(std::span(heard).subspan(at, WINDOW)) > LOUD) end = double(at + WINDOW) / MIX_RATE;
        }
        return end;
    }
};

TEST(Audio, APitchIsHeardAsThatMultipleOfTheFrequency) {
    for (double pitch : {1.0, 1.5, 0.75}) {
        for (bool isStream : {false, true}) {
            Listening room;
            const auto file = room.tone("tone.caf", 441, 1);
            const int channel = isStream ? AudioDevice::MUSIC_CHANNEL : 7;
            // The pitch is set while the channel is still idle, so this also checks that it holds
            // for a sound started afterwards.
            room.audio->setPitch(channel, pitch);
            const auto sound = isStream ? room.audio->openStream(file) : room.audio->loadEffect(file);
            ASSERT_EQ(room.audio->play(sound, channel), channel);
            // The first 20 ms are thrown away, so that the onset does not enter the measurement.
            room.listen(0.02);
            EXPECT_NEAR(frequency(room.listen(0.5)), 441 * pitch, 441 * pitch * 0.005)
                << "pitch " << pitch << (isStream ? ", streamed" : ", effect");
        }
    }
}

TEST(Audio, PlaysEachSoundForItsLoops) {
    struct Case {
        bool isStream;
        double seconds;
        // Repeats after the first playing: 0.3 s with 2 loops is heard for 3 * 0.3 = 0.9 s. An
        // endless sound fills the whole 3 s of listening.
        int loops;
        double heard;
    };
    // The streamed cases last longer than the few chunks that are queued at a time.
    for (auto [isStream, seconds, loops, heard] : {Case{false, 0.3, 0, 0.3},
                                                   {false, 0.3, 2, 0.9},
                                                   {false, 0.3, AudioDevice::LOOP_FOREVER, 3},
                                                   {true, 1.5, 0, 1.5},
                                                   {true, 0.3, 2, 0.9},
                                                   {true, 0.7, AudioDevice::LOOP_FOREVER, 3}}) {
        Listening room;
        const auto file = room.tone("tone.caf", 300, seconds);
        const auto sound = isStream ? room.audio->openStream(file) : room.audio->loadEffect(file);
        // Channel 0 asks the device to choose a free one. The channel it returns is needed below
        // to ask whether the sound still plays.
        const int channel = room.audio->play(sound, isStream ? AudioDevice::MUSIC_CHANNEL : 0, loops);
        ASSERT_NE(channel, 0);
        // The tolerance leaves room for the 20 ms steps in which heardFor measures.
        EXPECT_NEAR(room.heardFor(3), heard, 0.03)
            << (isStream ? "stream" : "effect") << " of " << seconds << " s, loops " << loops;
        EXPECT_EQ(room.audio->isPlaying(channel), loops == AudioDevice::LOOP_FOREVER);
    }
}

TEST(Audio, StopSilencesOneChannelOrAll) {
    Listening room;
    const auto music = room.audio->openStream(room.tone("music.caf", 300, 2));
    // The two tones differ in frequency, so the mix itself tells which of them is left.
    const auto effect = room.audio->loadEffect(room.tone("effect.caf", 500, 2));
    room.audio->play(music, AudioDevice::MUSIC_CHANNEL, AudioDevice::LOOP_FOREVER);
    const int channel = room.audio->play(effect);
    room.listen(0.05);

    room.audio->stop(channel);
    // Skips the samples right after the stop, so only the settled mix is measured.
    room.listen(0.01);
    const auto heard = room.listen(0.3);
    EXPECT_FALSE(room.audio->isPlaying(channel));
    EXPECT_NEAR(frequency(heard), 300, 3) << "the music plays on alone";

    // Channel 0 stands for all channels here, the music's included.
    room.audio->stop(0);
    room.listen(0.01);
    EXPECT_LT(loudness(room.listen(0.3)), QUIET);
    EXPECT_FALSE(room.audio->isPlaying(AudioDevice::MUSIC_CHANNEL));
}

TEST(Audio, MusicStarvedByALongFrameGoesOnWithTheNext) {
    Listening room;
    room.audio->play(room.audio->openStream(room.tone("music.caf", 300, 0.5)), AudioDevice::MUSIC_CHANNEL,
                     AudioDevice::LOOP_FOREVER);
    room.listen(0.1);
    // Three seconds pass without an update, so nothing refills the queue. Only the last second is
    // checked, because what was already queued still sounds at first.
    const auto frozen = room.listenFrozen(3);
    EXPECT_LT(loudness(std::span(frozen).last(MIX_RATE)), QUIET) << "its queue ran dry";
    // A stream whose queue is empty has not ended: it keeps its channel until it is stopped or its
    // loops are used up.
    EXPECT_TRUE(room.audio->isPlaying(AudioDevice::MUSIC_CHANNEL));
    // The first frame is mixed before the update that refills the queue, so this stretch with the
    // gap in it is left out of the measurement.
    room.listen(0.05);
    EXPECT_NEAR(frequency(room.listen(1)), 300, 3);
}

TEST(Audio, ASoundMayOutliveItsDevice) {
    test::TempDir folder;
    // Declared outside the block, so both sounds are still held when the device that made them is
    // destroyed while playing them.
    SoundRef effect, music;
    {
        auto audio = OpenAlAudio::openLoopback(MIX_RATE);
        effect = audio->loadEffect(writeTone(folder / "effect.caf", 500, 0.2));
        music = audio->openStream(writeTone(folder / "music.caf", 300, 0.2));
        audio->play(effect, 0, AudioDevice::LOOP_FOREVER);
        audio->play(music, AudioDevice::MUSIC_CHANNEL);
    }
    const auto other = OpenAlAudio::openLoopback(MIX_RATE);
    EXPECT_EQ(other->play(effect), 0) << "a buffer of a device that is gone";
    EXPECT_EQ(other->play(music), 2) << "a stream is only its file";
    // Gives up the effect after its own device has gone and while another is open, so releasing it
    // must not depend on the device that made it.
    effect.reset();
}

TEST(Audio, EffectsTakeFreeChannelsButNeverTheMusics) {
    Listening room;
    const auto effect = room.audio->loadEffect(room.tone("effect.caf", 500, 1));
    // No samples are mixed between the calls, so no effect can end, and each must take the lowest
    // free channel. Counting starts at 2 because channel 1 is the music's.
    for (int expected = 2; expected <= AudioDevice::CHANNELS; ++expected) {
        EXPECT_EQ(room.audio->play(effect), expected);
    }
    EXPECT_EQ(room.audio->play(effect), 0) << "every channel but the music's is taken";
    // The freed channel must be available at once, with no update in between.
    room.audio->stop(9);
    EXPECT_EQ(room.audio->play(effect), 9);
}

TEST(Audio, VolumeScalesTheMixAndSuspendHoldsIt) {
    Listening room;
    room.audio->play(room.audio->loadEffect(room.tone("effect.caf", 500, 3)));
    room.listen(0.02);
    const double full = loudness(room.listen(0.2));

    room.audio->setVolume(0.5);
    room.listen(0.02);
    // Half the volume halves the amplitude and so the root mean square, within 2% of the full
    // level.
    EXPECT_NEAR(loudness(room.listen(0.2)), full / 2, full * 0.02);
    // Volumes are held to the range 0 to 1, and the getter reports the held value, not the
    // requested one.
    room.audio->setVolume(2);
    EXPECT_EQ(room.audio->volume(), 1);
    room.audio->setVolume(-1);
    EXPECT_EQ(room.audio->volume(), 0);
    // Back to full volume, so that the silence measured next can come only from the pause.
    room.audio->setVolume(1);

    room.audio->pause(true);
    room.listen(0.01);
    EXPECT_LT(loudness(room.listen(1)), QUIET);
    EXPECT_TRUE(room.audio->isPlaying(2)) << "a held sound keeps its channel";
    room.audio->pause(false);
    room.listen(0.02);
    EXPECT_GT(loudness(room.listen(0.2)), LOUD);
}

TEST(Audio, AFileThatDoesNotDecodeGivesNoSound) {
    Listening room;
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(room.folder / "broken.caf") << "not a sound";
    for (const auto& file : {room.folder / "missing.caf", room.folder / "broken.caf"}) {
        EXPECT_EQ(room.audio->loadEffect(file), nullptr) << file;
        EXPECT_EQ(room.audio->openStream(file), nullptr) << file;
    }
    EXPECT_EQ(room.audio->play(nullptr), 0);
}

TEST(Audio, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    test::TempDir folder;
    const auto file = writeTone(folder / "tone.caf", 300, 0.1);
    std::ostringstream log;
    // No device has this name, so open takes its silent path, yet still returns an object that can
    // be used.
    const auto audio = OpenAlAudio::open(log, "no such loudspeaker");
    EXPECT_EQ(std::ranges::count(log.str(), '\n'), 1) << log.str();
    EXPECT_NE(log.str().find("silent"), std::string::npos) << log.str();

    const auto music = audio->openStream(file);
    ASSERT_NE(music, nullptr);
    // Channels are handed out as with a real device: 1 for the music, then 2 for the first effect.
    EXPECT_EQ(audio->play(music, AudioDevice::MUSIC_CHANNEL, AudioDevice::LOOP_FOREVER), 1);
    EXPECT_TRUE(audio->isPlaying(AudioDevice::MUSIC_CHANNEL)) << "music holds its channel as it would aloud";
    EXPECT_EQ(audio->play(audio->loadEffect(file)), 2);
    audio->stop(0);
    EXPECT_FALSE(audio->isPlaying(AudioDevice::MUSIC_CHANNEL));
    // Silence does not hide a missing file: loading it still gives null.
    EXPECT_EQ(audio->loadEffect(folder / "missing.caf"), nullptr);
}

}  // namespace
}  // namespace vorlan
