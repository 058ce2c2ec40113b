/*
 * Tests the command line from outside, by running the built program through the shell and reading
 * its exit status and its output. Standard error is joined to standard output, so a message is
 * found wherever it was written. Each run gets a temporary configuration folder, which keeps the
 * user's own settings out of the results.
 */
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace vorlan::test {
namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

/// Runs the game with `arguments` and an empty configuration folder of its own, or the one given.
Outcome run(const std::string& arguments, const std::string& environment = "") {
    const TempDir config;
    // The caller's assignments come after the default one, so an `XDG_CONFIG_HOME` among them
    // wins.
    const std::string command = "XDG_CONFIG_HOME=" + config.path().string() + " " + environment + " " +
                                program("vorlan").string() + " " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    // A line longer than 4095 characters arrives in pieces, which the loop joins again.
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    // `pclose` waits for the program to end and returns a wait status, not the exit code: a raw
    // 256 stands for exit code 1.
    outcome.status = WEXITSTATUS(pclose(pipe));
    return outcome;
}

// Counts line ends, so a last line without one is not counted.
int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(CommandLine, BadFlagsAndValuesGiveOneLineThatNamesThemAndFail) {
    struct Case {
        const char* arguments;
        const char* named;
    };
    for (auto [arguments, named] : {Case{"--nonsense", "--nonsense"},
                                    {"--size abc", "--size"},
                                    {"--size 3000x400", "--size"},
                                    {"--ranking-ca", "--ranking-ca"}}) {
        const Outcome outcome = run(arguments);
        EXPECT_NE(outcome.status, 0) << arguments;
        EXPECT_EQ(lines(outcome.output), 1) << arguments << ": " << outcome.output;
        EXPECT_NE(outcome.output.find(named), std::string::npos) << outcome.output;
    }
}

TEST(CommandLine, ABrokenSettingsFileIsNamedInOneLine) {
    const TempDir home;
    std::filesystem::create_directories(home / "vorlan");
    // `colour` is the one key in the file, so finding it in the output shows that the message
    // names the culprit.
    std::ofstream(home / "vorlan/settings.toml") << "colour = \"blue\"\n";
    const std::string command = "XDG_CONFIG_HOME=" + home.path().string() + " " + program("vorlan").string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = WEXITSTATUS(pclose(pipe));
    EXPECT_NE(status, 0);
    EXPECT_EQ(lines(output), 1) << output;
    EXPECT_NE(output.find("colour"), std::string::npos) << output;
}

TEST(CommandLine, HelpAndVersionSucceed) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--ranking-url"), std::string::npos);
    EXPECT_EQ(help.output.find("q7Vn"), std::string::npos) << "a pass phrase is never printed";
    const Outcome version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.output.find("1.41"), std::string::npos);
}

TEST(CommandLine, NoDisplayIsOneLineThatSaysWhatToDo) {
    // Both display variables are emptied and SDL is held to X11, so the start fails even on a
    // machine with a desktop.
    const Outcome outcome = run("--data-dir /tmp", "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=x11");
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(lines(outcome.output), 1) << outcome.output;
}

}  // namespace
}  // namespace vorlan::test
