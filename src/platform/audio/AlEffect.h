#pragma once

#include "engine/devices/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <utility>

namespace vorlan {

/// An effect decoded whole into one OpenAL buffer. It lives as long as anyone holds it, a channel that plays it
/// included; its buffer goes with it, or with the device if the device goes first.
class AlEffect final : public Sound {
public:
    AlEffect(ALuint buffer, ALCcontext* context, std::weak_ptr<const int> device)
        : buffer_(buffer), context_(context), device_(std::move(device)) {}
    AlEffect(const AlEffect&) = delete;
    AlEffect& operator=(const AlEffect&) = delete;
    ~AlEffect() override;

    ALuint buffer() const { return buffer_; }
    /// Whether this effect was loaded by the device with this context: a buffer means nothing to another.
    bool belongsTo(const ALCcontext* context) const { return context == context_ && !device_.expired(); }

private:
    ALuint buffer_;
    ALCcontext* context_;
    /// Expires with the device, whose closing frees every buffer it made.
    std::weak_ptr<const int> device_;
};

}  // namespace vorlan
