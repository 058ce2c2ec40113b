#include "MenuGame.h"

#include "engine/widgets/PushButton.h"
#include "vorlan/business/Wgt.h"
#include "vorlan/controller/scenes/SceneList.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan::test {
namespace {

/// An empty full scene for the overlays to stand on.
class Ground : public Scene {};

// Depth first, returning the first button with this id; a hidden button is found as well.
RockButton* findButton(Group& group, std::string_view id) {
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
        auto& child = group.child(i);
        if (auto* button = dynamic_cast<RockButton*>(&child); button && button->icon().id() == id) return button;
        if (auto* inner = dynamic_cast<Group*>(&child)) {
            if (RockButton* found = findButton(*inner, id)) return found;
        }
    }
    return nullptr;
}

}  // namespace

// The Playfield base is built before the game, so the game can be handed devices that already
// exist.
MenuGame::MenuGame(std::string adKey, int width, int height)
    : Playfield(width, height),
      game(
          [this]() -> GameDevices {
              // The values are matched by position, so their order must follow that of
              // GameDevices.
              return {engine,
                      calendar,
                      audio,
                      http,
                      boxes,
                      outside,
                      Locale::parse("en_US"),
                      {.sound = [this](SoundId sound) { sounds.push_back(sound); }},
                      &ads,
                      &canvas};
          }(),
          GameSettings{.adKey = std::move(adKey),
                       .scorePass = "score pass phrase 20",
                       .cashPass = "cash pass phrase 20c",
                       .storeUrl = "https://store.example/vorlan",
                       .cacheDir = folder / "caches"}) {
    // Each report is kept as its kind, a space and its text; toasts are also kept as bare text for
    // tests that read only those.
    engine.setReporter([this](const std::string& kind, const std::string& what) {
        reports.push_back(kind + " " + what);
        if (kind == "toast") toasts.push_back(what);
    });
    // Ties the storage's end of frame to the engine's, so it takes part in every frame a test
    // runs.
    engine.onEndOfFrame(lifetime, [this] { boxes.endFrame(); });
    game.controller.init();
    // A first start, as the boot scene makes it.
    game.controller.getData().clear();
    game.jukebox.activateSounds(true);
    game.ads.init();
    registerScenes(engine.scenes(), game);
    engine.scenes().add("Ground", [] { return std::make_unique<Ground>(); });
    frame();
}

Persistence& MenuGame::data() const {
    return game.controller.getData();
}

void MenuGame::open(std::string_view name, std::any params) {
    engine.scenes().gotoScene(std::string(name), SceneEffect::NONE, 0ms, std::move(params));
    run(1000);
}

void MenuGame::openOverlay(std::string_view name, std::any params) {
    // An overlay needs a scene beneath it. Ground is entered only when there is none, so a scene
    // the test chose itself stays in place.
    if (engine.scenes().current() == nullptr) engine.scenes().gotoScene("Ground");
    engine.scenes().showOverlay(std::string(name), true, SceneEffect::NONE, 0ms, std::move(params));
    run(1000);
}

RockButton* MenuGame::button(std::string_view id) {
    Scenes& scenes = engine.scenes();
    // An open overlay hides the scene below from the search, so the same id in both finds the
    // overlay's button.
    Scene* top = scenes.overlay() != nullptr ? scenes.overlay() : scenes.current();
    return top != nullptr ? findButton(top->view(), id) : nullptr;
}

bool MenuGame::press(std::string_view id) {
    RockButton* button = this->button(id);
    if (button == nullptr) return false;
    // On its icon: a corner button's own origin lies at the outer corner of its rock, off the screen.
    tap(button->icon().stageBounds().centre());
    // Gives the press time to act, as it does not take effect at the moment of the tap.
    run(400);
    return true;
}

std::string MenuGame::scene() {
    // An empty name means that no scene has been entered yet.
    return engine.scenes().current() != nullptr ? engine.scenes().current()->name() : "";
}

std::string MenuGame::overlay() {
    return engine.scenes().overlay() != nullptr ? engine.scenes().overlay()->name() : "";
}

int MenuGame::count(SoundId sound) const {
    return int(std::count(sounds.begin(), sounds.end(), sound));
}

}  // namespace vorlan::test
