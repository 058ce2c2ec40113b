#pragma once

#include <cstdint>
#include <string>

namespace vorlan {

/// What the unlock alert offers: a locked good of the store, how missions unlock it, and its price in coins.
struct AlertParams {
    std::string strTitle;
    std::string strMsg;
    std::int64_t numPriceUnlock = 0;
    int numID = 0;
};

}  // namespace vorlan
