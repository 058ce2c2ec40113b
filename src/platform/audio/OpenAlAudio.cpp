/*
 * Plays effects and music with one OpenAL source per channel. loadEffect and openStream turn a
 * file into a shared sound; play picks a channel, halts what it held and starts the sound through
 * startEffect or startStream. From then on update refills the music's chunks and halts channels
 * that have finished, so it must run regularly while music plays. The current context is shared by
 * the whole process, so entry points bind their own before they touch a source, and halt,
 * startEffect, startStream and refill rely on that.
 */
#include "platform/audio/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/audio/AlEffect.h"
#include "platform/audio/AlStream.h"
#include "platform/audio/SilentAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>

namespace vorlan {

namespace {

ALenum formatOf(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

ALint sourceState(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

/// Opening tries every sound system of the machine in turn, and those that are missing complain on standard error in
/// many lines. The game says once, itself, what it means for the player.
ALCdevice* openQuietly(const char* deviceName) {
    // Text already waiting in the buffer belongs on the real standard error, so it goes out before
    // the switch. The flush after the opening likewise sends what the library left there to
    // /dev/null before the descriptor is put back.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only if the old descriptor was saved, since it could not be restored otherwise.
    if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(deviceName);
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (nowhere >= 0) close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAlAudio::open(std::ostream& log, const char* deviceName) {
    if (ALCdevice* device = openQuietly(deviceName)) {
        // Every sound of the game is made at the mixing rate, so nothing is resampled on its way to the mix.
        const ALCint attributes[] = {ALC_FREQUENCY, MIXING_RATE, 0};
        if (ALCcontext* context = alcCreateContext(device, attributes)) {
            // From here the new object owns both device and context and closes them in its
            // destructor. If no context was made, the device has to be closed by hand.
            return std::unique_ptr<AudioDevice>(new OpenAlAudio(device, context, false));
        }
        alcCloseDevice(device);
    }
    log << "vorlan: no sound device could be opened: the game runs silent; connect one and start the game again\n";
    return std::make_unique<SilentAudio>();
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::openLoopback(int rate) {
    // Unlike open, this has no silent fallback: each failure throws, after closing the device if
    // there was one.
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) throw std::runtime_error("OpenAL has no loopback device: install OpenAL Soft");
    if (!alcIsRenderFormatSupportedSOFT(device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        throw std::runtime_error("the loopback device cannot mix floats at " + std::to_string(rate) + " Hz");
    }
    // Floats are mixed without dither, and with no limiter or head model nothing else colours the mix.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        throw std::runtime_error("the loopback device gives no context");
    }
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(device, context, true));
}

OpenAlAudio::OpenAlAudio(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : device_(device),
      context_(context),
      isLoopback_(isLoopback),
      canPauseDevice_(!isLoopback && alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
    bind();
    // Every sound is heard as it was made: nothing is placed in space or fades with distance.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, 1);
    for (auto& channel : channels_) {
        alGenSources(1, &channel.source);
        // A position relative to the listener, fixed at 0, keeps each source at the listener's own
        // place.
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(channel.source, AL_POSITION, 0, 0, 0);
    }
}

OpenAlAudio::~OpenAlAudio() {
    bind();
    for (auto& channel : channels_) {
        // The order matters. Halting detaches the buffers, which cannot be deleted while a source
        // uses them, and may drop the last hold on an effect, whose destructor still needs the
        // context. Only then does lifetime_ expire, so that effects held elsewhere leave OpenAL
        // alone once the context is destroyed.
        halt(channel);
        alDeleteSources(1, &channel.source);
        if (channel.chunks[0]) alDeleteBuffers(CHUNKS, channel.chunks.data());
    }
    lifetime_.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlAudio::bind() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

OpenAlAudio::Channel* OpenAlAudio::channel(int number) {
    // Channels count from 1, the array from 0. Number 0 gives null, which is how play notices that
    // freeChannel found nothing.
    return number >= 1 && number <= CHANNELS ? &channels_[static_cast<std::size_t>(number - 1)] : nullptr;
}

const OpenAlAudio::Channel* OpenAlAudio::channel(int number) const {
    return number >= 1 && number <= CHANNELS ? &channels_[static_cast<std::size_t>(number - 1)] : nullptr;
}

SoundRef OpenAlAudio::loadEffect(const std::filesystem::path& file) {
    auto sound = SoundFile::open(file);
    if (!sound) return nullptr;
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(CHUNK_FRAMES * sound->channels()));
    // read counts frames, the vector counts samples: 100 stereo frames add 200 entries. The last
    // chunk may be only partly filled, so just the part that was read is copied.
    while (const std::size_t frames = sound->read(chunk)) {
        samples.insert(samples.end(), chunk.begin(),
                       chunk.begin() + static_cast<std::ptrdiff_t>(frames) * sound->channels());
    }
    bind();
    // Clears any older error, so that the check below speaks for this buffer alone.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, formatOf(sound->channels()), samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sound->rate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return nullptr;
    }
    return std::make_shared<AlEffect>(buffer, context_, lifetime_);
}

SoundRef OpenAlAudio::openStream(const std::filesystem::path& file) {
    // The file is opened here only to prove that it can be. startStream opens it again for each
    // play, so two channels can play the same music at different places.
    if (!SoundFile::open(file)) return nullptr;
    return std::make_shared<AlStream>(file);
}

int OpenAlAudio::play(const SoundRef& sound, int number, int loops) {
    if (!sound) return 0;
    if (number == 0) number = freeChannel();
    Channel* target = channel(number);
    if (!target) return 0;
    bind();
    // The source must be stopped and without buffers before startEffect or startStream attaches
    // new ones.
    halt(*target);
    bool isStarted = false;
    if (const auto* effect = dynamic_cast<const AlEffect*>(sound.get())) {
        isStarted = effect->belongsTo(context_) && startEffect(*target, effect->buffer(), loops);
    } else if (const auto* stream = dynamic_cast<const AlStream*>(sound.get())) {
        isStarted = startStream(*target, stream->file(), loops);
    }
    if (!isStarted) {
        // A start that failed halfway may have left a buffer or an open file on the channel.
        halt(*target);
        return 0;
    }
    target->sound = sound;
    alSourcePlay(target->source);
    // While suspended, a new sound is started and paused at once. It then counts as busy, so
    // freeChannel does not give its channel away, and the flag makes pause(false) start it.
    if (isPaused_) {
        alSourcePause(target->source);
        target->isHeldBySuspend = true;
    }
    return number;
}

bool OpenAlAudio::startEffect(Channel& channel, ALuint buffer, int loops) {
    alGetError();
    if (loops == LOOP_FOREVER) {
        alSourcei(channel.source, AL_LOOPING, AL_TRUE);
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
    } else {
        // A few repeats are the same buffer queued again, so the source ends by itself after the last.
        alSourcei(channel.source, AL_LOOPING, AL_FALSE);
        // loops counts the repeats after the first playing: 2 queues the buffer three times, 0
        // once.
        const std::vector<ALuint> repeats(static_cast<std::size_t>(std::max(loops, 0)) + 1, buffer);
        alSourceQueueBuffers(channel.source, static_cast<ALsizei>(repeats.size()), repeats.data());
    }
    return alGetError() == AL_NO_ERROR;
}

bool OpenAlAudio::startStream(Channel& channel, const std::filesystem::path& file, int loops) {
    channel.stream = SoundFile::open(file);
    if (!channel.stream) return false;
    // The chunk buffers are made at a channel's first stream and kept for later ones. OpenAL never
    // hands out 0 as a buffer name, so a 0 means that there are none yet.
    if (!channel.chunks[0]) alGenBuffers(CHUNKS, channel.chunks.data());
    channel.loopsLeft = loops < 0 ? LOOP_FOREVER : loops;
    channel.isStreamDrained = false;
    alSourcei(channel.source, AL_LOOPING, AL_FALSE);
    int queued = 0;
    for (ALuint chunk : channel.chunks) {
        if (!refill(channel, chunk)) break;
        alSourceQueueBuffers(channel.source, 1, &chunk);
        ++queued;
    }
    // A file of 10000 frames without loops fills chunks of 4096, 4096 and 1808 frames. The fourth
    // refill finds nothing, so the stream is already drained and update will not read it again.
    channel.isStreamDrained = queued < CHUNKS;
    return queued > 0;
}

bool OpenAlAudio::refill(Channel& channel, ALuint buffer) {
    SoundFile& stream = *channel.stream;
    const auto width = static_cast<std::size_t>(stream.channels());
    channel.samples.resize(CHUNK_FRAMES * width);
    std::size_t filled = 0;
    bool isRewound = false;
    // Keeps reading across the loop point, so a short file leaves no gap: 1000 frames with one
    // loop left fill 2000 frames of a single chunk. The next call then finds nothing and returns
    // false.
    while (filled < CHUNK_FRAMES) {
        const std::size_t frames = stream.read(std::span(channel.samples).subspan(filled * width));
        if (frames > 0) {
            filled += frames;
            isRewound = false;
            continue;
        }
        // A file that gives nothing even from its start would otherwise be rewound for ever.
        if (channel.loopsLeft == 0 || isRewound) break;
        // Only a positive count is used up; a negative one goes round without end.
        if (channel.loopsLeft > 0) --channel.loopsLeft;
        stream.rewind();
        isRewound = true;
    }
    if (filled == 0) return false;
    // OpenAL copies the samples, so the channel's vector can be used again for the next chunk.
    alBufferData(buffer, formatOf(stream.channels()), channel.samples.data(),
                 static_cast<ALsizei>(filled * width * sizeof(std::int16_t)), stream.rate());
    return true;
}

void OpenAlAudio::halt(Channel& channel) {
    alSourceStop(channel.source);
    // Buffer 0 detaches whatever is attached or queued, which frees the chunks for another stream.
    // The pitch is left alone.
    alSourcei(channel.source, AL_BUFFER, 0);
    channel.stream.reset();
    channel.sound.reset();
    channel.isStreamDrained = false;
    channel.isHeldBySuspend = false;
}

bool OpenAlAudio::isBusy(const Channel& channel) const {
    // A stream counts as busy even when its source has run dry, until update has seen its queue
    // empty and halted it.
    if (channel.stream) return true;
    const ALint state = sourceState(channel.source);
    return state == AL_PLAYING || state == AL_PAUSED;
}

int OpenAlAudio::freeChannel() const {
    bind();
    for (int number = 1; number <= CHANNELS; ++number) {
        // The music channel is passed over, so a sound gets it only when play is given its number.
        if (number != MUSIC_CHANNEL && !isBusy(*channel(number))) return number;
    }
    return 0;
}

void OpenAlAudio::stop(int number) {
    bind();
    if (number == 0) {
        for (auto& each : channels_) halt(each);
    } else if (Channel* target = channel(number)) {
        halt(*target);
    }
}

bool OpenAlAudio::isPlaying(int number) const {
    const Channel* target = channel(number);
    if (!target) return false;
    bind();
    return isBusy(*target);
}

void OpenAlAudio::setPitch(int number, double pitch) {
    Channel* target = channel(number);
    if (!target || !std::isfinite(pitch) || pitch <= 0) return;
    bind();
    alSourcef(target->source, AL_PITCH, static_cast<ALfloat>(pitch));
}

void OpenAlAudio::setVolume(double volume) {
    // clamp would let NaN through; infinities simply end at 0 or 1.
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0, 1.0);
    bind();
    alListenerf(AL_GAIN, static_cast<ALfloat>(volume_));
}

void OpenAlAudio::pause(bool isPaused) {
    if (isPaused == isPaused_) return;
    isPaused_ = isPaused;
    bind();
    if (isPaused) {
        for (auto& each : channels_) {
            // Only sources that are sounding are marked, so resuming does not start finished ones
            // again. A stream that has just run dry is not marked either; the next update after
            // the suspension restarts it.
            if (sourceState(each.source) != AL_PLAYING) continue;
            alSourcePause(each.source);
            each.isHeldBySuspend = true;
        }
        if (canPauseDevice_) alcDevicePauseSOFT(device_);
        return;
    }
    if (canPauseDevice_) alcDeviceResumeSOFT(device_);
    for (auto& each : channels_) {
        if (!each.isHeldBySuspend) continue;
        each.isHeldBySuspend = false;
        alSourcePlay(each.source);
    }
}

void OpenAlAudio::update() {
    if (isPaused_) return;
    bind();
    for (auto& each : channels_) {
        if (!each.stream) {
            // A finished effect lets go of its buffer, so that whoever released it frees it now.
            if (each.sound && sourceState(each.source) == AL_STOPPED) halt(each);
            continue;
        }
        ALint processed = 0;
        alGetSourcei(each.source, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint chunk = 0;
            alSourceUnqueueBuffers(each.source, 1, &chunk);
            // Once a refill has failed, later chunks are taken off and not queued again, so the
            // queue shrinks to nothing and the channel is halted only after its last chunk has
            // been heard.
            if (!each.isStreamDrained && refill(each, chunk)) {
                alSourceQueueBuffers(each.source, 1, &chunk);
            } else {
                each.isStreamDrained = true;
            }
        }
        ALint queued = 0;
        alGetSourcei(each.source, AL_BUFFERS_QUEUED, &queued);
        if (queued == 0) {
            halt(each);
        } else if (sourceState(each.source) == AL_STOPPED) {
            // The queue ran dry during a long frame: the music goes on from where it starved.
            alSourcePlay(each.source);
        }
    }
}

std::vector<float> OpenAlAudio::mix(int frames) {
    // Two samples for each frame, all starting at 0, which is the silence that a device without
    // loopback returns.
    std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    if (isLoopback_ && frames > 0) alcRenderSamplesSOFT(device_, samples.data(), frames);
    return samples;
}

}  // namespace vorlan
