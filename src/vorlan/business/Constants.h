#pragma once

#include <string>

namespace vorlan {

struct Bounds;
struct DeviceModel;

/// The numbers every screen places itself by, fixed once the screen is known: the safe lines of the visible area
/// (its edges, 9 points in at the top and bottom and 6 at the sides), the thresholds of the advertising and the
/// rate-it offer, and the advertising key, which is a setting. Lives as long as the game.
struct Constants {
    double TOP = 9;
    double BOTTOM = 311;
    double LEFT = 6;
    double RIGHT = 474;

    static constexpr int NUM_GAMES_PLAYED_TO_SHOW_AD = 5;
    static constexpr int NUM_GAMES_PLAYED_TO_SHOW_RATE = 10;
    static constexpr int NUM_COINS_REWARDED_VIDEO_AD = 100;
    static constexpr int NUM_WAIT_MILLISECONDS_TO_HIDE_AD_IF_NOT_SHOW = 1000;

    std::string STR_KEY_AD_SERVICE;

    /// The safe lines of a visible area given in points of the play area.
    static Constants forVisibleArea(const Bounds& visible, std::string adKey);
};

/// The frame rate a device asks for: 60 on the newer phones and tablets and on dense screens, else 30.
/// `architecture` is the device's model string ("iPhone5,3"); `density` its dots per inch, 0 when unknown.
int framesPerSecondFor(const std::string& architecture, double density);
/// The frame rate of the game on `model`, chosen once at launch: the platform's own when it fixes one.
int framesPerSecondFor(const DeviceModel& model);

}  // namespace vorlan
