#pragma once

#include <filesystem>
#include <memory>

namespace vorlan {

/// A sound the audio device can play: an effect decoded into memory, or music streamed from its file.
class Sound {
public:
    virtual ~Sound() = default;
};
using SoundRef = std::shared_ptr<Sound>;

/// Plays sounds on numbered channels, 1 to `CHANNELS`; channel 1 is kept for music. Everything runs on the game's
/// thread; `update` once a frame keeps streams fed. A device without sound hardware plays silently. Lives as long as
/// the program.
class AudioDevice {
public:
    static constexpr int CHANNELS = 32;
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int LOOP_FOREVER = -1;

    virtual ~AudioDevice() = default;

    /// An effect, decoded whole, so that playing it reads no file. Nothing when the file cannot be read.
    virtual SoundRef loadEffect(const std::filesystem::path& file) = 0;
    /// Music, read from its file while it plays. Nothing when the file cannot be read.
    virtual SoundRef openStream(const std::filesystem::path& file) = 0;

    /// Plays on `channel`, or on a free channel other than the music's when `channel` is 0; `loops` more times
    /// after the first, or forever. What played on a channel that is named is cut off. The channel it plays on, 0 when
    /// none is free or the sound cannot start.
    virtual int play(const SoundRef& sound, int channel = 0, int loops = 0) = 0;
    /// Stops one channel, or every channel for 0.
    virtual void stop(int channel) = 0;
    /// Also while the game is suspended, for a sound that will go on after it.
    virtual bool isPlaying(int channel) const = 0;
    /// 1 is the sound's own pitch; 1.5 plays it a fifth higher and faster.
    virtual void setPitch(int channel, double pitch) = 0;

    /// The master volume, from 0 to 1; setting it sets the media volume too.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;

    /// Stops every sound while the game is suspended, and goes on after it.
    virtual void pause(bool isPaused) = 0;
    virtual void update() = 0;
};

}  // namespace vorlan
