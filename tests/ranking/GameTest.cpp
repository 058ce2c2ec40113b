/*
 * Drives the ranking screen over real loopback sockets, through CurlHttp, against a ServerProcess
 * or an in-process BadServer that misbehaves in one chosen way. The tests step the game until rows
 * or a message appear, then look at the screen and the saved profile. A good exchange ends with
 * isSyncProfile true; where the first post fails, userID must stay as it was and the flag false.
 * An exchange that never completes shows the "entfal" text, while an answer that arrives but can't
 * be used shows "edbnav".
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "cipher/Cipher.h"
#include "platform/net/CurlHttp.h"
#include "ranking/Certificates.h"
#include "ranking/RankingGame.h"
#include "ranking/ServerProcess.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/RankingClient.h"

namespace vorlan::test {
namespace {

using namespace std::chrono_literals;

std::string address(std::string_view scheme, int port) {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port);
}

/// The player has a run of `score` to send, as after a first game.
void scored(RankingGame& game, std::int64_t score) {
    const Cipher cipher(DEFAULT_SCORE_PASS);
    game.data().setProfile("nScore", cipher.encryptNumber(score));
    game.data().setProfile("nScoreNotSync", cipher.encryptNumber(score));
}

TEST(RankingFromTheGame, RegistersAndShowsItsListOverHttpAndHttps) {
    const Certificates certificates;
    TempDir dir;
    struct Case {
        std::string scheme;
        std::vector<std::string> flags;
    };
    for (const auto& [scheme, flags] :
         {Case{"http", {}}, Case{"https", {"--cert", certificates.cert(), "--key", certificates.key()}}}) {
        // Each scheme has a database of its own, http.db and https.db. With a shared one the
        // second pass would meet the player of the first, and the list would no longer be one row.
        ServerProcess server(dir / (scheme + ".db"), flags);
        CurlHttp http(scheme == "https" ? certificates.ca() : std::filesystem::path());
        RankingGame game(http, address(scheme, server.port()));
        scored(game, 4321);
        game.openRanking(3);
        // A message ends the wait as well as a row, so a failed exchange is reported at once with
        // its text by the next check.
        ASSERT_TRUE(game.stepUntil([&] { return !game.rowNames().empty() || !game.message().empty(); })) << scheme;
        EXPECT_EQ(game.message(), "") << scheme;
        EXPECT_EQ(game.rowNames(), std::vector<std::string>{"Ada Lima"}) << scheme;
        EXPECT_TRUE(game.hasHighlight()) << scheme;
        const auto& id = game.profile("userID");
        ASSERT_TRUE(id.is_string()) << scheme;
        EXPECT_EQ(id.get<std::string>().size(), 32U) << scheme << ": " << id;
        EXPECT_EQ(game.profile("isSyncProfile"), true) << scheme;
        // The score can appear in a later frame than the names. The result is not checked here
        // because the line below repeats the question; 4321 is looked for with its thousands
        // comma.
        game.stepUntil([&] { return game.shows(" 4,321"); });
        EXPECT_TRUE(game.shows(" 4,321")) << scheme;
    }
}

TEST(RankingFromTheGame, ACertificateThatDoesNotVerifyIsANetworkError) {
    const Certificates certificates;
    TempDir dir;
    ServerProcess server(dir / "ranking.db", {"--cert", certificates.cert(), "--key", certificates.key()});
    // Two ways of not knowing the signer: an authority that signed something else, and no
    // authority file given at all. Both must end before the profile is touched.
    for (const auto& ca : {certificates.strangerCa(), std::filesystem::path()}) {
        CurlHttp http(ca);
        RankingGame game(http, address("https", server.port()));
        const auto firstId = game.profile("userID");
        game.openRanking();
        ASSERT_TRUE(game.stepUntil([&] { return !game.message().empty(); })) << ca;
        EXPECT_EQ(game.message(), game.game.i18n.getString("entfal")) << ca;
        EXPECT_EQ(game.profile("userID"), firstId) << ca;
        EXPECT_EQ(game.profile("isSyncProfile"), false) << ca;
    }
}

/// A server that answers both posts in one bad way, on its own thread, until it goes. A held answer waits until
/// `release`; a hanging one never comes.
class BadServer {
public:
    enum Kind { HELD, HANGS, STATUS_500, HTML, WRONG_SHAPE, HUGE };

    explicit BadServer(Kind kind) : kind_(kind) {
        // One request per connection, so no worker thread sits on an idle keep-alive connection
        // when the server has to stop.
        server_.set_keep_alive_max_count(1);
        const auto handler = [this](const httplib::Request&, httplib::Response& response) {
            ++posts;
            switch (kind_) {
            case HELD:
            case HANGS: {
                std::unique_lock hold(lock_);
                // The predicate is tested before sleeping, so a release() that comes before the
                // request is not lost. On closing, the handler returns without content, just to
                // let its thread end.
                open_.wait(hold, [this] { return isReleased_ || isClosing_; });
                if (isClosing_) return;
                response.set_content("<html>late</html>", "text/html");
                break;
            }
            case STATUS_500:
                response.status = 500;
                // The body is a perfectly good registration reply, so the status alone has to make
                // the client refuse it.
                response.set_content(R"({"i":"0123456789abcdef0123456789abcdef"})", "application/json");
                break;
            case HTML: response.set_content("<html><body>Down for upkeep</body></html>", "text/html"); break;
            case WRONG_SHAPE:
                // Valid JSON of the wrong types: an object where a list is an array, and an "i"
                // that is an array instead of a string.
                response.set_content(R"({"players":[{"name":"Ada"}],"i":[7]})", "application/json");
                break;
            case HUGE:
                // The declared length is 104,857,600 bytes, sent in chunks of at most 65,536, so
                // 1,600 calls would be needed for all of it. The first chunk is all opening
                // brackets and the later ones are spaces; nothing of the full size is held in
                // memory here.
                response.set_content_provider(100u << 20, "application/json",
                                              [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                                  const std::string chunk(std::min<std::size_t>(length, 1 << 16),
                                                                          offset == 0 ? '[' : ' ');
                                                  return sink.write(chunk.data(), chunk.size());
                                              });
                break;
            }
        };
        server_.Post("/profile.php", handler);
        server_.Post("/ranking.php", handler);
        // Bound before the thread starts, so url() has the real port as soon as the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // The order matters: handlers asleep on the condition must be told to leave before the server
    // is stopped, since the listening thread can't finish while a worker is still in a handler,
    // and join() would then wait forever.
    ~BadServer() {
        {
            const std::lock_guard hold(lock_);
            isClosing_ = true;
        }
        open_.notify_all();
        server_.stop();
        thread_.join();
    }

    void release() {
        {
            const std::lock_guard hold(lock_);
            isReleased_ = true;
        }
        open_.notify_all();
    }
    std::string url() const { return address("http", port_); }

    // Counts the posts to both paths. It is atomic because the server's threads raise it while the
    // test thread reads it.
    std::atomic<int> posts = 0;

private:
    Kind kind_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Guards the two flags below; handler threads read them while the test thread sets them.
    std::mutex lock_;
    std::condition_variable open_;
    bool isReleased_ = false;
    bool isClosing_ = false;
};

/// An address where nothing listens: a port of the loopback that was free a moment ago.
std::string refusingUrl() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, getsockname() reads back its number, and closing
    // the socket leaves that port without a listener.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
    close(probe);
    // The local variable hides the address() function here, so the URL is put together by hand.
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

TEST(RankingFromTheGame, EveryBadServerGivesItsMessageAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::optional<BadServer::Kind> kind;  // none: nobody listens
        const char* message;
    };
    for (const auto& [what, kind, message] : {
             Case{"refuses", std::nullopt, "entfal"},
             Case{"hangs", BadServer::HANGS, "entfal"},
             Case{"answers 500", BadServer::STATUS_500, "edbnav"},
             Case{"answers HTML", BadServer::HTML, "edbnav"},
             Case{"answers the wrong shape", BadServer::WRONG_SHAPE, "edbnav"},
             Case{"answers 100 MB", BadServer::HUGE, "entfal"},
         }) {
        // Declared before http and game so that it is destroyed after them.
        std::optional<BadServer> server;
        if (kind) server.emplace(*kind);
        // A hanging server costs each of the ten posts the whole limit; a short one keeps the test short.
        CurlHttp http({}, kind == BadServer::HANGS ? HttpLimits{.connect = 1s, .whole = 1s} : HttpLimits{});
        RankingGame game(http, server ? server->url() : refusingUrl());
        const auto firstId = game.profile("userID");
        game.openRanking();
        ASSERT_TRUE(game.stepUntil([&] { return !game.message().empty(); })) << what;
        EXPECT_EQ(game.message(), game.game.i18n.getString(message)) << what;
        EXPECT_EQ(game.profile("userID"), firstId) << what;
        EXPECT_EQ(game.profile("isSyncProfile"), false) << what;
        // Read before the second list is asked for, as that adds posts of its own.
        if (server) {
            EXPECT_EQ(server->posts, RankingClient::MAX_SYNC_TRIES) << what << ": nine profiles, one query";
        }

        // The screen answers its buttons again: another list is asked for and gets its message in turn.
        game.run(1000);
        game.pressType(2);
        // The old message has to go first; otherwise the next wait would end at once on the text
        // of the previous request.
        ASSERT_TRUE(game.stepUntil([&] { return game.message().empty(); })) << what;
        ASSERT_TRUE(game.stepUntil([&] { return !game.message().empty(); })) << what;
        EXPECT_EQ(game.message(), game.game.i18n.getString(message)) << what;
    }
}

TEST(RankingFromTheGame, FramesGoOnWhileTheServerHoldsItsAnswer) {
    BadServer server(BadServer::HELD);
    CurlHttp http;
    RankingGame game(http, server.url());
    // A profile already marked as synchronised needs no profile post first, so the single post
    // held by the server is the list query.
    game.data().setProfile("isSyncProfile", true);
    game.openRanking();
    ASSERT_TRUE(game.stepUntil([&] { return server.posts == 1; }));
    // The type buttons slide in on the interface's clock while the answer is out; a frame that waited would stop them.
    for (int frame = 0; frame < 120; ++frame) game.step();
    EXPECT_EQ(game.message(), "");
    EXPECT_EQ(game.buttonX("rank4"), game.game.constants.RIGHT - 27);
    server.release();
    ASSERT_TRUE(game.stepUntil([&] { return !game.message().empty(); }));
    // The released answer is an HTML page, hence the message for an unusable reply and not the one
    // for a failed connection.
    EXPECT_EQ(game.message(), game.game.i18n.getString("edbnav"));
}

}  // namespace
}  // namespace vorlan::test

namespace vorlan::test {
namespace {

TEST(RankingFromTheGame, APlayerWhoNeverChoseACountryIsRankedWithoutOne) {
    TempDir dir;
    ServerProcess server(dir / "ranking.db");
    CurlHttp http;
    RankingGame game(http, address("http", server.port()));
    // Blanked before the first registration, so the server receives the empty value with the new
    // player and must still answer with a row.
    game.data().setProfile("country", "");
    scored(game, 12);
    game.openRanking(4);
    ASSERT_TRUE(game.stepUntil([&] { return !game.rowNames().empty() || !game.message().empty(); }));
    EXPECT_EQ(game.rowNames(), std::vector<std::string>{"Ada Lima"});
    EXPECT_EQ(game.profile("isSyncProfile"), true);
}

}  // namespace
}  // namespace vorlan::test
