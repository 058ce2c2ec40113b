/*
 * Opens a file through libsndfile, admits only mono or stereo, and hands out its decoded frames.
 */
#include "platform/audio/SoundFile.h"

namespace vorlan {

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* handle = sf_open(file.c_str(), SFM_READ, &info);
    if (!handle) return std::nullopt;
    // Takes ownership before the checks, so a rejected file is still closed.
    SoundFile sound(handle, info);
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) return std::nullopt;
    return sound;
}

std::size_t SoundFile::read(std::span<std::int16_t> samples) {
    // Five stereo samples hold two whole frames.
    const auto wanted = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(info_.channels));
    const sf_count_t got = sf_readf_short(file_.get(), samples.data(), wanted);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

void SoundFile::rewind() {
    sf_seek(file_.get(), 0, SEEK_SET);
}

}  // namespace vorlan
