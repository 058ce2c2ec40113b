/*
 * Stores sounds as 16-bit Core Audio files through libsndfile and loads them again. Both
 * directions work in blocks of CHUNK frames and convert between one track per channel in memory
 * and interleaved samples in the file. A file that cannot be opened, a short write and a wrong
 * sample rate are thrown as runtime_error with the path in front.
 */
#include "kit/CafFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorlan::bake {

namespace {

constexpr std::size_t CHUNK = 4096;

std::vector<char> contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

bool writeCaf(const Sound& sound, const std::filesystem::path& path) {
    auto temporary = path;
    // The new file lies beside the old one, so the rename at the end stays within one directory
    // and a failed write leaves the old file whole.
    temporary += ".new";
    SF_INFO info{
        .samplerate = SAMPLE_RATE, .channels = int(sound.channels.size()), .format = SF_FORMAT_CAF | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error(temporary.string() + ": cannot write: " + sf_strerror(nullptr));
    std::vector<short> block(CHUNK * info.channels);
    for (std::size_t at = 0; at < sound.frames(); at += CHUNK) {
        std::size_t n = std::min(CHUNK, sound.frames() - at);
        for (std::size_t i = 0; i < n; ++i)
            for (int c = 0; c < info.channels; ++c) {
                double sample = std::clamp(double(sound.channels[c][at + i]), -1.0, 1.0);
                // Full scale is 32767 both ways, so -1.0 becomes -32767; without the clamp, 1.2
                // would give 39320 and overflow a short.
                block[i * info.channels + c] = short(std::lround(sample * 32767.0));
            }
        if (sf_writef_short(file, block.data(), sf_count_t(n)) != sf_count_t(n)) {
            // The message is copied before sf_close, since it can belong to the handle.
            std::string fault = sf_strerror(file);
            sf_close(file);
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error(temporary.string() + ": cannot write: " + fault + "; is the disk full?");
        }
    }
    // Closing completes the header and flushes the data, so the comparison must come after it.
    sf_close(file);
    if (std::filesystem::exists(path) && contents(path) == contents(temporary)) {
        std::filesystem::remove(temporary);
        return false;
    }
    std::filesystem::rename(temporary, path);
    return true;
}

Sound readCaf(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) throw std::runtime_error(path.string() + ": cannot read: " + sf_strerror(nullptr));
    if (info.samplerate != SAMPLE_RATE) {
        sf_close(file);
        throw std::runtime_error(path.string() + ": " + std::to_string(info.samplerate) + " Hz, not " +
                                 std::to_string(SAMPLE_RATE) + ": bake it again");
    }
    Sound sound;
    sound.channels.assign(info.channels, Track(std::size_t(info.frames)));
    std::vector<float> block(CHUNK * info.channels);
    for (sf_count_t at = 0; at < info.frames;) {
        sf_count_t n = sf_readf_float(file, block.data(), CHUNK);
        // If the data ends before the header's frame count, the frames not read stay at zero.
        if (n <= 0) break;
        for (sf_count_t i = 0; i < n; ++i)
            for (int c = 0; c < info.channels; ++c) sound.channels[c][at + i] = block[i * info.channels + c];
        at += n;
    }
    sf_close(file);
    return sound;
}

}  // namespace vorlan::bake
