// The whole game without a window, on a simulated clock, worked through standard input.

#include "HeadlessGame.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Formatter.hpp>

#include <iostream>

namespace {

int drive(const vorlan::DriveOptions& options) {
    vorlan::HeadlessGame game(options);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "quit") break;
        // A reply is always text, whatever bytes a command typed into the game.
        std::cout << game.drive().command(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << std::endl;
    }
    game.finish();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("The whole game without a window, worked through standard input.", "vorlan-drive");
    vorlan::DriveOptions options;
    vorlan::addDriveOptions(cli, options);
    try {
        cli.parse(argc, argv);
        vorlan::finishDriveOptions(options);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "vorlan-drive: " << error.what() << "; try --help\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "vorlan-drive: " << error.what() << '\n';
        return 2;
    }
    try {
        return drive(options);
    } catch (const std::exception& error) {
        std::cerr << "vorlan-drive: " << error.what() << '\n';
        return 1;
    }
}
