/*
 * Keeps ads loaded ahead of need and reports how each show went. A show call either starts a
 * loaded ad under a watchdog or requests one for a later call and returns false. Service events
 * and the watchdog's timeout meet in one listener, which reloads, stops the watchdog and then
 * calls the game's current ad hook.
 */
#include "vorlan/business/AdsGame.h"

#include "engine/Engine.h"
#include "vorlan/business/Game.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {

void AdsGame::init() {
    isSupported_ = game_.adsDevice != nullptr && !game_.constants.STR_KEY_AD_SERVICE.empty();
    if (!isSupported_) return;
    game_.adsDevice->init(game_.constants.STR_KEY_AD_SERVICE, [this](const AdEvent& event) { listener(event); });
}

bool AdsGame::isActive() const {
    // A missing or non-boolean profile entry counts as enabled; only a stored false turns
    // interstitials off.
    const auto& ads = game_.controller.getData().getProfile("ads");
    return !ads.is_boolean() || ads.get<bool>();
}

bool AdsGame::show() {
    if (!isActive() || !isSupported_) return false;
    if (!game_.adsDevice->isLoaded(AD_INTERSTITIAL)) {
        game_.adsDevice->load(AD_INTERSTITIAL);
        return false;
    }
    // Started before the show, so that a display event arriving during that call already finds a
    // timer to cancel.
    startWatchdog();
    game_.adsDevice->show(AD_INTERSTITIAL);
    return true;
}

// Does not ask isActive, so rewarded videos stay available when interstitials are turned off.
bool AdsGame::showRewarded() {
    if (!isSupported_) {
        game_.engine.alerts().toast(game_.i18n.getString("adsNotSupported"));
        return false;
    }
    if (!game_.adsDevice->isLoaded(AD_REWARDED)) {
        game_.adsDevice->load(AD_REWARDED);
        game_.engine.alerts().toast(game_.i18n.getString("adsCantShow"));
        return false;
    }
    startWatchdog();
    game_.adsDevice->show(AD_REWARDED);
    return true;
}

void AdsGame::startWatchdog() {
    // Only the latest show is guarded: a new watchdog replaces the one before.
    watchdog_.cancel();
    watchdog_ = game_.engine.timers().after(Ms{double(Constants::NUM_WAIT_MILLISECONDS_TO_HIDE_AD_IF_NOT_SHOW)},
                                            game_.lifetime, [this] {
                                                game_.engine.alerts().toast(game_.i18n.getString("adsCantShow"));
                                                // This phase neither reloads nor cancels anything;
                                                // it only reaches the hook, so a waiting screen
                                                // hears of the failure as an ordinary event.
                                                listener({.name = "adListener", .phase = "bug"});
                                            });
}

void AdsGame::listener(const AdEvent& event) {
    if (event.phase == "hidden" || event.phase == "init") {
        // An event without a type reloads both kinds; one with a type reloads only its own.
        if (isSupported_ && (!event.type || *event.type == AD_INTERSTITIAL)) game_.adsDevice->load(AD_INTERSTITIAL);
        if (isSupported_ && (!event.type || *event.type == AD_REWARDED)) game_.adsDevice->load(AD_REWARDED);
    }
    if (event.phase == "validationExceededQuota") game_.engine.alerts().toast(game_.i18n.getString("adsLimit"));
    if (event.phase == "displayed" || event.phase == "playbackBegan") watchdog_.cancel();
    // A screen's hook may put another in its place while it runs.
    if (const auto hook = game_.globals_adCallbackListener) hook(event);
    game_.util.hideStatusbar();
}

}  // namespace vorlan
