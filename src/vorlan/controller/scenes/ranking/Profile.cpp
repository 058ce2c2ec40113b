/*
 * Edits a name and a country held in members and writes them to the profile on confirm; the one
 * earlier write is the default country that `create` stores when none is saved. The country block
 * opens a scrolling list, and a pick there rebuilds the block and closes the list. The confirm
 * button and the back action both end in `confirmProfile`, which compares with the saved values to
 * choose between a plain close and a save. `isListOpen_`, `isPicked_` and `isClosing_` keep late
 * taps and timers from acting twice. Colours, first focus and the way out depend on the scene
 * beneath.
 */
#include "vorlan/controller/scenes/ranking/Profile.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/widgets/TextField.h"
#include "lib/Scroll.h"
#include "sheets/infoButtons.h"
#include "sheets/infoFlags.h"
#include "vorlan/business/Game.h"
#include "vorlan/controller/scenes/boot/LoadingGameIn.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/FitWidth.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/ranking/ProfileName.h"
#include "vorlan/controller/scenes/ranking/Ranking.h"
#include "vorlan/persistence/Persistence.h"

namespace vorlan {
namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr Color HALF_GREY{0.5, 0.5, 0.5, 1};
constexpr double FIELD_WIDTH = 200;
constexpr double FIELD_HEIGHT = 25;
/// The field rises clear of the keyboard while the player types.
constexpr double FIELD_RISE = 60;
constexpr double COUNTRY_DROP = 65;
constexpr double NAME_GAP = 9;
constexpr double NAME_MARGIN = 6;
constexpr double LIST_ROW = 28;
constexpr double BAND_WIDTH = 500;
/// The country list's scroll bar stands this far inside the right safe line.
constexpr double BAR_INSET = 5;
constexpr Ms BLINK = 2000ms;
constexpr Ms PICK_BLINK = 200ms;
constexpr Ms PICK_DELAY = 500ms;

/// The English and the native name of a country, "countryNone" for no country.
std::pair<std::string, std::string> countryNames(const Game& game, const CountryRecord& country) {
    if (country.code == Countries::NO_COUNTRY) {
        const std::string none = game.i18n.getString(Countries::NO_COUNTRY_KEY);
        return {none, none};
    }
    return {std::string(country.name), std::string(country.nameOriginal)};
}

/// A flag with the English name on its left and the native name on its right.
void addFlagWithNames(Game& game, Group& parent, const CountryRecord& country, double size, Color color) {
    auto& flag = parent.add<Sprite>(infoFlags::flag(country.flagFrame));
    (void)flag;
    const auto [english, native] = countryNames(game, country);
    auto& left = parent.add<Text>(english, TextStyle{.size = size, .color = color, .align = TextAlign::RIGHT});
    left.anchorX = 1;
    left.x = -NAME_GAP;
    auto& right = parent.add<Text>(native, TextStyle{.size = size, .color = color});
    right.anchorX = 0;
    right.x = NAME_GAP;
    // The longest names would run off the screen on either side of the flag.
    const double room = game.engine.stage().visibleArea().width() / 2 - NAME_GAP - NAME_MARGIN;
    // The room is half the visible width less the gap beside the flag and the margin at the edge:
    // an area 480 wide leaves 240 - 9 - 6 = 225 for each name.
    fitWidth(left, room);
    fitWidth(right, room);
}

// The band is created after the flag and the names, so it has to be sent to the back or it would
// cover them.
Rect& addBand(Game& game, Group& parent, Color color, Ms period) {
    auto& band = parent.add<Rect>(BAND_WIDTH, LIST_ROW);
    band.fillColor = color;
    band.toBack();
    game.engine.transition(band).to(
        {.alpha = 0, .transition = easing::continuousLoop, .time = period, .iterations = 0});
    return band;
}

}  // namespace

Profile::Profile(Game& game) : game_(game) {}

Profile::~Profile() = default;

// Tells the two hosts apart by the type of the parent scene, so the answer holds only while this
// overlay has its parent.
bool Profile::isOverBoot() const {
    return dynamic_cast<LoadingGameIn*>(parentScene()) != nullptr;
}

