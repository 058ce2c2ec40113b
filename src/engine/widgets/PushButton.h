#pragma once

#include "engine/display/Group.h"
#include "engine/display/Sprite.h"

#include <functional>
#include <string>

namespace vorlan {

/// A button drawn from one frame of a sheet. It is pressed when a finger goes down on it; the press callback gets
/// the button, whose `id` tells which one it was. It lives as long as its parent.
class PushButton : public Group {
public:
    PushButton(Frame frame, std::string id, std::function<void(PushButton&)> onPress);

    const std::string& id() const { return id_; }
    Sprite& face() const { return *face_; }
    void setOnPress(std::function<void(PushButton&)> onPress) { onPress_ = std::move(onPress); }

private:
    std::string id_;
    std::function<void(PushButton&)> onPress_;
    Sprite* face_;
};

}  // namespace vorlan
