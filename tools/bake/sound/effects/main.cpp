// vorlan-bake-effects FOLDER: bakes every effect of the game into FOLDER/NAME.caf.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "effects/Recipes.h"
#include "kit/CafFile.h"
#include "kit/Master.h"

// Bakes the recipes one at a time: each sound is cleaned, levelled and written, and writeCaf's
// answer counts as 0 or 1. The first exception ends the run with status 1 and leaves the files
// already written in place; a wrong argument count gives 2.
int main(int argc, char** argv) {
    using namespace vorlan::bake;
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorlan-bake-effects FOLDER\n");
        return 2;
    }
    try {
        std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        int changed = 0;
        for (const EffectRecipe& recipe : effectRecipes()) {
            Sound sound{{recipe.make()}};
            // Cleaning comes first, because the filter and the trim change what the meter then
            // reads.
            cleanEdges(sound);
            levelEffect(sound, recipe.loudness, recipe.ceiling);
            changed += writeCaf(sound, folder / (std::string(recipe.name) + ".caf"));
        }
        std::printf("vorlan-bake-effects: %d of %zu effects changed\n", changed, effectRecipes().size());
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "vorlan-bake-effects: %s\n", fault.what());
        return 1;
    }
    return 0;
}
