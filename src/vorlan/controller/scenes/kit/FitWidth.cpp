/*
 * Sets one factor on both axes from the text's unscaled width: 200 points into 150 gives 0.75.
 */
#include "vorlan/controller/scenes/kit/FitWidth.h"

#include "engine/display/Text.h"

#include <algorithm>

namespace vorlan {

void fitWidth(Text& text, double width) {
    const double natural = text.width();
    // The second test keeps an empty text, whose width is 0, from being a divisor.
    const double scale = natural > width && natural > 0 ? width / natural : 1;
    text.xScale = text.yScale = std::min(1.0, scale);
}

}  // namespace vorlan
