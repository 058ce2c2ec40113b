/*
 * Runs HTTP posts in the background of the caller's own loop, with libcurl loaded at run time.
 * `post` sets up a `Transfer` and puts it in `inFlight_`; `advance` lets libcurl work and moves
 * what has finished to `ended_`; `poll` then calls the listeners. Requests made while libcurl is
 * missing wait in `refused_` and are answered by `poll` as errors, so a listener is not called
 * from inside `post`. No thread is started and no lock is taken, so the calls must not overlap.
 */
#include "platform/net/CurlHttp.h"

#include <dlfcn.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace vorlan {

/// The calls of libcurl that the game makes. The library opens with the first request rather than with the program:
/// it brings two dozen libraries of its own, which would otherwise all load before the first frame. It stays open
/// until the program ends.
struct CurlHttp::Library {
    // `decltype` takes only the types from curl's header and makes no reference to the functions
    // themselves, so the program need not be linked against libcurl.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;

    /// Nothing when the library or one of its calls is missing.
    static std::unique_ptr<Library> open() {
        // `RTLD_NOW` makes unresolved symbols fail here rather than at a later call, and
        // `RTLD_LOCAL` keeps libcurl's symbols out of the lookups of libraries loaded afterwards.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return nullptr;
        auto library = std::make_unique<Library>();
        bool isWhole = true;
        const auto find = [&](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
            // One missing function leaves this false for good, whatever is found after it.
            isWhole = isWhole && call;
        };
        find(library->globalInit, "curl_global_init");
        find(library->multiInit, "curl_multi_init");
        find(library->multiCleanup, "curl_multi_cleanup");
        find(library->multiAdd, "curl_multi_add_handle");
        find(library->multiRemove, "curl_multi_remove_handle");
        find(library->multiPerform, "curl_multi_perform");
        find(library->multiInfoRead, "curl_multi_info_read");
        find(library->multiPoll, "curl_multi_poll");
        find(library->easyInit, "curl_easy_init");
        find(library->easyCleanup, "curl_easy_cleanup");
        find(library->easySetopt, "curl_easy_setopt");
        find(library->easyGetinfo, "curl_easy_getinfo");
        find(library->slistAppend, "curl_slist_append");
        find(library->slistFreeAll, "curl_slist_free_all");
        // Safe to call again; it must only precede the first handle.
        if (!isWhole || library->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
        return library;
    }
};

// One request with everything libcurl points into while it runs: the body, the header list and the
// `Transfer` itself, which `receive` gets as its context. It therefore stays at one address on the
// heap, and the lists pass only its pointer around. It has to be taken out of the multi handle
// before it is destroyed.
struct CurlHttp::Transfer {
    explicit Transfer(const Library& curl) : curl(curl), easy(curl.easyInit()) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle still refers to the header list, so it goes first. Freeing a null list does
        // nothing.
        curl.easyCleanup(easy);
        curl.slistFreeAll(headers);
    }

    const Library& curl;
    CURL* easy;
    curl_slist* headers = nullptr;
    std::string body;
    Listener listener;
    HttpResponse response;
    std::size_t replyLimit = 0;
    bool isCutOff = false;
};

CurlHttp::CurlHttp(std::filesystem::path caFile, HttpLimits limits) : caFile_(std::move(caFile)), limits_(limits) {
    std::error_code error;
    // With the error code given, a path that cannot be examined counts as no file instead of
    // throwing from the filesystem library.
    if (!caFile_.empty() && !std::filesystem::is_regular_file(caFile_, error)) {
        throw std::runtime_error("ranking-ca: " + caFile_.string() +
                                 " is not a file: give a file of PEM certificates, or leave the setting empty");
    }
}

CurlHttp::~CurlHttp() {
    // Without a multi handle no `Transfer` was ever made, as `post` refuses before that point.
    if (!multi_) return;
    // The order matters to libcurl: handles leave the multi handle, then they are freed, and the
    // multi handle goes last. Those in `ended_` are already out of it.
    for (auto& transfer : inFlight_) curl_->multiRemove(multi_, transfer->easy);
    inFlight_.clear();
    ended_.clear();
    curl_->multiCleanup(multi_);
}

