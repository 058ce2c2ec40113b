#pragma once

#include "engine/data/Boxes.h"
#include "engine/devices/Ads.h"
#include "engine/scenes/Scene.h"
#include "support/FakeDevices.h"
#include "support/Playfield.h"
#include "vorlan/business/Game.h"

#include <set>
#include <string>
#include <vector>

namespace vorlan::test {

/// An advertising service that shows what it is told at once and reports only what the test makes it report.
class ScriptedAds : public Ads {
public:
    void init(const std::string& key, std::function<void(const AdEvent&)> listener) override {
        keys.push_back(key);
        this->listener = std::move(listener);
    }
    bool isLoaded(const std::string& type) const override { return loaded.contains(type); }
    void load(const std::string& type) override { requested.push_back(type); }
    void show(const std::string& type) override {
        shown.push_back(type);
        loaded.erase(type);
    }
    void tell(const std::string& phase, const std::string& type) { listener({.phase = phase, .type = type}); }

    std::function<void(const AdEvent&)> listener;
    std::vector<std::string> keys;
    std::set<std::string> loaded;
    std::vector<std::string> requested;
    std::vector<std::string> shown;
};

/// A whole game with every scene, its saved data in memory and its devices quiet, that hears the sounds it plays and
/// the notices it gives. The menu scenes are opened over an empty full scene or straight.
class MenuGame : public Playfield {
public:
    explicit MenuGame(std::string adKey = "test-ad-key", int width = 960, int height = 640);

    Persistence& data() const;
    /// Shows `name` as the full scene, or as a modal overlay over an empty one.
    void open(std::string_view name, std::any params = {});
    void openOverlay(std::string_view name, std::any params = {});
    /// Presses the rock button with `id` in what is shown, and lets its release run.
    bool press(std::string_view id);
    /// The rock button with `id` in what is shown, or null.
    RockButton* button(std::string_view id);
    /// The name of the full scene and of the overlay, "" for none.
    std::string scene();
    std::string overlay();
    int count(SoundId sound) const;

    QuietAudio audio;
    SilentHttp http;
    MemoryStorage storage;
    StillCalendar calendar;
    ListedOutside outside;
    ScriptedAds ads;
    Boxes boxes{storage};
    std::vector<SoundId> sounds;
    std::vector<std::string> toasts;
    std::vector<std::string> reports;
    Lifetime lifetime;
    Game game;
};

}  // namespace vorlan::test
