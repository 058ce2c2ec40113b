#pragma once

#include "engine/devices/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <list>
#include <memory>
#include <vector>

namespace vorlan {

/// How long a request may take and how long its reply may be.
struct HttpLimits {
    std::chrono::milliseconds connect{5000};
    std::chrono::milliseconds whole{15000};
    /// A longer reply is cut off there and counts as no answer.
    std::size_t replyBytes = 1 << 20;
};

/// Posts forms over HTTP or HTTPS with libcurl's multi interface, opened with the first request: `poll` moves every
/// transfer on without waiting and hands out what has ended. Every request is bounded in time and in the size of its
/// reply, so a slow or hostile server costs the game nothing but that request. Lives as long as the program; what is in
/// flight when it goes is dropped without its listener.
class CurlHttp final : public Http {
public:
    /// `caFile`, when given, holds the certificates that a server must be signed by, in place of the system's; it is
    /// the setting `ranking-ca`, and one that names no file throws with a line that says so.
    explicit CurlHttp(std::filesystem::path caFile = {}, HttpLimits limits = {});
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;
    ~CurlHttp() override;

    void post(HttpRequest request, Listener listener) override;
    void poll() override;
    void waitForAnswers() override;

private:
    struct Library;
    struct Transfer;

    /// Opens libcurl with the first request; false, and a line said once, when it cannot.
    bool isOpen();

    /// Moves every transfer on and sets aside those that have ended, without delivering them.
    void advance();
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);

    std::filesystem::path caFile_;
    HttpLimits limits_;
    std::unique_ptr<Library> curl_;
    CURLM* multi_ = nullptr;
    bool isMissing_ = false;
    std::list<std::unique_ptr<Transfer>> inFlight_;
    std::list<std::unique_ptr<Transfer>> ended_;
    std::vector<Listener> refused_;  ///< Posted while libcurl could not be opened.
};

}  // namespace vorlan
