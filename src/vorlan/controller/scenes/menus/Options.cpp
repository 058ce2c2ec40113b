/*
 * Lays out the options overlay: a row with the sound switches, help, credits and reset, ways to
 * the missions and the ranking, and a bar of language flags. Help, credits and reset open as
 * further overlays, while missions, ranking and a new language leave through the trampoline. Those
 * departures share `isLeaving_`, so only the first one counts.
 */
#include "vorlan/controller/scenes/menus/Options.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "sheets/infoButtons.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/kit/SoundSwitches.h"
#include "vorlan/controller/scenes/menus/AboutParams.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {

namespace {

constexpr double FLAG_AREA_WIDTH = 25;
constexpr double FLAG_AREA_HEIGHT = 50;
constexpr double FLAG_AREA_RISE = 10;
constexpr double LABEL_RISE = 20;
constexpr double PRESSED_SCALE = 0.5;

}  // namespace

Options::Options(Game& game) : game_(game) {}

Options::~Options() = default;

void Options::create(const std::any&) {
    game_.globals_bntBackRelease = [this] { close(); };
    const Point centre = screenCentre(game_);
    Wgt& wgt = game_.wgt;

    switches_ = std::make_unique<SoundSwitches>(game_, view());
    auto& help = wgt.newButton(view(), {infoButtons::HELP, "help", [this](PushButton&) {
                                            game_.engine.scenes().showOverlay(std::string(scene::HELP), true,
                                                                              SceneEffect::FADE, 0ms);
                                        }});
    auto& about = wgt.newButton(view(), {infoButtons::ABOUT, "about", [this](PushButton&) {
                                             // The source names this overlay, so that the credits
                                             // come back here and not to the menu.
                                             game_.engine.scenes().showOverlay(
                                                 std::string(scene::ABOUT), true, SceneEffect::FADE, 0ms,
                                                 AboutParams{.source = std::string(scene::OPTIONS)});
                                         }});
    auto& reset = wgt.newButton(view(), {infoButtons::RESTART, "reset", [this](PushButton&) {
                                             game_.engine.scenes().showOverlay(std::string(scene::RESET), true,
                                                                               SceneEffect::FADE, 0ms);
                                         }});
    const std::array<RockButton*, 5> row{&switches_->sound(), &switches_->music(), &help, &about, &reset};
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The index less 2 centres five buttons: the first stands two spacings left of the centre,
        // help exactly on it, and reset two spacings right. Another number of buttons needs
        // another offset.
        row[i]->x = centre.x + (double(i) - 2) * ROW_SPACING;
        row[i]->y = centre.y;
    }

    // The handlers below keep their own copies of this lambda, as the local one ends with
    // `create`. The flag it tests is the member, so the copies still block each other.
    const auto leave = [this](std::string_view destination) {
        if (isLeaving_) return;
        isLeaving_ = true;
        leaveThroughTrampoline(game_, {.scene = std::string(destination)});
    };
    auto& missions =
        wgt.newButton(view(), {infoButtons::MISSIONS, "missions", [leave](PushButton&) { leave(scene::ACHIEVEMENT); }});
    auto& ranking =
        wgt.newButton(view(), {infoButtons::RANKING, "ranking", [leave](PushButton&) { leave(scene::RANKING); }});
    auto& back = wgt.newButton(view(), {infoButtons::NEXT, "back", [this](PushButton&) { close(); }});
    game_.util.generateFrame(view(), &missions, &ranking, nullptr, &back);

    buildLanguageBar();
}

void Options::buildLanguageBar() {
    const Point centre = screenCentre(game_);
    const auto& saved = game_.controller.getData().getProfile("language");
    // Without a saved string the bar marks English as the current language.
    const std::string current = saved.is_string() ? saved.get<std::string>() : "en";

    auto& bar = view().add<Group>();
    double flagHeight = 0;
    for (std::size_t i = 0; i < TBL_LANGUAGES.size(); ++i) {
        const std::string_view code = TBL_LANGUAGES[i];
        auto& flag = bar.add<Group>();
        // The flag pictures are numbered from 1 and the languages from 0, so the order of
        // `TBL_LANGUAGES` has to match that of the flags.
        auto& picture = flag.add<Sprite>(infoButtons::LANGUAGE_FLAGS.at(int(i) + 1));
        flagHeight = picture.height();
        auto& area = flag.add<Rect>(FLAG_AREA_WIDTH, FLAG_AREA_HEIGHT);
        area.y = -FLAG_AREA_RISE;
        area.alpha = 0;
        // The area gives the finger a larger target than the flag. It is fully transparent, so it
        // has to be marked to take touches all the same.
        area.isHitTestable = true;
        // Spreads the flags evenly about the middle of the bar; four of them would stand at -1.5,
        // -0.5, 0.5 and 1.5 spacings. Dividing by 2.0 keeps the half that an even count needs.
        flag.x = (double(i) - (TBL_LANGUAGES.size() - 1) / 2.0) * FLAG_SPACING;
        // The language in use is tinted and gets no touch handler, so choosing it again does not
        // reload the game.
        if (code == current) {
            picture.fillColor = {CURRENT_FLAG_TINT, CURRENT_FLAG_TINT, CURRENT_FLAG_TINT};
            continue;
        }
        flag.onTouch([this, &picture, code](const TouchEvent& event) {
            // A press shrinks the flag and any later phase restores it, but only a touch that ends
            // normally changes the language; a cancelled one just puts the size back.
            if (event.phase == TouchPhase::BEGAN) {
                picture.xScale = picture.yScale = PRESSED_SCALE;
                return true;
            }
            picture.xScale = picture.yScale = 1;
            if (event.phase == TouchPhase::ENDED) changeLanguage(code);
            return true;
        });
    }
    bar.x = centre.x;
    // Lifts the bar by half a flag so that the flags' lower edge rests on the bottom safe line;
    // the height is that of the last flag added.
    bar.y = game_.constants.BOTTOM - flagHeight / 2;
    auto& label = bar.add<Text>(game_.i18n.getString("language"), TextStyle{.size = 8});
    label.y = -LABEL_RISE;
}

void Options::changeLanguage(std::string_view code) {
    if (isLeaving_) return;
    isLeaving_ = true;
    // The texts are reloaded and the choice is saved before leaving, so the loading scene that
    // follows already finds the new language in place.
    game_.i18n.reloadLanguage(code);
    game_.controller.getData().setProfile("language", std::string(code));
    leaveThroughTrampoline(game_, {.scene = std::string(scene::LOADING_GAME_IN)});
}

void Options::willShow(const std::any&) {
    switches_->refresh();
    // An overlay opened from here may have put its own handler in the shared back slot, so each
    // showing claims it again.
    game_.globals_bntBackRelease = [this] { close(); };
    tellOverlayBegan(*this);
}

void Options::close() {
    game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 200ms);
}

void Options::didHide() {
    tellOverlayEnded(game_, *this);
}

}  // namespace vorlan
