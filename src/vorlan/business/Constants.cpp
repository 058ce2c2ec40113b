/*
 * Turns what is known of the device into inset screen edges and a frame rate. A frame rate fixed
 * by the platform wins; otherwise the model string can earn 60, and whatever it does not settle is
 * left to the screen density.
 */
#include "vorlan/business/Constants.h"

#include "engine/devices/DeviceModel.h"
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace vorlan {

Constants Constants::forVisibleArea(const Bounds& visible, std::string adKey) {
    Constants constants;
    constants.TOP = visible.yMin + 9;
    constants.BOTTOM = visible.yMax - 9;
    constants.LEFT = visible.xMin + 6;
    constants.RIGHT = visible.xMax - 6;
    constants.STR_KEY_AD_SERVICE = std::move(adKey);
    return constants;
}

int framesPerSecondFor(const std::string& architecture, double density) {
    struct Family {
        std::string_view name;
        double threshold;
    };
    static constexpr std::array<Family, 3> FAMILIES{{{"iPhone", 5.3}, {"iPad", 4.1}, {"iPod", 5.1}}};
    for (const auto& family : FAMILIES) {
        const auto found = architecture.find(family.name);
        if (found == std::string::npos) continue;
        // The number after the family name is compared as a decimal: "iPhone5,3" leaves "5,3",
        // read as 5.3, which meets 5.3 and gives 60. "iPad3,4" gives 3.4, below 4.1, so the
        // density decides.
        std::string rest = architecture.substr(std::min(family.name.size(), architecture.size()));
        std::replace(rest.begin(), rest.end(), ',', '.');
        double generation = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), generation);
        // The whole remainder must parse; an empty one or trailing letters fall through to the
        // density.
        if (error == std::errc() && end == rest.data() + rest.size() && generation >= family.threshold) return 60;
    }
    return density >= 480 ? 60 : 30;
}

int framesPerSecondFor(const DeviceModel& model) {
    return model.fixedFramesPerSecond > 0 ? model.fixedFramesPerSecond
                                          : framesPerSecondFor(model.architecture, model.density);
}

}  // namespace vorlan
