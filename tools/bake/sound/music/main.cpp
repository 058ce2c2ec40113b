// vorlan-bake-music SCORE FILE: performs one score of resources/music into a looping stereo file.

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "kit/CafFile.h"
#include "music/Performer.h"
#include "music/Score.h"

// Reads the whole score into memory, parses it and writes the performance out as a CAF file,
// returning 2 for a wrong argument count and 1 for a fault, which it reports on stderr.
int main(int argc, char** argv) {
    using namespace vorlan::bake;
    if (argc != 3) {
        std::fprintf(stderr, "usage: vorlan-bake-music SCORE FILE\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string(argv[1]) + ": cannot read the score");
        std::stringstream text;
        text << in.rdbuf();
        std::filesystem::path out = argv[2];
        // A bare name such as a.caf has no parent path and needs no folder; out/a.caf makes out
        // first.
        if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
        Score score = parseScore(text.str(), argv[1]);
        writeCaf(perform(score, argv[1]), out);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "vorlan-bake-music: %s\n", fault.what());
        return 1;
    }
    return 0;
}
