// vorlan-bake-art: paints every picture of the game into the resource folder.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <thread>

#include "Baker.h"

int main(int argc, char** argv) {
    using namespace vorlan::bake;
    BakeOptions options;
    // `hardware_concurrency()` may return 0 when the count is unknown, hence the floor of 1. It is
    // set before parsing, so that `--threads` can replace it.
    options.threads = int(std::max(1u, std::thread::hardware_concurrency()));
    CLI::App app("Paints the art of Vorlan: every sheet at three scales, the plain pictures and the window icon");
    app.add_option("--out", options.out, "The resource folder that receives images/")->required();
    app.add_option("--stamps", options.stamps, "Where to remember what was painted (default: OUT/../bake-stamps)");
    app.add_option("--threads", options.threads, "How many pictures to paint at once")->check(CLI::PositiveNumber);
    app.add_flag("--force", options.force, "Repaint everything, changed or not");
    app.add_option("--only", options.only, "Paint only the pictures whose path holds one of these words");
    app.add_option("--contact-sheets", options.contactSheets,
                   "Also write a contact sheet of every atlas into this folder");
    // Returns from `main` at once on `--help` or a bad argument, so nothing below runs with
    // half-read options.
    CLI11_PARSE(app, argc, argv);
    // Has to follow the parsing, since it is derived from `--out`: build/res gives
    // build/bake-stamps.
    if (options.stamps.empty()) options.stamps = options.out.parent_path() / "bake-stamps";

    PainterRegistry painters;
    addInterfacePainters(painters);
    addGameplayPainters(painters);
    // A failed bake prints its message and exits with 1, so that a calling build can stop.
    try {
        bake(painters, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
