#pragma once

#include <string>

namespace vorlan {

/// Where the trampoline goes, and how the destination starts; the trampoline hands the record on whole.
struct LoadingSceneParams {
    /// The destination; empty means the play scene.
    std::string scene;
    /// The play scene starts a run at once instead of showing its menu.
    bool isReload = false;
    /// The ranking that the ranking screen shows first, 1 to 4.
    int numTypeRanking = 0;
};

}  // namespace vorlan
