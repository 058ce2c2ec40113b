/*
 * Keeps the game status and carries a player through the tutorial lessons. A status change is
 * checked against a table of allowed successors, may start music, and is separate from opening the
 * overlay of a status. Lessons read their number from the saved profile and write the next one
 * back, so `init` has to run before a lesson starts.
 */
#include "vorlan/business/Controller.h"

#include "engine/Engine.h"
#include "engine/devices/Resources.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/persistence/Persistence.h"

#include <stdexcept>

namespace vorlan {
namespace {

constexpr const char* WAVE_TABLE = "data/waves_gameplay.json";

}  // namespace

// `Game` is still being built here: its `random` exists because it is declared before
// `controller`, but `message`, `ranking` and `ads` do not exist yet.
Controller::Controller(Game& game) : ai(game.random), game_(game), launcher_(game, *this) {}

Controller::~Controller() = default;

void Controller::init() {
    const auto text = game_.engine.resources().read(WAVE_TABLE);
    if (!text) throw std::runtime_error(std::string(WAVE_TABLE) + ": missing; build the resources again");
    // With exceptions switched off, bad JSON comes back as a discarded value, so it ends in the
    // same error as a table that is not a list.
    auto table = nlohmann::json::parse(*text, nullptr, false);
    if (table.is_discarded() || !table.is_array()) {
        throw std::runtime_error(std::string(WAVE_TABLE) + ": not a JSON list of sets; mend it or build it again");
    }
    waves_ = WaveTable::parse(table, WAVE_TABLE);
    // The launcher gets the address of the member, which stays the same when a later `init`
    // assigns a new table to it.
    launcher_.setTable(&waves_);
    data_ = std::make_unique<Persistence>(game_.boxes, game_.ciphers, game_.calendar, game_.locale.language,
                                          [this](std::string_view key) { return game_.i18n.getString(key); });
}

bool Controller::validateNextStatus(int next) const {
    // The range check on `status` guards the table index below; `next` is only looked up, so an
    // unknown value is simply not found.
    if (next == status || status < 0 || status >= STATUS_COUNT) return false;
    return TBL_NEXT_STATUS[std::size_t(status)].contains(next);
}

int Controller::entryMusic(int current, int next) {
    switch (next) {
    case STATUS_PAUSE:
    case STATUS_ZANDREL:
    case STATUS_HELP:
    case STATUS_UNTOUCHABLE:
    case STATUS_ASSIST: return 0;
    case STATUS_GAMEPLAY: return current == STATUS_ZANDREL || current == STATUS_UNTOUCHABLE ? 0 : 2;
    case STATUS_MENU: return current == STATUS_HOW_TO_PLAY ? 0 : 1;
    case STATUS_HOW_TO_PLAY: return 2;
    default: return next + 1;
    }
}

bool Controller::setStatus(int next, bool force) {
    // Staying in the same status counts as success and does not restart the music, although
    // `validateNextStatus` refuses it.
    if (next == status) return true;
    if (!force && !validateNextStatus(next)) return false;
    // The music depends on the status being left, so it is chosen before `status` is overwritten.
    if (const int music = entryMusic(status, next)) game_.playMusic(music);
    status = next;
    return true;
}

bool Controller::showSceneOverlay(int next, std::any params, bool force) {
    // A run and a lesson play in the play scene itself; only the other statuses have an overlay.
    if (next <= 0 || next >= STATUS_COUNT || TBL_STATUS_SCENES[std::size_t(next)] == scene::GAME_PLAY) return false;
    if (!force && !validateNextStatus(next)) return false;
    game_.engine.scenes().showOverlay(std::string(TBL_STATUS_SCENES[std::size_t(next)]), true, SceneEffect::FADE, 0ms,
                                      std::move(params));
    return true;
}

void Controller::startHowToPlay(Camera& camera) {
    if (status != STATUS_HOW_TO_PLAY) setStatus(STATUS_HOW_TO_PLAY);
    resetWaveletStats();
    camera.counts.reset();
    Persistence& data = getData();
    const auto& saved = data.getProfile("nCurrentHowToPlayID");
    // Passing the last lesson saves `LESSONS + 1`, which the clamp brings back to the last lesson;
    // a value that is not a number starts at lesson 1.
    const int lesson = std::clamp(saved.is_number() ? saved.get<int>() : 1, 1, HowToPlay::LESSONS);
    camera.showCurrentHowToPlay(lesson);
    // The callbacks hold `camera` by reference, so it must outlive the lesson and its closing
    // message.
    howToPlay_.showHow({.numID = lesson, .camera = &camera, .onComplete = [this, &camera, lesson] {
                            const bool isLast = lesson == HowToPlay::LESSONS;
                            game_.message.addMessage(
                                {.text = isLast ? game_.i18n.getString("howToPlayDone") : "",
                                 .numDelay = isLast ? NUM_TUTORIAL_DONE_STAY : 0,
                                 .onComplete = [this, &camera, lesson] { passLesson(camera, lesson); }});
                        }});
}

void Controller::passLesson(Camera& camera, int lesson) {
    Persistence& data = getData();
    data.setProfile("nCurrentHowToPlayID", lesson + 1);
    if (lesson < HowToPlay::LESSONS) {
        camera.reloadLesson();
        return;
    }
    StoreItem charges = data.getStore(std::to_string(STORE_ZANDREL));
    // Only `v` is replaced, not added to; the rest of the stored item is written back as it was
    // read.
    charges.v = NUM_CHARGES_AFTER_TUTORIAL;
    data.setStore(std::to_string(STORE_ZANDREL), charges);
    StoreItem shots = data.getStore(std::to_string(STORE_SHOT));
    shots.v = NUM_SHOTS_AFTER_TUTORIAL;
    data.setStore(std::to_string(STORE_SHOT), shots);
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_MUSIC, {}});
    setStatus(STATUS_MENU, true);
    // Going from `STATUS_HOW_TO_PLAY` to the menu yields music 0, so the menu music is started
    // here by hand. The timer hangs on the game's lifetime and thus outlasts the scene change
    // below.
    game_.engine.timers().after(MENU_MUSIC_AFTER, game_.lifetime, [this] { game_.playMusic(1); });
    game_.setStageVisible(false);
    game_.engine.scenes().gotoScene(std::string(scene::LOADING_SCENE), SceneEffect::FADE, 200ms);
}

}  // namespace vorlan
