#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace vorlan {

/// A sound file open for decoding into 16-bit samples, mono or stereo. One lives while an effect is being loaded, or
/// for as long as a stream plays.
class SoundFile {
public:
    /// Nothing when the file is missing, does not decode, or has more than two channels.
    static std::optional<SoundFile> open(const std::filesystem::path& file);

    int channels() const { return info_.channels; }
    int rate() const { return info_.samplerate; }
    std::int64_t frames() const { return info_.frames; }

    /// Fills `samples` with whole frames from where the last read ended; the number of frames read, 0 at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    struct Closer {
        void operator()(SNDFILE* file) const { sf_close(file); }
    };

    SoundFile(SNDFILE* file, SF_INFO info) : file_(file), info_(info) {}

    std::unique_ptr<SNDFILE, Closer> file_;
    SF_INFO info_;
};

}  // namespace vorlan