void Profile::create(const std::any&) {
    Persistence& data = game_.controller.getData();
    // Going back confirms as the button does; there is no way here to discard an edit.
    game_.globals_bntBackRelease = [this] { confirmProfile(); };
    const auto& saved = data.getProfile("country");
    // A missing, non-string or empty value counts as unset. The default for the locale is stored
    // at once, so a later confirm without a pick finds the country unchanged.
    if (!saved.is_string() || saved.get<std::string>().empty()) {
        country_ = Countries::getCountryDefault(game_.locale);
        data.setProfile("country", std::string(country_.code));
    } else {
        country_ = Countries::getCountry(saved.get<std::string>());
    }

    Group& view = this->view();
    const Bounds area = game_.engine.stage().visibleArea();
    auto& backdrop = view.add<Rect>(area.width(), area.height());
    backdrop.x = area.centre().x;
    backdrop.y = area.centre().y;
    backdrop.fillColor = isOverBoot() ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0.9};

    field_ = &view.add<TextField>(game_.engine, FIELD_WIDTH, FIELD_HEIGHT,
                                  TextStyle{.size = 18, .color = BLACK, .align = TextAlign::CENTER});
    field_->x = area.centre().x;
    field_->y = area.centre().y;
    field_->setPlaceholder(game_.i18n.getString("wru"));
    // `name_` follows the raw text in every phase, so a confirm in the middle of typing works on
    // the latest input. Cleaning waits until the edit ends or is submitted.
    field_->onEdit([this](EditPhase phase, const std::string& text) {
        name_ = text;
        const Bounds visible = game_.engine.stage().visibleArea();
        switch (phase) {
        case EditPhase::BEGAN: field_->y = visible.centre().y - FIELD_RISE; break;
        case EditPhase::EDITING:
            // The limit counts bytes, so letters that take several bytes in UTF-8 reach it after
            // fewer characters. The field is rewritten only when the text is too long.
            if (name_.size() > MAX_NAME_BYTES) {
                name_ = cutName(name_);
                field_->setText(name_);
            }
            break;
        case EditPhase::ENDED:
            name_ = cleanName(text);
            field_->setText(name_);
            field_->y = visible.centre().y;
            break;
        case EditPhase::SUBMITTED:
            // Cleaning a name that is already clean changes nothing, so it does no harm if an
            // ENDED phase follows this one.
            name_ = cleanName(text);
            field_->setText(name_);
            field_->setFocus(false);
            break;
        }
    });

    buildCountry();

    confirm_ = &game_.wgt.newButton(view, {infoButtons::YES, "confirm", [this](PushButton&) { confirmProfile(); }});
    game_.util.generateFrame(view, nullptr, nullptr, confirm_, nullptr);
}

void Profile::buildCountry() {
    // The block is rebuilt whole after a pick, and the old one has to go first or both would stay
    // in the view.
    if (countryBlock_ != nullptr) countryBlock_->removeSelf();
    const Bounds area = game_.engine.stage().visibleArea();
    countryBlock_ = &view().add<Group>();
    countryBlock_->x = area.centre().x;
    countryBlock_->y = area.centre().y + COUNTRY_DROP;
    auto& touch = touchArea(*countryBlock_, 250, 80);
    touch.fillColor = isOverBoot() ? Color{1, 1, 1, 1} : BLACK;
    // Ink on the white ground over the boot, white on the dark one elsewhere: the type's own outline then frames it.
    const Color ink = isOverBoot() ? BLACK : Color{1, 1, 1, 1};
    auto& title = countryBlock_->add<Text>(game_.i18n.getString("countryInformation"),
                                           TextStyle{.size = 18, .color = ink, .align = TextAlign::CENTER});
    title.y = -22;
    auto& flagRow = countryBlock_->add<Group>();
    flagRow.y = 6;
    addFlagWithNames(game_, flagRow, country_, 10, ink);
    Group* block = countryBlock_;
    countryBlock_->onTouch([this, block](const TouchEvent& event) {
        if (isClosing_) return true;
        // The block shrinks while the finger is down or moving and returns to full size in every
        // other phase.
        block->xScale = block->yScale = event.phase == TouchPhase::BEGAN || event.phase == TouchPhase::MOVED ? 0.85 : 1;
        if (event.phase == TouchPhase::ENDED && !isListOpen_) {
            // The list opens from a timer, after this handler has returned, because `openList`
            // hides the very block being touched. Tying the timer to the lifetime keeps it from
            // reaching a scene that has gone.
            game_.engine.timers().after(1ms, lifetime(), [this] { openList(); });
        }
        return true;
    });
}

void Profile::willShow(const std::any&) {
    game_.globals_bntBackRelease = [this] { confirmProfile(); };
    const auto& saved = game_.controller.getData().getProfile("userName");
    // A saved value that is not a string is shown as an empty name.
    name_ = saved.is_string() ? saved.get<std::string>() : std::string();
    field_->setText(name_);
}

void Profile::didShow(const std::any&) {
    // Over the boot the field takes the focus without a tap, unless a confirm has already begun to
    // close the overlay.
    if (isOverBoot() && !isClosing_) field_->setFocus(true);
}

void Profile::willHide() {
    // Cleared before the parent is told, since the ranking screen's `overlayEnded` installs its
    // own back action and the other order would wipe it.
    game_.globals_bntBackRelease = nullptr;
    if (auto* boot = dynamic_cast<LoadingGameIn*>(parentScene())) boot->overlayEnded();
    auto* ranking = dynamic_cast<Ranking*>(parentScene());
    if (ranking != nullptr && !isReentering_) ranking->overlayEnded();
}

void Profile::didHide() {
    // Has nothing to remove when no list is open, so it can run at every hide.
    closeList();
    game_.util.hideStatusbar();
}

void Profile::showElements(bool isShown) {
    field_->isVisible = isShown;
    countryBlock_->isVisible = isShown;
    confirm_->isVisible = isShown;
}

