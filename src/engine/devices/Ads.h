#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vorlan {

/// The two kinds of advertisement.
inline constexpr const char* AD_INTERSTITIAL = "interstitial";
inline constexpr const char* AD_REWARDED = "incentivizedInterstitial";

/// What the advertising service reports: "init" once it is ready, "displayed" when an ad came on screen,
/// "playbackBegan" when a video started, "hidden" when the ad was closed, "validationExceededQuota" when it refuses
/// more rewarded videos for now. The game's own watchdog adds "bug".
struct AdEvent {
    std::string name = "adsRequest";
    std::string phase;
    /// `AD_INTERSTITIAL`, `AD_REWARDED`, or none.
    std::optional<std::string> type;
};

/// The advertising service of the device. It is started once with its key and a listener that hears every event
/// for as long as the program runs; ads of each kind are asked for in advance and then shown. Lives as long as the
/// program.
class Ads {
public:
    virtual ~Ads() = default;
    /// An empty key starts no service: nothing will ever be loaded or shown.
    virtual void init(const std::string& key, std::function<void(const AdEvent&)> listener) = 0;
    virtual bool isLoaded(const std::string& type) const = 0;
    virtual void load(const std::string& type) = 0;
    virtual void show(const std::string& type) = 0;
};

}  // namespace vorlan
