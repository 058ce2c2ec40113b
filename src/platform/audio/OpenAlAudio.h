#pragma once

#include "engine/devices/Audio.h"
#include "platform/audio/SoundFile.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

namespace vorlan {

/// The sound device on OpenAL: effects play from buffers decoded whole, music is fed to its source in small chunks
/// from `update`. Each channel is one source, so a channel keeps its pitch from one sound to the next. A device makes
/// its own context current before it touches OpenAL, so that two games can sound side by side in one process. Lives
/// as long as the program, or a test.
class OpenAlAudio final : public AudioDevice {
public:
    /// The rate the loudspeaker's mix runs at, in frames a second.
    static constexpr int MIXING_RATE = 22050;

    /// The system's loudspeaker, or, when there is none, a device that plays nothing and says so once on `log`.
    /// `deviceName` null is the system's default.
    static std::unique_ptr<AudioDevice> open(std::ostream& log, const char* deviceName = nullptr);
    /// A device that mixes into memory, stereo at `rate`, for whoever wants to hear what the game plays.
    static std::unique_ptr<OpenAlAudio> openLoopback(int rate);

    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;
    ~OpenAlAudio() override;

    SoundRef loadEffect(const std::filesystem::path& file) override;
    SoundRef openStream(const std::filesystem::path& file) override;

    int play(const SoundRef& sound, int channel = 0, int loops = 0) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setPitch(int channel, double pitch) override;

    double volume() const override { return volume_; }
    void setVolume(double volume) override;

    void pause(bool isPaused) override;
    void update() override;

    /// The next `frames` frames of the mix as interleaved left and right samples. Only a loopback device mixes on
    /// demand; any other gives silence.
    std::vector<float> mix(int frames);

private:
    static constexpr int CHUNK_FRAMES = 4096;
    static constexpr int CHUNKS = 4;

    struct Channel {
        ALuint source = 0;
        SoundRef sound;
        std::optional<SoundFile> stream;
        std::array<ALuint, CHUNKS> chunks{};
        std::vector<std::int16_t> samples;
        int loopsLeft = 0;
        bool isStreamDrained = false;
        bool isHeldBySuspend = false;
    };

    OpenAlAudio(ALCdevice* device, ALCcontext* context, bool isLoopback);

    void bind() const;
    Channel* channel(int number);
    const Channel* channel(int number) const;
    int freeChannel() const;
    bool isBusy(const Channel& channel) const;
    void halt(Channel& channel);
    bool startEffect(Channel& channel, ALuint buffer, int loops);
    bool startStream(Channel& channel, const std::filesystem::path& file, int loops);
    /// Decodes the next chunk of `channel`'s stream into `buffer`, going round its loops; false at the very end.
    bool refill(Channel& channel, ALuint buffer);

    ALCdevice* device_;
    ALCcontext* context_;
    bool isLoopback_;
    bool canPauseDevice_;
    std::array<Channel, CHANNELS> channels_;
    double volume_ = 1;
    bool isPaused_ = false;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace vorlan