void Profile::openList() {
    // The timer that leads here may fire after a confirm, hence the test of `isClosing_` as well.
    if (isListOpen_ || isClosing_) return;
    field_->setFocus(false);
    isListOpen_ = true;
    isPicked_ = false;
    const Bounds area = game_.engine.stage().visibleArea();
    // The list moves under the finger inside a holder that stands still and keeps the scroll bar on screen.
    listHolder_ = Ref<Group>(view().add<Group>());
    list_ = Ref<Group>(listHolder_->add<Group>());
    list_->x = area.centre().x;
    const Color bandColor = isOverBoot() ? Color{0, 0, 0, 0.3} : Color{1, 1, 1, 0.3};
    const auto countries = Countries::getAllCountries();
    for (std::size_t k = 0; k < countries.size(); ++k) {
        auto& row = list_->add<Group>();
        row.y = LIST_ROW * static_cast<double>(k);
        touchArea(row, BAND_WIDTH, LIST_ROW);
        addFlagWithNames(game_, row, countries[k], 10, HALF_GREY);
        // Rows are numbered from 1, and `pickCountry` takes the 1 off again to index the same list
        // of countries.
        const int rowNumber = static_cast<int>(k) + 1;
        if (countries[k].code == country_.code) addBand(game_, row, bandColor, BLINK);
        row.onTap([this, rowNumber, &row](const TapEvent&) {
            pickCountry(rowNumber, row);
            return true;
        });
    }
    const int current = Countries::anIndexOf(country_.code);
    // Puts the current country at the vertical centre. Its index also counts from 1: for the fifth
    // row the list starts 28 * 4 = 112 above the centre.
    list_->y = area.centre().y - LIST_ROW * (current - 1);
    scroller_ = std::make_unique<Scroller>(game_.engine, ScrollOptions{.target = list_.get(),
                                                                       .source = listHolder_.get(),
                                                                       .scrollX = game_.constants.RIGHT - BAR_INSET,
                                                                       .isWithMask = false});
    scroller_->turnOff(false);
    // The form gives way to the list until the timer in `pickCountry` shows it again.
    showElements(false);
}

void Profile::pickCountry(int row, Group& rowGroup) {
    // A tap on a list that is still gliding is ignored, and so is a second tap while the first
    // pick waits out its delay.
    if (isPicked_ || !scroller_ || scroller_->velocity() != 0) return;
    isPicked_ = true;
    addBand(game_, rowGroup, isOverBoot() ? Color{0, 0, 0, 0.3} : Color{1, 1, 1, 0.3}, PICK_BLINK);
    // The delay leaves the quick band time to be seen: 500 ms hold two and a half of its 200 ms
    // periods.
    game_.engine.timers().after(PICK_DELAY, lifetime(), [this, row] {
        // A confirm during the delay closes the list, and the pick is then dropped.
        if (!isListOpen_) return;
        country_ = Countries::getAllCountries().at(static_cast<std::size_t>(row - 1));
        // Comes before `showElements`, which has to act on the new block and not on the removed
        // one.
        buildCountry();
        closeList();
        showElements(true);
    });
}

void Profile::closeList() {
    // The scroller works on the list and its holder, so it is stopped and destroyed before they
    // go. Removing the holder takes the list with it, and the references are then emptied.
    if (scroller_) scroller_->turnOff();
    scroller_.reset();
    if (listHolder_) listHolder_->removeSelf();
    listHolder_ = {};
    list_ = {};
    isListOpen_ = false;
}

void Profile::confirmProfile() {
    if (isClosing_) return;
    // Set before anything is closed, so a second press, a pending open or a touch on the country
    // block finds it and stops.
    isClosing_ = true;
    // Focus goes before the name is read, so that an ENDED phase raised by it can still bring
    // `name_` up to date.
    field_->setFocus(false);
    if (isListOpen_) closeList();
    Persistence& data = game_.controller.getData();
    // A name that is too short or equals the placeholder comes back as a generated one with the
    // clock in it, so leaving the field empty normally counts as a change.
    name_ = confirmedName(name_, game_.i18n.getString("wru"), game_.calendar.now());
    const auto& savedName = data.getProfile("userName");
    const auto& savedCountry = data.getProfile("country");
    // A saved value that is not a string differs from any string, so a profile without a name
    // takes the saving path.
    const bool isChanged = savedName != name_ || savedCountry != std::string(country_.code);
    if (!isChanged) {
        confirm_->isVisible = false;
        game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 250ms);
        return;
    }
    showElements(false);
    data.setProfile("userName", name_);
    data.setProfile("country", std::string(country_.code));
    data.setProfile("isSyncProfile", false);
    if (isOverBoot()) {
        game_.engine.scenes().hideOverlay(this);
    } else {
        // Set before the exit starts, because `willHide` reads it.
        isReentering_ = true;
        leaveThroughTrampoline(game_, {.scene = std::string(scene::RANKING)});
    }
}

}  // namespace vorlan