bool CurlHttp::isOpen() {
    if (multi_) return true;
    // A failure is remembered, so later requests neither search for the library again nor repeat
    // the message.
    if (isMissing_) return false;
    curl_ = Library::open();
    if (curl_) multi_ = curl_->multiInit();
    if (!multi_) {
        isMissing_ = true;
        std::cerr << "vorlan: libcurl does not start, so the game stays offline; reinstall libcurl4\n";
    }
    return multi_ != nullptr;
}

std::size_t CurlHttp::receive(char* data, std::size_t size, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::size_t bytes = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap, while adding `bytes` to
    // the size might. With a limit of 1048576 and 1048000 bytes held, a piece of 576 still fits
    // and one of 577 ends the transfer.
    if (transfer.isCutOff || bytes > transfer.replyLimit - transfer.response.body.size()) {
        transfer.isCutOff = true;
        // This result makes libcurl end the transfer with a write error, which `advance` then
        // finds as a finished message.
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

void CurlHttp::post(HttpRequest request, Listener listener) {
    if (!isOpen()) {
        // Without the library every request fails, as it would without a network.
        refused_.push_back(std::move(listener));
        return;
    }
    auto transfer = std::make_unique<Transfer>(*curl_);
    CURL* easy = transfer->easy;
    transfer->listener = std::move(listener);
    // libcurl does not copy the data of `CURLOPT_POSTFIELDS`, so the body moves to its final place
    // before its pointer is taken below. The URL is copied and may go with the request.
    transfer->body = std::move(request.body);
    transfer->replyLimit = limits_.replyBytes;
    if (!request.contentType.empty()) {
        transfer->headers = curl_->slistAppend(nullptr, ("Content-Type: " + request.contentType).c_str());
    }
    curl_->easySetopt(easy, CURLOPT_URL, request.url.c_str());
    curl_->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which would reach the whole process.
    curl_->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easySetopt(easy, CURLOPT_POST, 1L);
    curl_->easySetopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
    // The size is given because the body may hold zero bytes, at which libcurl would otherwise
    // stop.
    curl_->easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    curl_->easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_->easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect.count()));
    curl_->easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.whole.count()));
    curl_->easySetopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttp::receive);
    curl_->easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (!caFile_.empty()) curl_->easySetopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    if (curl_->multiAdd(multi_, easy) != CURLM_OK) {
        // The listener still gets its answer, from the next `poll`.
        transfer->response.isError = true;
        ended_.push_back(std::move(transfer));
        return;
    }
    inFlight_.push_back(std::move(transfer));
}

void CurlHttp::advance() {
    // This also covers a library that was never opened, when `curl_` is null.
    if (inFlight_.empty()) return;
    int running = 0;
    curl_->multiPerform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_->multiInfoRead(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        for (auto it = inFlight_.begin(); it != inFlight_.end(); ++it) {
            Transfer& transfer = **it;
            if (transfer.easy != message->easy_handle) continue;
            long status = 0;
            curl_->easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            transfer.response.status = static_cast<int>(status);
            // Only a transfer that broke off is an error. A reply such as 404 arrived whole, so it
            // keeps its status and body with `isError` false.
            transfer.response.isError = message->data.result != CURLE_OK || transfer.isCutOff;
            if (transfer.response.isError) transfer.response.body.clear();
            // Removing the handle makes `message` invalid, so its result has to be read before
            // this.
            curl_->multiRemove(multi_, transfer.easy);
            // Splicing moves the list node without touching the `Transfer`. `it` now belongs to
            // `ended_`, so the loop must stop here.
            ended_.splice(ended_.end(), inFlight_, it);
            break;
        }
    }
}

void CurlHttp::poll() {
    advance();
    // A listener may post again; what it posts is delivered by a later poll.
    auto ended = std::move(ended_);
    // A moved-from list may hold anything, so it is emptied before listeners can add to it.
    ended_.clear();
    for (auto& transfer : ended) transfer->listener(transfer->response);
    auto refused = std::move(refused_);
    refused_.clear();
    for (auto& listener : refused) listener(HttpResponse{.isError = true});
}

void CurlHttp::waitForAnswers() {
    advance();
    while (!inFlight_.empty()) {
        // Returns as soon as a connection has something to do, or after 100 ms. A server that
        // never answers ends the loop through the time limit of its transfer. The listeners are
        // not called here but in the next `poll`.
        curl_->multiPoll(multi_, nullptr, 0, 100, nullptr);
        advance();
    }
}

}  // namespace vorlan
