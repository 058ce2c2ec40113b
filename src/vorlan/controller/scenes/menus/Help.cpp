/*
 * Pages through help pictures with their titles, and in the festive presentation adds a glow,
 * drifting sparkles and a sound. `create` builds the fixed texts and buttons, then `showPage`
 * fills them and is the one place where the page changes. The status found on showing is kept and
 * decides how `close` leaves: back to the pause overlay, or by hiding and restoring that status.
 * Each sparkle runs on its own, starting itself again when its transition ends.
 */
#include "vorlan/controller/scenes/menus/Help.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoButtons.h"
#include "sheets/infoHelp.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/kit/Screen.h"

#include <algorithm>
#include <cmath>

namespace vorlan {

namespace {

constexpr double COVER_ALPHA = 0.97;
constexpr double COUNTER_DROP = 45;
constexpr double COUNTER_GAP = 3;
constexpr Color COUNTER_GREY{0.3, 0.3, 0.3};
constexpr Color FESTIVE_YELLOW{1, 1, 0.2};
constexpr Ms PAGE_FADE = 250ms;
constexpr double GLOW_WIDTH = 900;
constexpr double GLOW_HEIGHT = 600;
constexpr double GLOW_CENTRE_GREY = 0.05;
constexpr double AVAILABLE_RISE = 20;
constexpr Ms UNLOCKED_SOUND_DELAY = 100ms;

}  // namespace

Help::Help(Game& game) : game_(game) {}

void Help::create(const std::any& params) {
    if (const auto* given = std::any_cast<HelpParams>(&params)) params_ = *given;
    // After this line the list has at least one page, so the first `showPage` below always finds
    // something to show.
    if (params_.tblID.empty()) params_.tblID.assign(HELP_PAGES_DEFAULT.begin(), HELP_PAGES_DEFAULT.end());
    game_.globals_bntBackRelease = [this] { close(); };

    const Scenes& scenes = game_.engine.scenes();
    // Over a running game no cover is laid, so the play stays visible behind the help. With no
    // current scene there is nothing to keep in view and the cover is added.
    if (scenes.current() == nullptr || scenes.current()->name() != scene::GAME_PLAY) {
        blackCover(game_, view(), COVER_ALPHA);
    }
    if (params_.helpType == HelpParams::FESTIVE) buildFestive();

    const Point centre = screenCentre(game_);
    const double textWidth = game_.constants.RIGHT - 150;
    title_ = &view().add<Text>("", TextStyle{.size = 14, .width = textWidth, .align = TextAlign::CENTER});
    title_->anchorY = 0;
    title_->x = centre.x;
    title_->y = game_.constants.TOP;
    counter_ = &view().add<Text>("", TextStyle{.size = 9, .color = COUNTER_GREY});
    counter_->anchorY = 0;
    counter_->x = centre.x;
    counter_->y = game_.constants.TOP + COUNTER_DROP;

    Wgt& wgt = game_.wgt;
    previous_ = &wgt.newButton(view(), {infoButtons::BACK, "previous", [this](PushButton&) { showPage(page_ - 1); }});
    next_ = &wgt.newButton(view(), {infoButtons::NEXT, "next", [this](PushButton&) { showPage(page_ + 1); }});
    close_ = &wgt.newButton(view(), {infoButtons::YES, "close", [this](PushButton&) { close(); }});
    game_.util.generateFrame(view(), previous_, next_, close_, nullptr);
    // This has to come last, because `showPage` uses the texts and all three buttons without
    // checking the pointers.
    showPage(1);
}

void Help::showPage(int page) {
    const int count = int(params_.tblID.size());
    // The buttons simply ask for the page before or after, and a step past either end stops here
    // with nothing changed.
    if (page < 1 || page > count) return;
    page_ = page;
    // Of five pages, the first shows only "next", the last only "previous", those between show
    // both, and a single page shows neither.
    previous_->isVisible = page > 1 && count > 1;
    next_->isVisible = page < count && count > 1;
    close_->isVisible = !params_.isObrigatory || page == count;

    // The old picture fades out and removes itself while the new one fades in. `picture_` moves on
    // to the new sprite at once, so it does not keep pointing at the one being removed.
    if (picture_ != nullptr) {
        game_.engine.transition(*picture_).to({.alpha = 0, .time = PAGE_FADE}).remove();
    }
    // Pages count from 1 and the list from 0: page 2 of the default list is entry 1, id 9, which
    // picks both the picture and the text "help9".
    const int id = params_.tblID[std::size_t(page - 1)];
    const Point centre = screenCentre(game_);
    picture_ = &view().add<Sprite>(infoHelp::page(id));
    picture_->x = centre.x;
    picture_->y = centre.y;
    picture_->alpha = 0;
    game_.engine.transition(*picture_).to({.alpha = 1, .time = PAGE_FADE});

    // The text is set before its height is read below, since the height depends on how this title
    // wraps.
    title_->setText(game_.i18n.getString("help" + std::to_string(id)));
    counter_->setText(count == 1 ? "" : " " + std::to_string(page) + " / " + std::to_string(count));
    // A title that wraps onto a second line pushes the counter down rather than run into it.
    counter_->y = std::max(game_.constants.TOP + COUNTER_DROP, title_->y + title_->height() + COUNTER_GAP);
}

void Help::buildFestive() {
    const Point centre = screenCentre(game_);
    auto& glow = view().add<Rect>(GLOW_WIDTH, GLOW_HEIGHT);
    glow.x = centre.x;
    glow.y = centre.y;
    glow.gradient = RadialGradient{.inner = {GLOW_CENTRE_GREY, GLOW_CENTRE_GREY, GLOW_CENTRE_GREY},
                                   .outer = {0, 0, 0},
                                   .outerRadius = 0.5,
                                   .aspect = GLOW_WIDTH / GLOW_HEIGHT};
    for (int i = 0; i < SPARKLES; ++i) {
        auto& star = view().add<Sprite>(infoUtilUi::SPARKLE);
        const double scale = double(game_.random.draw(50, 100)) / 100;
        star.xScale = star.yScale = scale;
        sparkle(star, true);
    }
    auto& available =
        view().add<Text>(game_.i18n.getString("avaliable"), TextStyle{.size = 12, .color = FESTIVE_YELLOW});
    available.anchorY = 1;
    available.x = centre.x;
    available.y = game_.constants.BOTTOM - AVAILABLE_RISE;
    // The callback uses this scene, so the timer is given its `lifetime()`.
    game_.engine.timers().after(UNLOCKED_SOUND_DELAY, lifetime(), [this] { game_.playSound(SoundId::UNLOCKED); });
}

// Runs one cycle of a star: a random spot, a drift away from the centre while it grows and
// brightens, then further drift while it fades. The end of the cycle calls this again, so the star
// keeps reappearing elsewhere.
void Help::sparkle(Sprite& star, bool isFirst) {
    Random& random = game_.random;
    const Point centre = screenCentre(game_);
    star.x = double(random.draw(1, game_.constants.RIGHT));
    star.y = double(random.draw(1, game_.constants.BOTTOM));
    // The star starts at a tenth of the size it has now: 0.05 to 0.1 on the first cycle, and 0.15
    // to 0.25 later, when the size left by the last cycle is 1.5 to 2.5.
    const double scale = star.xScale;
    star.xScale = star.yScale = scale / 10;
    star.alpha = 0;
    star.rotation = double(random.draw(0, 359));
    const double push = double(random.draw(1, 10)) * 10;
    // The angle points from the centre to the star, so the push of 10 to 100 units always leads
    // outwards.
    const double angle = std::atan2(star.y - centre.y, star.x - centre.x);
    const double dx = std::cos(angle) * push;
    const double dy = std::sin(angle) * push;
    const double finalScale = double(random.draw(15, 25)) / 10;
    // The whole flight of 500 to 1000 ms is split into two equal legs, one to brighten and one to
    // fade.
    const Ms leg{double(random.draw(500, 1000)) / 2};
    Ms delay{double(random.draw(1, 10)) * 20};
    // The first cycle waits 120 to 500 ms in all instead of 20 to 200, which spreads the stars out
    // when the help opens.
    if (isFirst) delay += Ms{double(random.draw(100, 300))};
    // The targets of both legs are worked out now, before the star moves, so each is an offset
    // from the starting point: half the push, then all of it.
    game_.engine.transition(star)
        .to({.x = star.x + dx / 2,
             .y = star.y + dy / 2,
             .xScale = finalScale / 2,
             .yScale = finalScale / 2,
             .alpha = double(random.draw(3, 8)) / 10,
             .time = leg,
             .delay = delay})
        .to({.x = star.x + dx, .y = star.y + dy, .xScale = finalScale, .yScale = finalScale, .alpha = 0, .time = leg})
        .then([this, &star, finalScale] {
            star.xScale = star.yScale = finalScale;
            sparkle(star, false);
        });
}

void Help::willShow(const std::any&) {
    game_.globals_bntBackRelease = [this] { close(); };
    tellOverlayBegan(*this);
}

void Help::didShow(const std::any&) {
    // The status must be read before it is overwritten, or `close` would restore the help status
    // itself.
    statusBefore_ = game_.controller.getStatus();
    game_.controller.setStatus(STATUS_HELP, true);
}

void Help::close() {
    // Help opened from the pause goes back to the pause overlay, and that call takes the place of
    // hiding and restoring the status here.
    if (statusBefore_ == STATUS_PAUSE) {
        game_.controller.showSceneOverlay(STATUS_PAUSE);
        return;
    }
    game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 200ms);
    game_.controller.setStatus(statusBefore_);
}

void Help::didHide() {
    // Calling an empty `std::function` throws, so a help without a callback has to skip this.
    if (params_.callback) params_.callback();
    tellOverlayEnded(game_, *this);
}

}  // namespace vorlan
