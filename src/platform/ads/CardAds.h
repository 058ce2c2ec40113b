#pragma once

#include "engine/core/Lifetime.h"
#include "engine/devices/Ads.h"
#include "engine/display/DisplayObject.h"

#include <functional>
#include <set>
#include <string>

namespace vorlan {

class Engine;
class Group;

/// What one card says, in the game's language: the game's texts, handed in by the application.
struct CardTexts {
    std::string title;
    std::string tip;
    std::string closeHint;  ///< shown, blinking, on an interstitial, which waits for the player's tap
};

/// The desktop's own advertising service: no network, a full-screen card with a tip for the game drawn above
/// everything, on a panel like the game's own. An interstitial closes on a tap; a rewarded one after five seconds.
/// Each ad is ready one frame after it is asked for. An empty key starts nothing. Lives as long as the program.
class CardAds : public Ads {
public:
    static constexpr double REWARDED_MS = 5000;

    /// `texts` gives the words of each card as it is shown.
    CardAds(Engine& engine, std::function<CardTexts()> texts);

    void init(const std::string& key, std::function<void(const AdEvent&)> listener) override;
    bool isLoaded(const std::string& type) const override { return loaded_.contains(type); }
    void load(const std::string& type) override;
    void show(const std::string& type) override;

    bool isShowing() const { return static_cast<bool>(card_); }

private:
    void close(const std::string& type);
    void tell(const std::string& phase, const std::string& type);

    Engine& engine_;
    std::function<CardTexts()> texts_;
    std::function<void(const AdEvent&)> listener_;
    std::set<std::string, std::less<>> loaded_;
    Ref<Group> card_;
    Lifetime lifetime_;
};

}  // namespace vorlan
