#include "platform/net/CurlHttp.h"

#include <stdexcept>
#include <string>

namespace vorlan {

struct CurlHttp::Transfer {
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    Listener listener;
    HttpResponse response;
    std::size_t replyLimit = 0;
    bool isCutOff = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

CurlHttp::CurlHttp(std::filesystem::path caFile, HttpLimits limits)
    : caFile_(std::move(caFile)), limits_(limits), multi_(nullptr) {
    // Safe to call again; it must only precede the first handle.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi_ = curl_multi_init())) {
        throw std::runtime_error("libcurl does not start: reinstall libcurl4");
    }
    std::error_code error;
    if (!caFile_.empty() && !std::filesystem::is_regular_file(caFile_, error)) {
        curl_multi_cleanup(multi_);
        throw std::runtime_error("ranking-ca: " + caFile_.string() +
                                 " is not a file: give a file of PEM certificates, or leave the setting empty");
    }
}

CurlHttp::~CurlHttp() {
    for (auto& transfer : inFlight_) curl_multi_remove_handle(multi_, transfer->easy);
    inFlight_.clear();
    ended_.clear();
    curl_multi_cleanup(multi_);
}

std::size_t CurlHttp::receive(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::size_t bytes = size * count;
    if (transfer.isCutOff || bytes > transfer.replyLimit - transfer.response.body.size()) {
        transfer.isCutOff = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

void CurlHttp::post(HttpRequest request, Listener listener) {
    auto transfer = std::make_unique<Transfer>();
    CURL* easy = transfer->easy;
    transfer->listener = std::move(listener);
    transfer->body = std::move(request.body);
    transfer->replyLimit = limits_.replyBytes;
    if (!request.contentType.empty()) {
        transfer->headers = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.whole.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttp::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (!caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        transfer->response.isError = true;
        ended_.push_back(std::move(transfer));
        return;
    }
    inFlight_.push_back(std::move(transfer));
}

void CurlHttp::advance() {
    if (inFlight_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        for (auto it = inFlight_.begin(); it != inFlight_.end(); ++it) {
            Transfer& transfer = **it;
            if (transfer.easy != message->easy_handle) continue;
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            transfer.response.status = static_cast<int>(status);
            transfer.response.isError = message->data.result != CURLE_OK || transfer.isCutOff;
            if (transfer.response.isError) transfer.response.body.clear();
            curl_multi_remove_handle(multi_, transfer.easy);
            ended_.splice(ended_.end(), inFlight_, it);
            break;
        }
    }
}

void CurlHttp::poll() {
    advance();
    // A listener may post again; what it posts is delivered by a later poll.
    auto ended = std::move(ended_);
    ended_.clear();
    for (auto& transfer : ended) transfer->listener(transfer->response);
}

void CurlHttp::waitForAnswers() {
    advance();
    while (!inFlight_.empty()) {
        curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        advance();
    }
}

}  // namespace vorlan
