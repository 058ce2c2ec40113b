#pragma once

#include "engine/devices/Audio.h"

#include <array>

namespace vorlan {

/// The sound device of a machine without sound: it accepts every sound that decodes and plays it in no time, except
/// that a sound looped for ever holds its channel until it is stopped, as music does. So the game behaves the same,
/// only silent. Lives as long as the program.
class SilentAudio final : public AudioDevice {
public:
    SoundRef loadEffect(const std::filesystem::path& file) override;
    SoundRef openStream(const std::filesystem::path& file) override;

    int play(const SoundRef& sound, int channel = 0, int loops = 0) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setPitch(int, double) override {}

    double volume() const override { return volume_; }
    void setVolume(double volume) override;

    void pause(bool) override {}
    void update() override {}

private:
    std::array<bool, CHANNELS> isLooping_{};
    double volume_ = 1;
};

}  // namespace vorlan
