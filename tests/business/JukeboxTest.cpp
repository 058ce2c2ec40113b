/*
 * Drives the jukebox against an audio device that writes down each play and stop and a clock that
 * moves by hand, so whole sequences can be compared as lists. Booth joins these with a folder of
 * empty sound files and collects the names that the jukebox reports through its callbacks. Most
 * tests run a table of steps on a fresh booth, where a step sends an event, turns a switch, moves
 * time or makes the device misbehave. The coin loop is also run on the engine's timers. The last
 * test plays the real sounds through an OpenAL loopback and is skipped when they are not baked.
 */
#include "vorlan/business/Jukebox.h"

#include "platform/audio/OpenAlAudio.h"

#include "support/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vorlan {
namespace {

using namespace std::chrono_literals;
using Name = JukeboxEvent::Name;

// Carries the file's stem in place of audio data, so that play can log which sound it was given.
struct NamedSound : Sound {
    explicit NamedSound(std::string name) : name(std::move(name)) {}
    std::string name;
};

/// Writes down what is asked of it. Effects take the lowest free channel and end at once; music plays until stopped,
/// or until a test silences it as the platform might.
class ScriptAudio final : public AudioDevice {
public:
    std::vector<std::string> log;
    int loads = 0;
    int opens = 0;
    int refusals = 0;  ///< how many more times the music channel refuses to start

    // The file is not opened or looked for here. A missing sound therefore has to be left out by
    // the caller, before it reaches the device.
    SoundRef loadEffect(const std::filesystem::path& file) override {
        ++loads;
        return std::make_shared<NamedSound>(file.stem());
    }
    SoundRef openStream(const std::filesystem::path& file) override {
        ++opens;
        return std::make_shared<NamedSound>(file.stem());
    }
    int play(const SoundRef& sound, int channel, int loops) override {
        // The cast is unchecked, so the device may be handed only sounds that it made itself.
        const auto& name = static_cast<const NamedSound&>(*sound).name;
        // Refusals touch the music channel alone. Returning 0 tells the caller that nothing
        // started, and nothing is added to the looping channels.
        if (channel == MUSIC_CHANNEL && refusals > 0) {
            --refusals;
            log.push_back("refuse " + name);
            return 0;
        }
        // Channel 0 asks for any free channel. Channel 1 is the music's, so 2 is the lowest that
        // an effect can get.
        if (channel == 0) channel = 2;
        if (loops == LOOP_FOREVER) looping.insert(channel);
        log.push_back(name + (channel == MUSIC_CHANNEL ? " as music" : "") + (loops == LOOP_FOREVER ? " looped" : ""));
        return channel;
    }
    void stop(int channel) override {
        // Logged even if the channel is silent, so a needless stop shows up in the expected lists.
        log.push_back("stop " + std::to_string(channel));
        if (channel == 0) looping.clear();
        looping.erase(channel);
    }
    // Only looped sounds count as playing; an effect played once is over as soon as play returns.
    bool isPlaying(int channel) const override { return looping.contains(channel); }
    void setPitch(int, double) override {}
    double volume() const override { return 1; }
    void setVolume(double) override {}
    void pause(bool) override {}
    void update() override {}

    // Open to the tests, which clear it to silence the music or insert a channel to imitate a
    // running effect.
    std::set<int> looping;
};

/// Wall-clock time that a test moves on by hand.
class ManualClock {
public:
    // The returned function keeps a pointer to this clock, so the clock must outlive whoever holds
    // it. A timer's first tick comes one full period after it was asked for, not at once.
    RepeatingTimer timer() {
        return [this](std::chrono::milliseconds period, std::function<bool()> tick) {
            timers_.push_back({now_ + period, period, std::move(tick)});
        };
    }

    void advance(std::chrono::milliseconds time) {
        const auto end = now_ + time;
        // Time goes millisecond by millisecond and includes the end, so a tick due exactly then
        // still runs. The next advance visits that millisecond again, but a timer that ticked
        // there has already moved on by its period.
        for (; now_ <= end; ++now_) {
            for (std::size_t i = 0; i < timers_.size(); ++i) {
                if (timers_[i].due != now_) continue;
                timers_[i].due += timers_[i].period;
                // A tick that returns false ends its timer. The entry stays in the list with a due
                // time that the clock never reaches.
                if (!timers_[i].tick()) timers_[i].due = std::chrono::milliseconds::max();
            }
        }
        now_ = end;
    }

private:
    struct Timer {
        std::chrono::milliseconds due, period;
        std::function<bool()> tick;
    };
    std::chrono::milliseconds now_{0};
    std::vector<Timer> timers_;
};

/// A Jukebox on a folder holding every sound file, with what it reports written down as the headless game lists it.
struct Booth {
    // The order of the members matters: makeFiles needs the folder, and the jukebox uses the
    // audio, the resources, the clock and the list. Declared last, it is built last and destroyed
    // first.
    test::TempDir folder;
    Resources resources{makeFiles()};
    ScriptAudio audio;
    ManualClock clock;
    std::vector<std::string> heard;
    Jukebox jukebox{audio,
                    resources,
                    clock.timer(),
                    {.sound = [this](SoundId id) { heard.push_back(std::string(soundName(id))); },
                     .music =
                         [this](std::optional<std::string_view> stream) {
                             // Silence is written as "null", so a list shows where a music ended
                             // as well as where one began.
                             heard.push_back(stream ? std::string(*stream) : "null");
                         }}};

