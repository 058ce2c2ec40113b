#pragma once

#include <string>

namespace vorlan {

/// Who opened the credits, so that going back returns there: the options overlay, or the menu for anything else.
struct AboutParams {
    std::string source;
};

}  // namespace vorlan
