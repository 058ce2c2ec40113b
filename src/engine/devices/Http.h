#pragma once

#include <functional>
#include <string>

namespace vorlan {

struct HttpRequest {
    std::string url;
    std::string contentType;
    std::string body;
};

struct HttpResponse {
    bool isError = false;  ///< No answer came: no connection, a bad certificate, a time-out.
    int status = 0;
    std::string body;
};

/// Posts forms without ever making a frame wait. Lives as long as the program; requests still in flight when it
/// goes are dropped without their callbacks.
class Http {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// `listener` runs exactly once, inside a later `poll`.
    virtual void post(HttpRequest request, Listener listener) = 0;
    /// Delivers the answers that have arrived. Called once a frame.
    virtual void poll() = 0;
    /// Blocks until every request in flight can be delivered by the next `poll`. For the headless game, whose
    /// replies must not depend on the speed of the network.
    virtual void waitForAnswers() = 0;
};

}  // namespace vorlan
