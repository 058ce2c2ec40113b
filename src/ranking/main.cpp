// The ranking server: the ranking service on HTTP or HTTPS, for every game whose `ranking-url` points here.
// It stops cleanly, with every answered post on disk, on SIGTERM or SIGINT. Each flag may come from the environment
// instead, as a service's environment file gives it.

#include <httplib.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "ranking/RankingService.h"

namespace {

constexpr int WORKER_THREADS = 16;
constexpr int REQUESTS_PER_CONNECTION = 1000;
constexpr int KEEP_ALIVE_SECONDS = 1;
/// The status of a command line it cannot take, as the game's; 1 is a server that could not serve.
constexpr int EXIT_WRONG_FLAGS = 2;

std::string faultReply(std::string_view code) {
    return fmt::format(R"({{"e":"{}"}})", code);
}

}  // namespace

int main(int argc, char** argv) {
    using vorlan::ranking::RankingService;

    CLI::App app{"Serves the online ranking of Vorlan", "vorlan-ranking"};
    int port = 0;
    std::string db;
    std::string host = "127.0.0.1";
    std::string scorePass{vorlan::DEFAULT_SCORE_PASS};
    std::string cert;
    std::string key;
    // The manual page names each value as the help does, and a test holds the page to this help.
    CLI::Validator existingFile = CLI::ExistingFile;
    existingFile.description("");
    CLI::Validator portRange = CLI::Range(0, 65535);
    portRange.description("");
    app.add_option("--port", port, "The port to listen on, up to 65535; 0 takes a free one and prints it")
        ->type_name("N")
        ->required()
        ->check(portRange)
        ->envname("VORLAN_RANKING_PORT");
    app.add_option("--db", db, "The ranking's database file, made when missing")
        ->type_name("FILE")
        ->required()
        ->envname("VORLAN_RANKING_DB");
    app.add_option("--host", host, "The address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str()
        ->envname("VORLAN_RANKING_HOST");
    app.add_option("--score-pass", scorePass, "The pass phrase of the scores, as the game has it")
        ->type_name("TEXT")
        ->envname("VORLAN_RANKING_SCORE_PASS");
    auto* certOption = app.add_option("--cert", cert, "The certificate chain for HTTPS, in PEM")
                           ->type_name("FILE")
                           ->check(existingFile)
                           ->envname("VORLAN_RANKING_CERT");
    auto* keyOption = app.add_option("--key", key, "The private key for HTTPS, in PEM")
                          ->type_name("FILE")
                          ->check(existingFile)
                          ->envname("VORLAN_RANKING_KEY");
    certOption->needs(keyOption);
    keyOption->needs(certOption);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "vorlan-ranking: " << error.what() << "; try --help\n";
        return EXIT_WRONG_FLAGS;
    }

    // The signals go to one thread that waits for them, so no handler runs inside the server's work.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<RankingService> service;
    try {
        service = std::make_unique<RankingService>(db, vorlan::ranking::RankingOptions{.scorePass = scorePass});
    } catch (const std::exception& error) {
        std::cerr << "vorlan-ranking: " << error.what() << '\n';
        return 1;
    }

    std::unique_ptr<httplib::Server> server;
    if (cert.empty()) {
        server = std::make_unique<httplib::Server>();
    } else {
        auto secure = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        if (!secure->is_valid()) {
            std::cerr << "vorlan-ranking: " << cert << ", " << key
                      << ": cannot start HTTPS; give a PEM certificate and the private key that belongs to it\n";
            return 1;
        }
        server = std::move(secure);
    }
    server->new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    server->set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
    // A game sends its two posts back to back and then nothing for minutes; an idle connection must not hold one of
    // the few threads for long, nor delay a stop.
    server->set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    server->set_tcp_nodelay(true);  // small replies must not wait for the next packet
    server->set_payload_max_length(RankingService::MAX_BODY);
    for (const std::string_view path : {RankingService::PROFILE_PATH, RankingService::RANKING_PATH}) {
        server->Post(std::string(path), [&service, path](const httplib::Request& request, httplib::Response& response) {
            response.set_content(service->answer(path, request.body), "application/json");
        });
    }
    server->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        const bool elsewhere = response.status == 404 || response.status == 405;
        const auto code = elsewhere ? vorlan::ranking::fault::UNKNOWN_PATH : vorlan::ranking::fault::BAD_BODY;
        response.set_content(faultReply(code), "application/json");
    });

    const int bound = port == 0 ? server->bind_to_any_port(host) : (server->bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        std::cerr << "vorlan-ranking: cannot listen on " << host << " port " << port
                  << "; choose a free port and an address of this machine\n";
        return 1;
    }
    std::cerr << fmt::format("vorlan-ranking: serving {}://{}:{}\n", cert.empty() ? "http" : "https", host, bound)
              << std::flush;

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server->stop();
    });
    const bool served = server->listen_after_bind();
    kill(getpid(), SIGTERM);  // wakes the stopper when the server ended by itself
    stopper.join();
    service.reset();
    return served ? 0 : 1;
}
