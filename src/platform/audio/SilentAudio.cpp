/*
 * Stands in for a sound output by opening each file only to see that it decodes and keeping one
 * flag per channel, which play() sets for endless loops and isPlaying() reads back.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/audio/SoundFile.h"

#include <algorithm>
#include <cmath>

namespace vorlan {

namespace {

class SilentSound final : public Sound {};

}  // namespace

SoundRef SilentAudio::loadEffect(const std::filesystem::path& file) {
    return SoundFile::open(file) ? std::make_shared<SilentSound>() : nullptr;
}

SoundRef SilentAudio::openStream(const std::filesystem::path& file) {
    return loadEffect(file);
}

int SilentAudio::play(const SoundRef& sound, int channel, int loops) {
    if (!sound) return 0;
    if (channel == 0) {
        // The search skips the music channel; when no other is idle, channel stays 0 and the range
        // check below returns 0.
        for (int number = 1; number <= CHANNELS && channel == 0; ++number) {
            if (number != MUSIC_CHANNEL && !isPlaying(number)) channel = number;
        }
    }
    if (channel < 1 || channel > CHANNELS) return 0;
    // Channel 3 lives at index 2; a finite sound clears an earlier loop there.
    isLooping_[static_cast<std::size_t>(channel - 1)] = loops == LOOP_FOREVER;
    return channel;
}

void SilentAudio::stop(int channel) {
    if (channel == 0) isLooping_.fill(false);
    if (channel >= 1 && channel <= CHANNELS) isLooping_[static_cast<std::size_t>(channel - 1)] = false;
}

bool SilentAudio::isPlaying(int channel) const {
    return channel >= 1 && channel <= CHANNELS && isLooping_[static_cast<std::size_t>(channel - 1)];
}

void SilentAudio::setVolume(double volume) {
    if (!std::isnan(volume)) volume_ = std::clamp(volume, 0.0, 1.0);
}

}  // namespace vorlan
