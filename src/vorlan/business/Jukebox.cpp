/*
 * Turns events into calls on the audio device, with effects and music behind separate switches.
 * Switching one on fills its array of loaded sounds, where a missing file leaves a null entry that
 * is passed over when asked for. The coin loop and the music retries both run on the repeating
 * timer handed in and share one pattern: a member owns a token, the tick holds a weak pointer to
 * it, and resetting the member makes the next tick end itself.
 */
#include "vorlan/business/Jukebox.h"

#include <algorithm>
#include <string>

namespace vorlan {

namespace {

constexpr std::string_view AUDIO_FOLDER = "audio/";
constexpr std::string_view AUDIO_EXTENSION = ".caf";

std::string audioFile(std::string_view name) {
    return std::string(AUDIO_FOLDER) + std::string(name) + std::string(AUDIO_EXTENSION);
}

}  // namespace

RepeatingTimer repeatingTimer(Timers& timers, const Lifetime& owner) {
    return [&timers, &owner](std::chrono::milliseconds period, std::function<bool()> tick) {
        // Shared and made first, because the tick must cancel its own timer and the handle for
        // that exists only once `every` has returned.
        auto handle = std::make_shared<TimerHandle>();
        *handle = timers.every(Ms(period), 0, owner, [handle, tick = std::move(tick)](int) {
            if (!tick()) handle->cancel();
        });
    };
}

Jukebox::Jukebox(AudioDevice& device, const Resources& resources, RepeatingTimer every, JukeboxObserver observer)
    : device_(device), resources_(resources), every_(std::move(every)), observer_(std::move(observer)) {}

void Jukebox::dispatchEvent(const JukeboxEvent& event) {
    using enum JukeboxEvent::Name;
    switch (event.name) {
    case PLAY_SOUND:
        // get_if gives null when the event carries another kind of id, so such an event is
        // ignored.
        if (const auto* id = std::get_if<SoundId>(&event.id); id && isSoundOn_) playSound(*id);
        break;
    case STOP_SOUND:
        if (isSoundOn_) device_.stop(0);
        break;
    case PLAY_SOUND_COINS:
        if (isSoundOn_ && !coinLoop_) startCoinLoop();
        break;
    case STOP_SOUND_COINS: coinLoop_.reset(); break;
    case PLAY_MUSIC:
        if (const auto* id = std::get_if<int>(&event.id); id && isMusicOn_) playMusic(*id);
        break;
    case STOP_MUSIC:
        if (isMusicOn_) stopMusic();
        break;
    }
}

void Jukebox::activateSounds(bool isOn) {
    if (isOn) {
        for (std::size_t i = 0; i < effects_.size(); ++i) {
            // The index is also the numeric SoundId, so the names must keep the order of the enum.
            const auto file = resources_.find(audioFile(TBL_SOUND_NAMES[i]));
            effects_[i] = file ? device_.loadEffect(*file) : nullptr;
        }
    } else {
        coinLoop_.reset();
        for (int channel = 1; channel <= AudioDevice::CHANNELS; ++channel) {
            if (channel != AudioDevice::MUSIC_CHANNEL && device_.isPlaying(channel)) device_.stop(channel);
        }
        effects_.fill(nullptr);
    }
    isSoundOn_ = isOn;
}

void Jukebox::activateMusics(bool isOn) {
    if (isOn) {
        openStreams();
    } else {
        // Forgetting the music lets the same id play after the next switch-on; playMusic would
        // otherwise return early.
        currentMusic_ = MUSIC_NONE;
        musicRetries_.reset();
        device_.stop(AudioDevice::MUSIC_CHANNEL);
        if (hasPlayback_ && observer_.music) observer_.music(std::nullopt);
        hasPlayback_ = false;
        streams_.fill(nullptr);
    }
    isMusicOn_ = isOn;
}

void Jukebox::openStreams() {
    // The old set goes first, so that a stream is never open twice.
    streams_.fill(nullptr);
    for (std::size_t i = 0; i < streams_.size(); ++i) {
        if (TBL_MUSIC_STREAMS[i].empty()) continue;
        if (const auto file = resources_.find(audioFile(TBL_MUSIC_STREAMS[i]))) streams_[i] = device_.openStream(*file);
    }
}

void Jukebox::setPitch(double pitch) {
    pitch_ = pitch;
    device_.setPitch(AudioDevice::MUSIC_CHANNEL, pitch);
}

void Jukebox::playSound(SoundId id) {
    const SoundRef& effect = effects_[static_cast<std::size_t>(id)];
    // The observer hears only of effects that the device has started, for which play returns
    // something other than 0.
    if (effect && device_.play(effect) != 0 && observer_.sound) observer_.sound(id);
}

void Jukebox::startCoinLoop() {
    coinLoop_ = std::make_shared<const int>(0);
    playSound(SoundId::COINS);
    every_(COIN_PERIOD, [this, loop = std::weak_ptr(coinLoop_)] {
        if (loop.expired()) return false;
        playSound(SoundId::COINS);
        return true;
    });
}

void Jukebox::playMusic(int id) {
    if (id == currentMusic_) return;
    stopMusic();
    // Set before the start is tried and kept if it fails, so asking again for the same music
    // doesn't begin another series of retries.
    currentMusic_ = id;
    startMusic(id);
}

void Jukebox::startMusic(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= streams_.size() || !streams_[static_cast<std::size_t>(id)]) return;
    if (tryMusic(id)) return;
    musicRetries_ = std::make_shared<const int>(0);
    // `attempts` starts at 1 for the try just made. With a limit of 3 the first failed tick raises
    // it to 2 and goes on, the second raises it to 3 and stops, so the tries fall at about 0, 100
    // and 200 ms.
    every_(MUSIC_RETRY_PERIOD, [this, id, retries = std::weak_ptr(musicRetries_), attempts = 1]() mutable {
        if (retries.expired()) return false;
        return !tryMusic(id) && ++attempts < MUSIC_ATTEMPTS;
    });
}

bool Jukebox::tryMusic(int id) {
    const auto place = static_cast<std::size_t>(id);
    if (device_.play(streams_[place], AudioDevice::MUSIC_CHANNEL, AudioDevice::LOOP_FOREVER) == 0) return false;
    hasPlayback_ = true;
    musicRetries_.reset();
    if (observer_.music) observer_.music(TBL_MUSIC_STREAMS[place]);
    return true;
}

void Jukebox::stopMusic() {
    currentMusic_ = MUSIC_NONE;
    musicRetries_.reset();
    if (!hasPlayback_) return;
    // A channel already silent means the platform stopped the stream behind our back, after an interruption for
    // instance; such a stream may not start again, so the whole set is opened afresh.
    const bool wasStoppedElsewhere = !device_.isPlaying(AudioDevice::MUSIC_CHANNEL);
    device_.stop(AudioDevice::MUSIC_CHANNEL);
    hasPlayback_ = false;
    if (observer_.music) observer_.music(std::nullopt);
    if (wasStoppedElsewhere &&
        std::ranges::any_of(streams_, [](const SoundRef& stream) { return stream != nullptr; })) {
        openStreams();
    }
}

}  // namespace vorlan
