// A seeded monkey let loose on the headless game, checking as it goes what must always hold.

#include "Crossings.h"
#include "Monkey.h"
#include "SkilledMonkey.h"

#include <fmt/format.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

namespace {

/// The most starts of the game an outing leaves command files for.
constexpr int MOST_STARTS = 64;

/// What one outing came to, as its process hands it back.
struct Outing {
    // Kept here as well as in the parent's record of the child, so a report can name its outing
    // even when the process died.
    std::uint32_t seed = 0;
    double minutes = 0;
    bool isFault = false;
    // Stays all zero for the plain monkey, which counts no depth.
    vorlan::OutingDepth depth;
    std::string report;  ///< its line, or the fault with the commands that show it again
};

// What all outings of one call share. Each outing works on its own copy of the options, so the
// plan itself stays unchanged while outings run.
struct Plan {
    // The seed in here is the first outing's; the data folder and the log are filled in for each
    // outing.
    vorlan::MonkeyOptions options;
    std::filesystem::path logDir;
    std::filesystem::path drive;
    bool isSkilled = false;
};

// Depends on nothing but the plan and the seed, so the parent can work out the same name after the
// child has died. Each start of the game has its own file, with the start's number added: seed 7
// gives vorlan-monkey-7.commands.1, then .2.
std::filesystem::path commandsOf(const Plan& plan, std::uint32_t seed) {
    return plan.logDir / fmt::format("vorlan-monkey-{}.commands", seed);
}

// Gives one shell line for each file, in the order given, which has to be the order of the starts.
// FOLDER is printed as it stands, for the reader to replace.
std::string replayLines(const Plan& plan, const std::string& flags, const std::vector<std::filesystem::path>& files) {
    std::string lines;
    for (const auto& file : files) {
        lines += fmt::format("  {} --data-dir FOLDER {} < {}\n", plan.drive.string(), flags, file.string());
    }
    return lines;
}

std::string faultLine(std::uint32_t seed, const std::string& fault, std::size_t commands) {
    return fmt::format(
        "vorlan-monkey: seed {}: {} after {} commands. To see it again, on an empty folder, feed the "
        "headless game each file in turn:\n",
        seed, fault, commands);
}

/// Plays one outing in this process, telling `started` the flags that replay it; its data folder and commands are
/// removed when it holds.
Outing playOuting(const Plan& plan, std::uint32_t seed, const std::function<void(const std::string&)>& started) {
    vorlan::MonkeyOptions one = plan.options;
    one.seed = seed;
    one.dataDir = plan.logDir / fmt::format("vorlan-monkey-{}", seed);
    one.log = commandsOf(plan, seed);
    // What an earlier outing with this seed left behind would change the course of play, and the
    // replay is promised to work from an empty folder.
    std::filesystem::remove_all(one.dataDir);
    std::filesystem::create_directories(one.dataDir);
    Outing outing{.seed = seed};
    std::optional<std::string> fault;
    std::unique_ptr<vorlan::Monkey> monkey;
    try {
        if (plan.isSkilled) {
            monkey = std::make_unique<vorlan::SkilledMonkey>(one);
        } else {
            monkey = std::make_unique<vorlan::Monkey>(one);
        }
        // The flags go out before play begins: if the game crashes in the run, the parent has no
        // other way to learn them.
        started(monkey->replayFlags());
        fault = monkey->run();
    } catch (const std::exception& error) {
        fault = fmt::format("the game stopped: {}", error.what());
    }
    // There is no monkey when its constructor threw; the minutes and the depth then stay at zero.
    if (monkey) {
        outing.minutes = monkey->playedMinutes();
        if (const auto* skilled = dynamic_cast<const vorlan::SkilledMonkey*>(monkey.get())) {
            outing.depth = skilled->depth();
        }
    }
    const vorlan::OutingDepth& d = outing.depth;
    const std::string depth = plan.isSkilled
                                  ? fmt::format(", bonus waves {}, bosses {}, continues {}, special moves {}",
                                                d.bonusWaves, d.bosses, d.continues, d.specialMoves)
                                  : "";
    // A fault returns before the clean-up below, so the data folder and the command files stay for
    // the replay.
    if (fault) {
        outing.isFault = true;
        outing.report = faultLine(seed, *fault + depth, monkey ? monkey->commandCount() : 0);
        if (monkey) outing.report += replayLines(plan, monkey->replayFlags(), monkey->logs());
        return outing;
    }
    // The monkey is certain to exist here, as a failed construction has set a fault and returned
    // above.
    outing.report =
        fmt::format("seed {}: {:.1f} minutes of play, {} commands, {} menus, {} starts{}: all held\n", seed,
                    monkey->playedMinutes(), monkey->commandCount(), monkey->menuVisits(), monkey->starts(), depth);
    // The monkey is destroyed before its folder is removed, so that nothing its destructor does
    // can touch the folder afterwards.
    monkey.reset();
    std::filesystem::remove_all(one.dataDir);
    // Tries every number an outing may have used; removing a file that does not exist is no error.
    for (int start = 1; start <= MOST_STARTS; ++start) {
        std::filesystem::remove(one.log.string() + "." + std::to_string(start));
    }
    return outing;
}

/// One outing played in a process of its own, so that outings run side by side and a crash of the game is one
/// outing's fault rather than the end of the monkey.
struct Child {
    pid_t pid = -1;
    int pipe = -1;
    std::uint32_t seed = 0;
    std::string received;
};

// Forks a child that plays the outing and sends its result through a pipe, then leaves by _exit,
// so that it never returns into the parent's loop. The parent gets the reading end, which
// finishOuting closes.
Child startOuting(const Plan& plan, std::uint32_t seed) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error(std::string("no pipe: ") + std::strerror(errno));
    // Text still in the buffers would be copied into the child by the fork and could be printed
    // twice.
    std::cout << std::flush;
    std::cerr << std::flush;
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(std::string("cannot start an outing: ") + std::strerror(errno));
    if (pid == 0) {
        ::close(ends[0]);
        // A write to a pipe may take only part of the message, so the loop goes on from what was
        // sent.
        const auto send = [&](const std::string& message) {
            std::size_t sent = 0;
            while (sent < message.size()) {
                const ssize_t n = ::write(ends[1], message.data() + sent, message.size() - sent);
                if (n <= 0) break;
                sent += std::size_t(n);
            }
        };
        const Outing outing = playOuting(plan, seed, [&](const std::string& flags) { send(flags + "\n"); });
        const vorlan::OutingDepth& d = outing.depth;
        // The second message is a line of six numbers and then the report, which may have several
        // lines. "12.5 0 2 1 0 3" means 12.5 minutes, no fault, two bonus waves, one boss, no
        // continue and three special moves. The order must match the reading in finishOuting.
        send(fmt::format("{} {} {} {} {} {}\n{}", outing.minutes, outing.isFault ? 1 : 0, d.bonusWaves, d.bosses,
                         d.continues, d.specialMoves, outing.report));
        ::_exit(0);
    }
    ::close(ends[1]);
    // With the parent's writing end closed, the pipe reports its end once the child is gone, and
    // children forked later do not inherit that end.
    return {.pid = pid, .pipe = ends[0], .seed = seed};
}

