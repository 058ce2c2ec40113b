#pragma once

#include <filesystem>
#include <string>

namespace vorlan {

/// What the game hands to the rest of the machine: links to open, a picture to share, the store's rating page, the
/// install event of the social service.
/// The desktop opens a browser; the headless game lists them. Lives as long as the program.
class Outside {
public:
    virtual ~Outside() = default;
    /// Only http and https links are opened; false for any other, and for one that could not be opened.
    virtual bool openUrl(const std::string& url) = 0;
    /// Shares a saved picture; `link` goes with it when it is not empty.
    virtual void share(const std::filesystem::path& picture, const std::string& link) = 0;
    virtual void rate(const std::string& storeUrl) = 0;
    /// Whether a picture can be shared to `service` ("twitter", "facebook") at all, asked before one is taken. A
    /// machine that shares saved pictures can share to every service.
    virtual bool canShare(const std::string& /*service*/) { return true; }
    /// Tells the social service that the game was installed and started; once a launch. A machine without a social
    /// service has nothing to tell.
    virtual void announceInstall() {}
};

}  // namespace vorlan
