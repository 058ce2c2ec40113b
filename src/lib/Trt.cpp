/*
 * Runs tweens in a registry of its own, stepped once per engine frame, so they can be paused,
 * cancelled or time-scaled as a set. The bulk calls pick records by type, by lock or not at all,
 * and act on those registered at that moment.
 */
#include "lib/Trt.h"

#include "engine/Engine.h"

#include <cstring>

namespace vorlan {

Trt::Trt(Engine& engine) {
    // Gives the registry the engine's time before the first frame step supplies one.
    registry_.setNow(engine.now());
    engine.onFrame(lifetime_, [this](double nowMs) { registry_.step(nowMs); });
}

TweenHandle Trt::to(DisplayObject& object, Tween tween) {
    return registry_.to(object, std::move(tween));
}

void Trt::cancelType(int type) {
    registry_.cancelIf([type](const TweenRecord& record) { return record.type() == type; });
}

void Trt::pauseType(int type) {
    registry_.forEach([type](TweenRecord& record) {
        if (record.type() == type) record.pause();
    });
}

void Trt::resumeType(int type) {
    registry_.forEach([type](TweenRecord& record) {
        if (record.type() == type) record.resume();
    });
}

// Locked tweens run on; cancelAll removes them too.
void Trt::cancelUnlocked() {
    registry_.cancelIf([](const TweenRecord& record) { return !record.isLocked(); });
}

void Trt::cancelAll() {
    registry_.cancelIf([](const TweenRecord&) { return true; });
}

void Trt::pauseAll() {
    registry_.forEach([](TweenRecord& record) { record.pause(); });
}

void Trt::resumeAll() {
    registry_.forEach([](TweenRecord& record) { record.resume(); });
}

void Trt::timeScaleAll(double scale) {
    registry_.setTimeScale(scale);
}

Easing Trt::easingNamed(const char* name) {
    // The game clock has no elastic family and no out-in pairs.
    if (!name || std::strstr(name, "Elastic") || std::strncmp(name, "outIn", 5) == 0 ||
        std::strcmp(name, "continuousLoop") == 0) {
        return easing::linear;
    }
    return easing::named(name);
}

}  // namespace vorlan