/// What a finished child handed back; a child that died without a word crashed, and its commands say how.
Outing finishOuting(const Plan& plan, Child& child) {
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    ::close(child.pipe);
    Outing outing{.seed = child.seed};
    std::istringstream in(child.received);
    std::string flags;
    std::getline(in, flags);
    int isFault = 0;
    vorlan::OutingDepth& d = outing.depth;
    // The numbers are read only after a normal exit with status 0, so a crashed outing adds no
    // minutes or depth to the totals.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
        in >> outing.minutes >> isFault >> d.bonusWaves >> d.bosses >> d.continues >> d.specialMoves) {
        // Skips the line break after the numbers; the rest is the report, taken whole with its own
        // line breaks.
        in.ignore(1);
        outing.isFault = isFault != 0;
        outing.report.assign(std::istreambuf_iterator<char>(in), {});
        return outing;
    }
    const std::string how = WIFSIGNALED(status) ? fmt::format("the game crashed with signal {} ({})", WTERMSIG(status),
                                                              strsignal(WTERMSIG(status)))
                                                : fmt::format("the game ended with status {}", WEXITSTATUS(status));
    std::vector<std::filesystem::path> files;
    // The monkey's own list of logs died with the child, so the files are looked for by number,
    // which also puts them in replay order.
    for (int start = 1; start <= MOST_STARTS; ++start) {
        const auto file = std::filesystem::path(commandsOf(plan, child.seed).string() + "." + std::to_string(start));
        if (std::filesystem::exists(file)) files.push_back(file);
    }
    outing.isFault = true;
    outing.report = fmt::format(
                        "vorlan-monkey: seed {}: {}. To see it again, on an empty folder, feed the headless "
                        "game each file in turn:\n",
                        child.seed, how) +
                    replayLines(plan, flags, files);
    return outing;
}

}  // namespace

