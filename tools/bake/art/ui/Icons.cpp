/*
 * Loads a named SVG symbol, centres it in its box and passes only its alpha to styledIcon(), so
 * the drawing's shape matters and its colours do not.
 */
#include "ui/Icons.h"

#include <string>

#include "ui/Canvas.h"
#include "ui/IconStyle.h"

namespace vorlan::bake {

std::filesystem::path iconFile(std::string_view name) {
    return std::filesystem::path(VORLAN_ICONS_DIR) / (std::string(name) + ".svg");
}

Image paintIcon(std::string_view name, Box box, double size, double degrees, int scale) {
    Canvas canvas(box.width * scale, box.height * scale, scale);
    canvas.svg(iconFile(name), box.width / 2.0, box.height / 2.0, size, degrees);
    return styledIcon(canvas.alpha(), scale);
}

}  // namespace vorlan::bake
