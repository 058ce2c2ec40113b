#pragma once

#include <functional>
#include <vector>

namespace vorlan {

/// Which help pages to show and how. A page is both a picture of the help sheet and the suffix of its title's text
/// key; no pages means the general ones.
struct HelpParams {
    static constexpr int FESTIVE = 2;

    std::vector<int> tblID;
    /// `FESTIVE` celebrates items that missions have just unlocked.
    int helpType = 0;
    /// The close button shows only on the last page.
    bool isObrigatory = false;
    /// Runs when the help has gone, before the screen under it hears of it.
    std::function<void()> callback;
};

}  // namespace vorlan
