#pragma once

#include <string>

namespace vorlan {

/// The dots between a label and its value: ". " repeated a whole number of times in proportion to the gap between
/// them, `perPoint` repetitions for each point of gap. Screens differ only in that factor.
std::string dottedLeader(double gap, double perPoint);

}  // namespace vorlan
