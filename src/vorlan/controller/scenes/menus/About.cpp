/*
 * Stacks the credit lines in one group and moves that group upwards with a tween that starts
 * itself anew at the end of each pass. `create` must add all the content before it measures the
 * height, since the end of a pass and the speed both follow from it. Touches change the time scale
 * of the whole `trt`, not of this tween alone, so hiding has to restore it. The way back depends
 * on the scene that opened the credits.
 */
#include "vorlan/controller/scenes/menus/About.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "sheets/infoButtons.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/menus/AboutParams.h"
#include "vorlan/persistence/Persistence.h"

#include <algorithm>
#include <array>

namespace vorlan {

namespace {

struct LineStyle {
    Color color;
    double size;
};
constexpr std::array<LineStyle, 3> TBL_LINE_STYLES{{
    {.color = {0.5, 0.5, 0.5}, .size = 10},  // plain
    {.color = {1, 1, 1}, .size = 13},        // name
    {.color = {1, 0.9, 0.3}, .size = 10},    // heading
}};
// Styles count from 1 and `addLine` subtracts 1 to index the table; a number outside 1 to 3 makes
// `at` throw.
constexpr int PLAIN = 1;
constexpr int NAME = 2;
constexpr int HEADING = 3;

/// What the game is and what it stands on: its makers, its art and sound, its libraries, its fonts and its data. The
/// lines are names, joined by a middle dot, so that they read the same in every language.
constexpr const char* MADE_BY = "The Vorlan developers";
constexpr std::array<const char*, 2> ART_AND_SOUND{"Cairo · librsvg", "FluidSynth"};
constexpr std::array<const char*, 5> TOOLS{"SDL2 · OpenGL ES", "Pango · Cairo", "OpenAL Soft · libsndfile",
                                           "SQLite · OpenSSL", "libcurl · fmt · nlohmann-json"};
constexpr const char* THANKS = "To our families and friends";
constexpr std::array<const char*, 5> STANDING_ON{"Play", "M PLUS 1", "WenQuanYi Micro Hei", "Noto",
                                                 "Debian iso-codes · Unicode CLDR"};
constexpr const char* PROJECT_NAME = "Vorlan";

// Both are distances of the group's origin from `BOTTOM`. The emblem's top lies 10 above the
// origin, so it begins 20 above `BOTTOM` on the first pass and 20 below it on the later ones.
constexpr double START_ABOVE_BOTTOM = 10;
constexpr double RESTART_BELOW_BOTTOM = 30;
constexpr double EMBLEM_SCALE = 0.5;
constexpr double EMBLEM_TOP = -10;
constexpr double TITLE_SCALE = 0.7;
constexpr double TITLE_TOP = 60;

}  // namespace

About::About(Game& game) : game_(game) {}

void About::addLine(const std::string& text, int style, double gap) {
    const LineStyle& look = TBL_LINE_STYLES.at(std::size_t(style - 1));
    auto& line = credits_->add<Text>(text, TextStyle{.size = look.size, .color = look.color});
    line.anchorY = 0;
    // Gaps run from top to top, whatever the height of a line, and the first line ignores its gap.
    // The opening lines thus land at 0, 115, 175 and 195.
    line.y = credits_->numChildren() == 1 ? 0 : lastTop_ + gap;
    lastTop_ = line.y;
}

void About::create(const std::any& params) {
    // The pointer form of `any_cast` gives null for other parameters instead of throwing;
    // `source_` then stays empty and `back` simply fades out.
    if (const auto* given = std::any_cast<AboutParams>(&params)) source_ = given->source;
    const Bounds visible = game_.engine.stage().visibleArea();
    // A finger anywhere on the credits speeds them up, down to the bottom edge of any screen.
    auto& catcher = touchArea(view(), std::max(500.0, visible.width()), std::max(300.0, visible.height()));
    catcher.anchorX = catcher.anchorY = 0;
    catcher.x = visible.xMin;
    catcher.y = visible.yMin;
    catcher.onTouch([this](const TouchEvent& event) {
        // Every other phase counts as letting go and returns time to normal speed.
        const bool isHeld = event.phase == TouchPhase::BEGAN || event.phase == TouchPhase::MOVED;
        game_.trt.timeScaleAll(isHeld ? FAST_SCALE : 1);
        return true;
    });

    credits_ = &view().add<Group>();
    credits_->x = screenCentre(game_).x;
    const auto& version = game_.controller.getData().getProfile("gameVersion");
    const double bottomGap = game_.constants.BOTTOM;
    const auto text = [this](const char* key) { return game_.i18n.getString(key); };
    // This blank line takes the origin, and the gap of 115 after it leaves room for the emblem and
    // the title, which are placed by their own constants further down.
    addLine(" ", PLAIN, 0);
    // `get<std::string>` would throw on a value that is not a string, so such a version is written
    // out as JSON text.
    addLine(text("aboutVersion") + " " + (version.is_string() ? version.get<std::string>() : version.dump()), PLAIN,
            115);
    addLine(text("aboutCode"), HEADING, 60);
    addLine(MADE_BY, NAME, 20);
    addLine(text("aboutDesign"), HEADING, 50);
    for (const char* line : ART_AND_SOUND) addLine(line, NAME, 20);
    addLine(text("aboutTools"), HEADING, 50);
    for (const char* line : TOOLS) addLine(line, NAME, 20);
    addLine(text("aboutSpecialThanks"), HEADING, 50);
    addLine(THANKS, NAME, 20);
    addLine(text("aboutVerySpecialThanks"), HEADING, 50);
    for (const char* line : STANDING_ON) addLine(line, NAME, 20);
    // `BOTTOM` serves as a distance here, setting the closing lines far apart from the names.
    addLine(text("aboutThankYou"), NAME, bottomGap);
    addLine(text("aboutMore"), PLAIN, bottomGap);
    addLine(game_.settings.socialUrl.empty() ? PROJECT_NAME : game_.settings.socialUrl, NAME, 20);

    auto& emblem = credits_->add<Sprite>(infoUtilUi::EMBLEM);
    emblem.xScale = emblem.yScale = EMBLEM_SCALE;
    emblem.anchorY = 0;
    emblem.y = EMBLEM_TOP;
    auto& title = credits_->add<Sprite>(infoUtilUi::TITLE);
    title.xScale = title.yScale = TITLE_SCALE;
    title.anchorY = 0;
    title.y = TITLE_TOP;

    // Measured only now, with every line and both sprites in the group.
    const Bounds extent = credits_->localBounds();
    // What reaches above the origin is added to the height: with the emblem at -10 and a lowest
    // edge of 1500, it is 1510.
    height_ = extent.yMax - std::min(0.0, extent.yMin);
    // A pass ends as the credits have just left the top of the screen, wherever a wide screen cuts it.
    passEnd_ = visible.yMin - height_;
    credits_->y = game_.constants.BOTTOM - START_ABOVE_BOTTOM;
    // In points per millisecond: a first pass of 2000 points gives 0.04.
    speed_ = (credits_->y - passEnd_) / FIRST_PASS_MS;

    Wgt& wgt = game_.wgt;
    auto& privacy = wgt.newButton(
        view(), {infoButtons::PADLOCK, "privacy", [this](PushButton&) { game_.openLink(game_.settings.privacyUrl); }});
    privacy.icon().rotation = 90;
    auto& backButton = wgt.newButton(view(), {infoButtons::YES, "back", [this](PushButton&) { back(); }});
    game_.util.generateFrame(view(), nullptr, nullptr, &backButton, &privacy);

    game_.globals_bntBackRelease = [this] { back(); };
    scroll();
}

void About::scroll() {
    const double target = passEnd_;
    // The time follows from the distance left, which keeps the speed equal on every pass. Later
    // passes start 40 points lower, so at 0.04 points per millisecond they take 51 s instead of
    // 50.
    pass_ = game_.trt.to(*credits_, {.y = target,
                                     .time = Ms{(credits_->y - target) / speed_},
                                     .type = TWEEN_TYPE_CREDITS,
                                     .onComplete = [this](DisplayObject&) {
                                         // The group jumps back below before `scroll` runs,
                                         // because `scroll` reads the current y to work out the
                                         // time.
                                         credits_->y = game_.constants.BOTTOM + RESTART_BELOW_BOTTOM;
                                         scroll();
                                     }});
}

void About::willShow(const std::any&) {
    game_.globals_bntBackRelease = [this] { back(); };
    tellOverlayBegan(*this);
    // The pass already began in `create`; this sets credit tweens going again if their type was
    // paused.
    game_.trt.resumeType(TWEEN_TYPE_CREDITS);
}

void About::back() {
    if (source_ == scene::OPTIONS) {
        // Options opens in place of the credits, so `tellOverlayEnded` finds another overlay on
        // show and the scene underneath is not told that the overlay has ended.
        game_.engine.scenes().showOverlay(std::string(scene::OPTIONS), true, SceneEffect::FADE, 0ms);
    } else {
        game_.engine.scenes().hideOverlay(this, SceneEffect::FADE, 200ms);
    }
}

void About::didHide() {
    // Without the cancel, the pass would go on restarting itself through its completion handler.
    pass_.cancel();
    // The screen can close while a finger still rests on the credits, in which case no release
    // arrives here to end the fast speed.
    game_.trt.timeScaleAll(1);
    tellOverlayEnded(game_, *this);
}

}  // namespace vorlan
