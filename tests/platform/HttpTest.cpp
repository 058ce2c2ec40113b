/*
 * Runs CurlHttp against a real HTTP server on this machine and checks what its listeners hear. A
 * request is posted, waitForAnswers blocks until the transfers are over, and a later poll calls
 * the listeners. The helper answer goes through that sequence for one request; the tests on frames
 * and on nested posts do it by hand. The routes of LocalServer are shaped to bring out replies,
 * size limits and timeouts.
 */
#include "platform/net/CurlHttp.h"

#include "support/Folders.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace vorlan {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MEGABYTE = 1 << 20;

/// A server on 127.0.0.1 that answers on its own thread for as long as it lives.
class LocalServer {
public:
    // Takes any httplib server, so that the TLS test can pass an SSLServer and get the same
    // routes.
    explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        server_->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, "text/plain");
        });
        server_->Post("/type", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type"), "text/plain");
        });
        // The request body is the decimal length wanted: "1048576" is answered with that many
        // letters.
        server_->Post("/bytes", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::string(std::stoul(request.body), 'x'), "text/plain");
        });
        server_->Post("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Must stay above the 200 ms timeout and the 300 ms bound that tests hold against this
            // route.
            std::this_thread::sleep_for(400ms);
            response.set_content("late", "text/plain");
        });
        // Binding comes before the thread starts, so port_ is fixed by the time the constructor
        // returns and url can use it at once.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }
    ~LocalServer() {
        // Makes listen_after_bind return; without it the join would wait for ever.
        server_->stop();
        thread_.join();
    }

    std::string url(std::string_view path, std::string_view scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

/// Posts one request and plays the frames of the headless game until its answer comes.
std::optional<HttpResponse> answer(Http& http, HttpRequest request) {
    std::optional<HttpResponse> answered;
    int calls = 0;
    http.post(std::move(request), [&](const HttpResponse& response) {
        answered = response;
        ++calls;
    });
    EXPECT_FALSE(answered) << "a listener runs in a later poll";
    http.waitForAnswers();
    http.poll();
    // The second poll shows that an answer is handed over once and not again.
    http.poll();
    EXPECT_EQ(calls, 1);
    return answered;
}

TEST(Http, DeliversTheReplyWhateverItsStatus) {
    LocalServer server;
    CurlHttp http;
    struct Case {
        std::string path;
        int status;
        std::string body;
    };
    // A 404 is an answer like any other: isError stays false and the status tells. /type sends
    // back the header it got, which shows that contentType goes out.
    for (const auto& [path, status, body] :
         {Case{"/echo", 200, "{\"name\":\"Ada\"}"}, {"/type", 200, "application/json"}, {"/nowhere", 404, ""}}) {
        const auto response =
            answer(http, {.url = server.url(path), .contentType = "application/json", .body = R"({"name":"Ada"})"});
        ASSERT_TRUE(response) << path;
        EXPECT_FALSE(response->isError) << path;
        EXPECT_EQ(response->status, status) << path;
        EXPECT_EQ(response->body, body) << path;
    }
}

TEST(Http, NoAnswerInTimeOrInSizeIsAnError) {
    LocalServer server;
    CurlHttp http({}, {.connect = 200ms, .whole = 200ms});
    struct Case {
        std::string url;
        std::string body;
        bool isError;
    };
    // Exactly 1,048,576 bytes are accepted and one more is an error. /slow answers after 400 ms,
    // past the limit of 200.
    for (const auto& [url, body, isError] : {Case{server.url("/bytes"), std::to_string(MEGABYTE), false},
                                             {server.url("/bytes"), std::to_string(MEGABYTE + 1), true},
                                             {server.url("/slow"), "", true},
                                             {"http://127.0.0.1:1/closed", "", true},
                                             {"file:///etc/hostname", "", true}}) {
        const auto response = answer(http, {.url = url, .body = body});
        ASSERT_TRUE(response) << url;
        EXPECT_EQ(response->isError, isError) << url << " " << body;
        EXPECT_EQ(response->body.size(), isError ? 0 : MEGABYTE) << url << " " << body;
    }
}

TEST(Http, AFrameNeverWaitsForTheNetwork) {
    LocalServer server;
    CurlHttp http;
    bool isAnswered = false;
    http.post({.url = server.url("/slow")}, [&](const HttpResponse&) { isAnswered = true; });
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 5; ++frame) {
        const auto before = std::chrono::steady_clock::now();
        http.poll();
        EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms) << "frame " << frame;
    }
    EXPECT_FALSE(isAnswered);
    // Shows that the check above was made well before /slow can reply at 400 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 300ms);
    http.waitForAnswers();
    http.poll();
    EXPECT_TRUE(isAnswered);
}

TEST(Http, AListenerMayPostAndWhatIsLeftInFlightIsDropped) {
    LocalServer server;
    // Declared outside the inner block, since the listeners write to it by reference and http is
    // destroyed first.
    std::vector<std::string> heard;
    {
        CurlHttp http;
        http.post({.url = server.url("/echo"), .body = "first"}, [&](const HttpResponse& response) {
            heard.push_back(response.body);
            http.post({.url = server.url("/echo"), .body = "second"},
                      [&](const HttpResponse& again) { heard.push_back(again.body); });
        });
        http.waitForAnswers();
        http.poll();
        // The second post was made during the poll above, so it needs a wait and a poll of its
        // own.
        http.waitForAnswers();
        http.poll();
        http.post({.url = server.url("/slow")}, [&](const HttpResponse&) { heard.push_back("late"); });
        http.poll();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST(Http, TrustsTheCertificatesOfItsCaFileOverTheSystems) {
    test::TempDir folder;
    const auto cert = folder / "cert.pem", key = folder / "key.pem";
    // The certificate is signed by itself, so no system store vouches for it. The address is in
    // subjectAltName because the host in the URL is an IP.
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout " +
        key.string() + " -out " + cert.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    LocalServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));

    for (const auto& [caFile, isError] : {std::pair{cert, false}, {std::filesystem::path(), true}}) {
        CurlHttp http(caFile);
        const auto response = answer(http, {.url = server.url("/echo", "https"), .body = "safe"});
        ASSERT_TRUE(response);
        EXPECT_EQ(response->isError, isError) << "CA file '" << caFile.string() << "'";
        EXPECT_EQ(response->body, isError ? "" : "safe");
    }
    EXPECT_THROW(CurlHttp(folder / "missing.pem"), std::runtime_error);
}

}  // namespace
}  // namespace vorlan
