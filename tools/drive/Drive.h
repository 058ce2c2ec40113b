#pragma once

#include "app/GameApp.h"
#include "engine/devices/Calendar.h"
#include "engine/devices/Outside.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vorlan {

class DisplayObject;
class Scene;
class ViewPort;
class Window;

/// The gameplay view under `object` (the scene layer, say), if a play scene holds one that is not being removed.
ViewPort* findPlayView(DisplayObject& object);

/// The calendar of the headless game: it starts where it is told and moves only with the frames it runs, and
/// with `wait` while suspended.
class SimulatedCalendar final : public Calendar {
public:
    explicit SimulatedCalendar(double startSeconds) : seconds_(startSeconds) {}
    std::int64_t now() const override { return static_cast<std::int64_t>(seconds_); }
    void advance(double ms) { seconds_ += ms / 1000; }

private:
    double seconds_;
};

/// Lists what the game hands to the machine instead of doing it.
class ListingOutside final : public Outside {
public:
    std::function<void(nlohmann::ordered_json)> note;
    bool openUrl(const std::string& url) override {
        note({{"url", url}});
        return url.starts_with("http://") || url.starts_with("https://");
    }
    void share(const std::filesystem::path& picture, const std::string&) override {
        note({{"share", picture.string()}});
    }
    void rate(const std::string&) override { note({{"rate", true}}); }
    bool canShare(const std::string&) override { return true; }
    void announceInstall() override { note({{"install", true}}); }
};

/// Works the whole game through text commands, one a line, each answered by one line of JSON; see the command
/// table in `run`. The frames are simulated at 60 a second, so the same commands give the same replies. Lives as
/// long as the headless program.
class Drive {
public:
    Drive(GameApp& app, Window& window, SimulatedCalendar& calendar, Http& http);

    /// Runs one command; the reply is a JSON object with `ok`.
    nlohmann::ordered_json command(const std::string& line);

    /// What the game made heard or seen outside itself since the last `events`.
    void note(nlohmann::ordered_json event) { events_.push_back(std::move(event)); }

private:
    void frames(double ms);
    void finger(const std::string& verb, std::istream& words);
    nlohmann::ordered_json state();
    nlohmann::ordered_json nodes();
    nlohmann::ordered_json counts();
    /// Notes a special wave's overlay on the frame it comes, and whether the star was down then.
    void noteWaveOpening();

    GameApp& app_;
    Window& window_;
    SimulatedCalendar& calendar_;
    Http& http_;
    nlohmann::ordered_json events_ = nlohmann::ordered_json::array();
    /// Only compared, never followed: the overlay of the last frame.
    const Scene* lastOverlay_ = nullptr;
    nlohmann::ordered_json waveOpened_;
};

}  // namespace vorlan
