/*
 * Builds the engine, the saved boxes, the ad card and the game on one set of devices, then drives
 * them frame by frame. The constructor wires everything and hooks saving and sound to the engine's
 * end-of-frame and system events; start() then sets the frame rate and enters the first scene.
 * Each frame() passes on input, then network answers, then updates the sound and steps the engine,
 * while draw() only paints.
 */
#include "app/GameApp.h"

#include "app/BuiltInRankingHttp.h"
#include "engine/devices/Audio.h"
#include "engine/devices/Http.h"
#include "engine/devices/Outside.h"
#include "engine/devices/Window.h"
#include "engine/display/Canvas.h"
#include "vorlan/business/Constants.h"
#include "vorlan/controller/scenes/SceneList.h"
#include "vorlan/controller/scenes/boot/Logo.h"

#include <iostream>

namespace vorlan {

namespace {

constexpr int AD_TIPS = 6;

}  // namespace

GameApp::GameApp(const AppDevices& devices, const Settings& settings)
    : devices_(devices),
      engine_(devices.resources, devices.texts),
      boxes_(devices.storage),
      // The ad card shows the game's tips in turn, in the game's language.
      ads_(engine_, [this, shown = 0]() mutable {
          // Counts round from 1 to 6: the first card takes 0 to adTip1, and after adTip6 the
          // remainder is 0, so adTip1 comes again.
          shown = shown % AD_TIPS + 1;
          // game_ is still null when ads_ receives this function, so it is read through `this` at
          // call time and the texts may be asked for only once the game is made.
          const I18N& i18n = game_->i18n;
          return CardTexts{i18n.getString("adTitle"), i18n.getString("adTip" + std::to_string(shown)),
                           i18n.getString("adTapToClose")};
      }) {
    // Must come before the game is made below, since http() picks the built-in ranking only if it
    // already exists.
    if (settings.rankingUrl.empty()) {
        builtInRanking_ = std::make_unique<BuiltInRankingHttp>(
            devices.http, settings.dataDir / RANKING_FILE, settings.scorePass,
            [](const std::string& line) { std::cerr << "vorlan: " << line << '\n'; });
    }
    Canvas& canvas = devices.window.canvas();
    engine_.resize(canvas.width(), canvas.height());
    // The first picture of the game is read while the game is wired.
    engine_.sheets().readAhead(logo::SHEET, canvas);
    game_ =
        std::make_unique<Game>(GameDevices{engine_, devices.calendar, devices.audio, http(), boxes_, devices.outside,
                                           devices.locale, devices.sounds, &ads_, &devices.window.canvas()},
                               GameSettings{settings.adKey, settings.scorePass, settings.cashPass, settings.rankingUrl,
                                            settings.socialUrl, settings.twitterUrl, settings.facebookUrl,
                                            settings.privacyUrl, settings.storeUrl, settings.cacheDir});
    game_->controller.setSpawner(&spawner_);
    engine_.onEndOfFrame(lifetime_, [this] { boxes_.endFrame(); });
    engine_.onSystem(lifetime_, [this](SystemInput event) {
        // Saved on suspend too, because a suspended program may be ended without a CLOSE ever
        // arriving.
        if (event == SystemInput::SUSPEND || event == SystemInput::CLOSE) boxes_.commit();
        // While the game is away no sound plays; it goes on where it stood.
        if (event == SystemInput::SUSPEND) devices_.audio.pause(true);
        if (event == SystemInput::RESUME) devices_.audio.pause(false);
        if (event == SystemInput::CLOSE) hasExited_ = true;
        if (event == SystemInput::MEMORY_WARNING) engine_.sheets().purge();
    });
    registerScenes(engine_.scenes(), *game_);
}

GameApp::~GameApp() {
    // Commits once more for an owner that never called finish() itself.
    finish();
}

void GameApp::start() {
    engine_.setFramesPerSecond(framesPerSecondFor(devices_.model));
    game_->ads.init();
    engine_.scenes().gotoScene(std::string(scene::LOADING_GAME_IN));
    devices_.outside.announceInstall();
}

void GameApp::frame(double elapsedMs) {
    events_.clear();
    devices_.window.poll(events_);
    for (const auto& event : events_) engine_.deliver(event);
    // Answers reach their listeners here, before the step, so what they change already counts in
    // this frame.
    http().poll();
    devices_.audio.update();
    engine_.step(elapsedMs);
}

void GameApp::draw() {
    engine_.draw(devices_.window.canvas());
}

void GameApp::finish() {
    boxes_.commit();
}

}  // namespace vorlan