    std::vector<std::filesystem::path> makeFiles() {
        std::filesystem::create_directories(folder / "audio");
        // Empty files are enough, because ScriptAudio takes nothing but their names.
        for (auto name : TBL_SOUND_NAMES) std::ofstream(folder / "audio" / (std::string(name) + ".caf"));
        for (auto name : TBL_MUSIC_STREAMS) {
            // An empty name marks a music id that has no stream, so there is no file to write.
            if (!name.empty()) std::ofstream(folder / "audio" / (std::string(name) + ".caf"));
        }
        return {folder.path()};
    }

    void send(Name name, std::variant<std::monostate, SoundId, int> id = {}) { jukebox.dispatchEvent({name, id}); }
    void music(int id) { send(Name::PLAY_MUSIC, id); }
    int count(std::string_view line) const { return int(std::ranges::count(audio.log, line)); }
};

using Step = std::function<void(Booth&)>;
const Step MUSIC_ON = [](Booth& booth) { booth.jukebox.activateMusics(true); };
const Step MUSIC_OFF = [](Booth& booth) { booth.jukebox.activateMusics(false); };
const Step STOP_MUSIC = [](Booth& booth) { booth.send(Name::STOP_MUSIC); };
const Step STOP_SOUND = [](Booth& booth) { booth.send(Name::STOP_SOUND); };
const Step SOUND_ON = [](Booth& booth) { booth.jukebox.activateSounds(true); };
const Step SOUND_OFF = [](Booth& booth) { booth.jukebox.activateSounds(false); };
// Ends the sound behind the jukebox's back: no stop is logged and the jukebox is not told.
const Step SILENCED = [](Booth& booth) { booth.audio.looping.clear(); };
Step music(int id) {
    return [id](Booth& booth) { booth.music(id); };
}
Step wait(std::chrono::milliseconds time) {
    return [time](Booth& booth) { booth.clock.advance(time); };
}
Step refuse(int times) {
    return [times](Booth& booth) { booth.audio.refusals = times; };
}

TEST(Jukebox, MusicFollowsItsEvents) {
    struct Case {
        std::string story;
        std::vector<Step> steps;
        std::vector<std::string> played;
        // What the jukebox reports, not what it tries. After two refusals and a success, played
        // has three lines but heard has one. Switching off while nothing plays logs a stop but
        // reports no "null".
        std::vector<std::string> heard;
        // The last music asked for while music was on, whether or not it sounds: 3 has no stream
        // and still counts, and so does a start that was given up. Stopping the music sets it to
        // 0.
        int current;
    };
    // Musics are told apart by id, not by file. Ids 4 and 11 both play musicResults, yet going
    // from 4 to 11 stops the first and starts the file again, while 2 after 2 leaves a single
    // line. A refused start gets three tries in all: nine refusals leave three lines, then quiet.
    const std::vector<Case> cases{
        {"the same music twice goes on undisturbed",
         {music(2), music(2)},
         {"musicGameplay as music looped"},
         {"musicGameplay"},
         2},
        {"the continue offer plays the results' file afresh",
         {music(4), music(11)},
         {"musicResults as music looped", "stop 1", "musicResults as music looped"},
         {"musicResults", "null", "musicResults"},
         11},
        {"switched off and on, the same music plays again at its next event",
         {music(1), MUSIC_OFF, MUSIC_ON, music(1)},
         {"musicMenu as music looped", "stop 1", "musicMenu as music looped"},
         {"musicMenu", "null", "musicMenu"},
         1},
        {"a music asked for while off is not remembered", {MUSIC_OFF, music(1), MUSIC_ON}, {"stop 1"}, {}, 0},
        {"a place without a stream silences the music but counts",
         {music(1), music(3)},
         {"musicMenu as music looped", "stop 1"},
         {"musicMenu", "null"},
         3},
        {"stopping twice stops once",
         {music(5), STOP_MUSIC, STOP_MUSIC},
         {"musicChallenge as music looped", "stop 1"},
         {"musicChallenge", "null"},
         0},
        {"a stopped music plays again",
         {music(6), STOP_MUSIC, music(6)},
         {"musicBonus as music looped", "stop 1", "musicBonus as music looped"},
         {"musicBonus", "null", "musicBonus"},
         6},
        {"a refused start is tried again a little later",
         {refuse(2), music(1), wait(250ms)},
         {"refuse musicMenu", "refuse musicMenu", "musicMenu as music looped"},
         {"musicMenu"},
         1},
        {"a start refused every time is given up, and still counts",
         {refuse(9), music(1), wait(1s)},
         {"refuse musicMenu", "refuse musicMenu", "refuse musicMenu"},
         {},
         1},
        {"another music ends the retries of the last",
         {refuse(1), music(1), music(2), wait(1s)},
         {"refuse musicMenu", "musicGameplay as music looped"},
         {"musicGameplay"},
         2},
        {"stopping every sound stops the music too, and the next music opens its streams afresh",
         {SOUND_ON, music(1), STOP_SOUND, music(2)},
         {"musicMenu as music looped", "stop 0", "stop 1", "musicGameplay as music looped"},
         {"musicMenu", "null", "musicGameplay"},
         2},
    };
    for (const auto& [story, steps, played, heard, current] : cases) {
        Booth booth;
        // Switching music on logs nothing, so the lists hold just what the steps cause.
        booth.jukebox.activateMusics(true);
        for (const auto& step : steps) step(booth);
        EXPECT_EQ(booth.audio.log, played) << story;
        EXPECT_EQ(booth.heard, heard) << story;
        EXPECT_EQ(booth.jukebox.currentMusic(), current) << story;
    }
}

TEST(Jukebox, AMusicThePlatformStoppedIsOpenedAfreshWhenStopped) {
    // Two ways to end a music: the stop event, and another music taking its place.
    for (const Step& stopping : {STOP_MUSIC, music(2)}) {
        Booth booth;
        booth.jukebox.activateMusics(true);
        booth.music(1);
        // Six opens match the six ids with a stream: 1, 2, 4, 5, 6 and 11. The results and the
        // continue offer each open one, though they share a file.
        EXPECT_EQ(booth.audio.opens, 6);
        SILENCED(booth);
        stopping(booth);
        // The stop finds the channel already silent, so all six streams are opened again, 6 + 6 in
        // total. Music 1 must then be able to play a second time.
        EXPECT_EQ(booth.audio.opens, 12);
        booth.music(1);
        EXPECT_EQ(booth.count("musicMenu as music looped"), 2);
    }
    Booth booth;
    booth.jukebox.activateMusics(true);
    booth.music(1);
    STOP_MUSIC(booth);
    EXPECT_EQ(booth.audio.opens, 6) << "a music that still played needs no new streams";
}

TEST(Jukebox, EffectsPlayOnlyWhileSwitchedOnAndReadNoFileWhenTheyDo) {
    Booth booth;
    // Removed before the effects are switched on, so the shield is the one sound that cannot be
    // loaded.
    std::filesystem::remove(booth.folder / "audio" / "shield.caf");
    booth.send(Name::PLAY_SOUND, SoundId::ICE);
    EXPECT_EQ(booth.audio.log, std::vector<std::string>{}) << "effects start switched off";

    booth.jukebox.activateSounds(true);
    // The files are read at the switch. The three plays below leave the count at 46, and the
    // shield, which has no file, is neither played nor reported.
    EXPECT_EQ(booth.audio.loads, 46);
    booth.send(Name::PLAY_SOUND, SoundId::ICE);
    booth.send(Name::PLAY_SOUND, SoundId::SHIELD);
    booth.send(Name::PLAY_SOUND, SoundId::STAR_COLLISION_2);
    EXPECT_EQ(booth.audio.loads, 46);
    EXPECT_EQ(booth.audio.log, (std::vector<std::string>{"ice", "starCollision2"}));
    EXPECT_EQ(booth.heard, (std::vector<std::string>{"ice", "starCollision2"}));

    booth.jukebox.activateMusics(true);
    booth.music(1);
    // Effects end at once on this device, so a busy channel is planted by hand to give the switch
    // something to stop.
    booth.audio.looping.insert(7);
    booth.audio.log.clear();
    booth.jukebox.activateSounds(false);
    booth.send(Name::PLAY_SOUND, SoundId::ICE);
    EXPECT_EQ(booth.audio.log, std::vector<std::string>{"stop 7"}) << "the effect stops, the music plays on";
}

TEST(Jukebox, TheCoinLoopIsOneLoopEverySixtyMilliseconds) {
    const Step COINS = [](Booth& booth) { booth.send(Name::PLAY_SOUND_COINS); };
    const Step NO_COINS = [](Booth& booth) { booth.send(Name::STOP_SOUND_COINS); };
    struct Case {
        std::string story;
        std::vector<Step> steps;
        int coins;
    };
    // The third story adds up as follows: a coin at 0, a stop at 30, a new start with a coin at
    // 40, then coins at 100, 160 and 220 before the stop at 240, which makes 5. The first loop's
    // tick at 60 must not add a coin. With effects switched off at 100 just the coins at 0 and 60
    // are heard, and switching them on again does not revive the loop.
    const std::vector<Case> cases{
        {"at once and at 60, 120 and 180 ms", {COINS, wait(200ms), NO_COINS, wait(1s)}, 4},
        {"a second start changes nothing", {COINS, wait(30ms), COINS, wait(200ms), NO_COINS, wait(1s)}, 4},
        {"stopped and started within a period: one loop from the new start",
         {COINS, wait(30ms), NO_COINS, wait(10ms), COINS, wait(200ms), NO_COINS, wait(1s)},
         5},
        {"switching effects off ends it for good", {COINS, wait(100ms), SOUND_OFF, wait(200ms), SOUND_ON, wait(1s)}, 2},
        {"with effects off it does not start", {SOUND_OFF, COINS, SOUND_ON, wait(1s)}, 0},
    };
    for (const auto& [story, steps, coins] : cases) {
        Booth booth;
        booth.jukebox.activateSounds(true);
        for (const auto& step : steps) step(booth);
        EXPECT_EQ(booth.count("coins"), coins) << story;
    }
}

TEST(Jukebox, TheCoinLoopEndsItsTimerOnTheEnginesClock) {
    Booth booth;
    Timers timers;
    Lifetime game;
    // A second jukebox on the booth's device, this time with timers from the engine. The booth's
    // own jukebox gets no events here, so the log belongs to this one.
    Jukebox jukebox(booth.audio, booth.resources, repeatingTimer(timers, game));
    jukebox.activateSounds(true);
    double now = 0;
    const auto runFor = [&](double ms) {
        for (const double end = now + ms; now < end;) timers.step(now += 1000.0 / 60);
    };
    jukebox.dispatchEvent({Name::PLAY_SOUND_COINS});
    runFor(200);
    jukebox.dispatchEvent({Name::STOP_SOUND_COINS});
    // The loop's timer ends when a tick returns false, so time has to run past the stop before the
    // timer count can reach zero.
    runFor(1000);
    EXPECT_EQ(booth.count("coins"), 4);
    EXPECT_EQ(timers.size(), 0u) << "a stopped loop leaves no timer behind";
}

TEST(Jukebox, EverySoundItNamesIsBakedAndPlays) {
    const Resources resources({test::shareDir()});
    if (!resources.find("audio/coins.caf")) GTEST_SKIP() << "the sounds are not baked in this build";
    const auto audio = OpenAlAudio::openLoopback(44100);
    std::vector<std::string> heard;
    // This timer function drops what it is given, so nothing is ever retried and each music must
    // start at the first attempt.
    Jukebox jukebox(*audio, resources, [](auto, auto) {},
                    {.sound = [&](SoundId id) { heard.push_back(std::string(soundName(id))); },
                     .music = [&](auto stream) { heard.push_back(std::string(stream.value_or("null"))); }});
    jukebox.activateSounds(true);
    jukebox.activateMusics(true);
    std::vector<std::string> named;
    for (std::size_t i = 0; i < TBL_SOUND_NAMES.size(); ++i) {
        jukebox.dispatchEvent({Name::PLAY_SOUND, SoundId(i)});
        // Ends each effect before the next starts, so they do not pile up on the channels. No
        // music plays yet, so these stops add no "null" to the list.
        jukebox.dispatchEvent({Name::STOP_SOUND});
        named.emplace_back(TBL_SOUND_NAMES[i]);
    }
    for (int music : {MUSIC_MENU, MUSIC_GAMEPLAY, MUSIC_RESULTS, MUSIC_CHALLENGE, MUSIC_BONUS, MUSIC_CONTINUE}) {
        jukebox.dispatchEvent({Name::PLAY_MUSIC, music});
        named.emplace_back(TBL_MUSIC_STREAMS[std::size_t(music)]);
        // Each music is followed by a "null", reported when the next one replaces it or, for the
        // last, by the final stop.
        named.emplace_back("null");
    }
    jukebox.dispatchEvent({Name::STOP_MUSIC});
    EXPECT_EQ(heard, named);
}

}  // namespace
}  // namespace vorlan
