/*
 * Builds the leader by rounding the count down: a gap of 50 at 0.25 per point gives 12
 * repetitions, and a negative gap gives an empty string.
 */
#include "vorlan/controller/scenes/kit/DottedLeader.h"

#include <cmath>

namespace vorlan {

std::string dottedLeader(double gap, double perPoint) {
    const double count = std::floor(gap * perPoint);
    std::string dots;
    for (int i = 0; i < static_cast<int>(count); ++i) dots += ". ";
    return dots;
}

}  // namespace vorlan
