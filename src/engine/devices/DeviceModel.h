#pragma once

#include <string>

namespace vorlan {

/// What a machine tells of itself at launch, from which the game's frame rate follows.
struct DeviceModel {
    /// The model string of a phone or tablet ("iPhone5,3"); the processor's name on a desktop.
    std::string architecture;
    /// The screen's approximate dots per inch where the system reports one, else 0.
    double density = 0;
    /// The rate a platform steps at whatever its model, or 0 to leave it to the model.
    int fixedFramesPerSecond = 0;
};

}  // namespace vorlan
