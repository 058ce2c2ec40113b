#pragma once

#include "engine/core/Lifetime.h"
#include "engine/devices/Locale.h"
#include "engine/display/Shapes.h"
#include "lib/I18N.h"
#include "lib/Random.h"
#include "lib/Trt.h"
#include "vorlan/business/AdsGame.h"
#include "vorlan/business/Constants.h"
#include "vorlan/business/Controller.h"
#include "vorlan/business/Jukebox.h"
#include "vorlan/business/Message.h"
#include "vorlan/business/Util.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/persistence/Ciphers.h"
#include "vorlan/persistence/RankingClient.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vorlan {

class Ads;
class AudioDevice;
class Boxes;
class Canvas;
class Calendar;
class Rect;
class Engine;
class Http;
class Outside;

/// What the game is given from outside: its engine and the devices that the engine does not hold.
struct GameDevices {
    Engine& engine;
    const Calendar& calendar;
    AudioDevice& audio;
    Http& http;
    Boxes& boxes;
    Outside& outside;
    Locale locale;
    /// Hears what the game plays, as the headless game does to list it.
    JukeboxObserver sounds;
    /// The advertising service; none means no ads.
    Ads* ads = nullptr;
    /// What the game is drawn on, for a picture of the screen; none gives no picture.
    Canvas* screen = nullptr;
};

/// The settings that the game's own code reads.
struct GameSettings {
    std::string adKey;
    std::string scorePass;
    std::string cashPass;
    std::string rankingUrl;
    std::string socialUrl;
    std::string twitterUrl;
    std::string facebookUrl;
    std::string privacyUrl;
    std::string storeUrl;
    /// Where the game keeps what it can make again, such as a shared picture.
    std::filesystem::path cacheDir;
};

/// One game: the services every screen reaches, the hooks through which scenes and services meet, and the random
/// generator. The application makes one and keeps it for as long as it runs; a test may make several.
class Game {
public:
    Game(const GameDevices& devices, GameSettings settings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine& engine;
    const Calendar& calendar;
    AudioDevice& audio;
    Http& http;
    Boxes& boxes;
    Outside& outside;
    Ads* const adsDevice;
    Canvas* const screen;
    const Locale locale;
    const GameSettings settings;

    /// What lives as long as the game: its own listeners and timers.
    Lifetime lifetime;
    Random random;
    Trt trt;
    const Ciphers ciphers;
    I18N i18n;
    Constants constants;
    Jukebox jukebox;
    Controller controller{*this};
    /// The online ranking, on the server of `ranking-url` or, with none, on the one built into the game.
    RankingClient ranking{[this]() -> Persistence& { return controller.getData(); }, http, ciphers,
                          settings.rankingUrl.empty() ? std::string(BUILT_IN_RANKING_URL) : settings.rankingUrl};
    Util util{*this};
    Wgt wgt{*this};
    Message message{*this};
    AdsGame ads{*this};

    /// The back action of the scene or overlay on top, run when the back key is released; empty for none.
    std::function<void()> globals_bntBackRelease;
    /// The screen that waits for an ad hears the advertising events here; empty when none waits.
    std::function<void(const AdEvent&)> globals_adCallbackListener;
    /// When the application was suspended during a run, in the calendar's seconds.
    std::optional<std::int64_t> TIME_PAUSED;
    /// From the fatal hit (or the third strike) until the continue offer or the results: a suspend then opens no
    /// pause, which would stand in the offer's way, but its time away is still noted in `TIME_PAUSED`.
    bool isRunEnding = false;

    /// The full-screen backdrop that stands behind every scene, made when first asked for.
    Rect& backdrop();
    /// The scenes and their overlays seen or not: a screen that leaves through the trampoline hides them all, so
    /// that no picture between flashes, and the next one shows them again.
    void setStageVisible(bool isVisible);

    /// Opens a link that is a setting; an empty one gives a short notice instead, and one that is not http or
    /// https is not opened.
    void openLink(const std::string& url);
    /// Opens the store's rating page under the same rules as `openLink`.
    void openRating(const std::string& storeUrl);
    /// Draws the screen as it stands and saves it as a PNG. False when there is no screen or the file cannot be
    /// written.
    bool captureScreen(const std::filesystem::path& png);
    /// Hands a saved picture to the sharing service with its link, and says where the picture lies.
    void share(const std::filesystem::path& picture, const std::string& link);

    /// Starts the music of `musicId` if music is on.
    void playMusic(int musicId) { jukebox.dispatchEvent({JukeboxEvent::Name::PLAY_MUSIC, musicId}); }
    void playSound(SoundId sound) { jukebox.dispatchEvent({JukeboxEvent::Name::PLAY_SOUND, sound}); }

private:
    /// Whether a link setting may be handed to the device: an empty one says so on screen instead.
    bool isLinkToOpen(const std::string& url);

    Ref<Rect> backdrop_;
};

}  // namespace vorlan
