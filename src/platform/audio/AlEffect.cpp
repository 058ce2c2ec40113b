/*
 * Deletes the buffer under its own context while the device still lives.
 */
#include "platform/audio/AlEffect.h"

namespace vorlan {

AlEffect::~AlEffect() {
    if (device_.expired()) return;
    alcMakeContextCurrent(context_);
    alDeleteBuffers(1, &buffer_);
}

}  // namespace vorlan
