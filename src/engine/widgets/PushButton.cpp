/*
 * Runs the press callback on the BEGAN phase; later phases are only answered with true.
 */
#include "engine/widgets/PushButton.h"

#include "engine/input/TouchEvent.h"

namespace vorlan {

PushButton::PushButton(Frame frame, std::string id, std::function<void(PushButton&)> onPress)
    : id_(std::move(id)), onPress_(std::move(onPress)), face_(&add<Sprite>(frame)) {
    onTouch([this](const TouchEvent& event) {
        if (event.phase != TouchPhase::BEGAN) return true;
        if (onPress_) {
            // The copy keeps the running callback alive if it replaces onPress_ through
            // setOnPress.
            const auto press = onPress_;
            press(*this);
        }
        return true;
    });
}

}  // namespace vorlan
