#pragma once

#include "engine/data/Boxes.h"
#include "engine/devices/Http.h"
#include "support/FakeDevices.h"
#include "support/Playfield.h"
#include "vorlan/business/Game.h"

#include <functional>
#include <string>
#include <vector>

namespace vorlan {
class Rect;
}

namespace vorlan::test {

/// A whole game with every scene whose ranking goes to the network it is given, and a named, placed player who has
/// not been synchronised yet. Its frames poll that network as the application's do. Lives for one test.
class RankingGame : public Playfield {
public:
    RankingGame(Http& http, std::string rankingUrl);

    Persistence& data() const;
    const nlohmann::json& profile(const char* key) const;
    /// Enters the ranking screen at `type`, as the menu does.
    void openRanking(int type = 1);
    /// One frame, with the answers that have come.
    void step();
    /// Frames for `ms`, each with the answers that have come by then.
    void run(double ms);
    /// Steps frames until `done` holds or the ranking has had a minute of the machine's time; says whether it held.
    bool stepUntil(const std::function<bool()>& done);

    /// The texts of the screen that are drawn now, fully or fading.
    std::vector<std::string> texts();
    bool shows(const std::string& text) { return std::ranges::count(texts(), text) > 0; }
    /// The ranking screen has shown the answer to its last request.
    bool isSettled();
    /// The message the ranking screen gives in place of a list, or "".
    std::string message();
    /// The highlight behind the player's own row, if the list has one.
    bool hasHighlight() { return listRects(600) > 0; }
    /// The thin line after the top ten, if the list has one.
    bool hasLine() { return listRects(500) > 0; }
    /// The rows of the list as their name texts, the filler as ". . .".
    std::vector<std::string> rowNames();
    /// The scroll bar of the overlay's list, or of the screen's when none is open; null when there is none.
    const Rect* scrollBar();
    /// Where the rock button `id` of the screen stands across the stage.
    double buttonX(std::string_view id);
    /// Taps the rock button `id` of the overlay, or of the screen when none is open, and lets its press play; false
    /// when there is none.
    bool press(std::string_view id);
    void pressType(int type) { press("rank" + std::to_string(type)); }
    /// The names of the full scene and of the overlay, "" for none.
    std::string scene();
    std::string overlay();

    Http& http;
    QuietAudio audio;
    MemoryStorage storage;
    StillCalendar calendar;
    ListedOutside outside;
    Boxes boxes{storage};
    Lifetime lifetime;
    Game game;

private:
    int listRects(double width);
};

}  // namespace vorlan::test