// Returns 0 when all held, 1 after a fault or a failed poll, and 2 for a bad crossing step; the
// option parser has exit codes of its own.
int main(int argc, char** argv) {
    CLI::App cli("Plays the headless game as a monkey would, and checks as it goes.", "vorlan-monkey");
    Plan plan;
    int seeds = 1;
    int jobs = 1;
    // Set before the options are added, since the help text captures the default at that moment.
    plan.logDir = std::filesystem::temp_directory_path();
    cli.add_option("--seed", plan.options.seed, "The first outing's seed")->capture_default_str();
    cli.add_option("--seeds", seeds, "How many outings, each with the next seed")->capture_default_str();
    cli.add_option("--game-minutes", plan.options.gameMinutes, "Minutes of play in each outing")->capture_default_str();
    cli.add_option("--ranking-url", plan.options.rankingUrl, "A ranking server to talk to, or to fail to reach");
    cli.add_option("--logs", plan.logDir, "Where the commands of each outing are written")->capture_default_str();
    // With at least one job allowed, the loop below can always start an outing while none is
    // running.
    cli.add_option("--jobs", jobs, "How many outings are played side by side")
        ->capture_default_str()
        ->check(CLI::Range(1, 256));
    cli.add_flag("--skilled", plan.isSkilled,
                 "Let the test players play the runs, the boss fights and the bonus waves, on a saved game that owns "
                 "continues, charges and assists, and cut in at random moments");
    bool isKeepingOn = false;
    cli.add_flag("--keep-going", isKeepingOn, "After a fault, report it and go on with the next outing");
    bool isCrossing = false;
    vorlan::CrossingOptions crossings;
    cli.add_flag("--crossings", isCrossing,
                 "Instead of outings, cross each timed event of a run with a fatal hit and a suspend, step by step; "
                 "VORLAN_CROSSING_STEP_MS sets the step");
    cli.add_option("--event", crossings.event, "With --crossings, only the event of this name")
        ->check(CLI::IsMember(vorlan::crossingEvents()));
    CLI11_PARSE(cli, argc, argv);
    if (isCrossing) {
        if (const char* step = std::getenv("VORLAN_CROSSING_STEP_MS")) {
            char* end = nullptr;
            crossings.stepMs = std::strtod(step, &end);
            // Refuses text without a number, text after the number, as in "10ms", and values below
            // 1. The negated comparison also catches "nan", for which every comparison is false.
            if (end == step || *end != '\0' || !(crossings.stepMs >= 1)) {
                std::cerr << fmt::format(
                    "vorlan-monkey: VORLAN_CROSSING_STEP_MS must be a number of milliseconds from 1 up, not \"{}\"\n",
                    step);
                return 2;
            }
        }
        crossings.logDir = plan.logDir;
        return vorlan::runCrossings(crossings, std::cout) == 0 ? 0 : 1;
    }
    // Taken from the running program's own place, so the replay lines hold a full path whatever
    // the working folder is.
    plan.drive = std::filesystem::canonical("/proc/self/exe").parent_path() / "vorlan-drive";

    double totalMinutes = 0;
    int faults = 0;
    int played = 0;
    vorlan::OutingDepth total;
    std::map<int, Child> running;  // by pipe
    int next = 0;
    // After a fault no new outing starts, but those already running are played out and reported.
    const auto isStopping = [&] { return faults > 0 && !isKeepingOn; };
    while (next < seeds || !running.empty()) {
        while (next < seeds && int(running.size()) < jobs && !isStopping()) {
            // Seeds count up from the first: --seed 7 with --seeds 3 plays 7, 8 and 9.
            Child child = startOuting(plan, plan.options.seed + std::uint32_t(next++));
            running.emplace(child.pipe, std::move(child));
        }
        // Reached when a fault stops the starts while seeds are left; without it, poll would wait
        // forever on an empty list.
        if (running.empty()) break;
        // A fresh list each round, which also lets the loop below erase from the map while it goes
        // on.
        std::vector<pollfd> watched;
        for (const auto& [pipe, child] : running) watched.push_back({.fd = pipe, .events = POLLIN});
        if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) {
            std::cerr << "vorlan-monkey: " << std::strerror(errno) << '\n';
            return 1;
        }
        for (const pollfd& seen : watched) {
            // Compared with zero and not with POLLIN, because the end of a child may show only as
            // a hang-up.
            if (seen.revents == 0) continue;
            Child& child = running.at(seen.fd);
            char buffer[4096];
            // Draining the pipe while the child runs keeps a long report from filling it and
            // blocking the child. Whatever does not fit the buffer is picked up in the next round.
            const ssize_t n = ::read(seen.fd, buffer, sizeof buffer);
            if (n > 0) {
                child.received.append(buffer, std::size_t(n));
                continue;
            }
            // The child is a reference into the map, so it is finished before it is erased. The
            // erasing must come before the next start, as a new pipe may get the number just
            // closed.
            const Outing outing = finishOuting(plan, child);
            running.erase(seen.fd);
            ++played;
            totalMinutes += outing.minutes;
            total.bonusWaves += outing.depth.bonusWaves;
            total.bosses += outing.depth.bosses;
            total.continues += outing.depth.continues;
            total.specialMoves += outing.depth.specialMoves;
            if (outing.isFault) {
                ++faults;
                std::cerr << outing.report << std::flush;
            } else {
                std::cout << outing.report << std::flush;
            }
        }
    }
    const std::string depth = plan.isSkilled
                                  ? fmt::format(" (bonus waves {}, bosses {}, continues {}, special moves {})",
                                                total.bonusWaves, total.bosses, total.continues, total.specialMoves)
                                  : "";
    std::cout << fmt::format("{:.1f} hours of play in {} outings{}: {}\n", totalMinutes / 60, played, depth,
                             faults == 0 ? "all held" : fmt::format("{} did not hold", faults));
    return faults == 0 ? 0 : 1;
}
