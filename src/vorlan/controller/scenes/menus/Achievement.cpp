/*
 * Shows how many missions are done, lists the current ones with a paid skip for each, and leads on
 * to a run or back to the menu. The view is built once from the saved data: a progress bar and a
 * panel while there are current missions, a closing text otherwise. A skip only opens the question
 * overlay, and the payment happens there. Both corner buttons and the back key share one flag, so
 * the first of them to leave wins. The back handler sits in a slot on `game_` that overlays
 * overwrite, so the screen claims it again when an overlay ends.
 */
#include "vorlan/controller/scenes/menus/Achievement.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "sheets/infoAchievements.h"
#include "sheets/infoButtons.h"
#include "sheets/infoScenario.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/Status.h"
#include "vorlan/business/Util.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/CoinBox.h"
#include "vorlan/controller/scenes/menus/AchievementJumpParams.h"
#include "vorlan/persistence/Persistence.h"

#include <algorithm>

namespace vorlan {

namespace {

constexpr Color YELLOW{1, 1, 0.2};
constexpr double LABEL_ALPHA = 0.4;
constexpr double HEADING_SIZE = 15;
constexpr double BAR_WIDTH = 80;
constexpr double BAR_HEIGHT = 8;
constexpr double BAR_DROP = 28;
/// The least room between the bar and the mission panel under it.
constexpr double BAR_CLEARANCE = 2;
constexpr double PANEL_WIDTH = 500;
constexpr double PANEL_HEIGHT = 141;
constexpr double PANEL_ALPHA = 0.7;
constexpr double LINE_ALPHA = 0.07;
constexpr double SKIP_SCALE = 0.6;
constexpr double PRICE_COIN_SCALE = 0.8;
constexpr double TEXT_LEFT = 40;
// Counted from the visible right edge to the skip button's position; the description's width
// leaves out 140, so its column ends 20 units before that point.
constexpr double SKIP_FROM_RIGHT = 120;
/// Between a mission's label and its description.
constexpr double DESCRIPTION_GAP = 6;
/// From the middle of the title of a finished list of missions to the top of the text under it.
constexpr double COMPLETED_TEXT_DROP = 25;
/// How high above the bottom safe line a corner button's rock reaches, and how far in from the left safe line a
/// text column starts to stay clear of it, mission icon included.
constexpr double CORNER_REACH = 62;
constexpr double CORNER_CLEAR = 94;

}  // namespace

Achievement::Achievement(Game& game) : game_(game) {}

Achievement::~Achievement() = default;

void Achievement::create(const std::any&) {
    game_.globals_bntBackRelease = [this] { goMenu(); };
    const Point centre = screenCentre(game_);
    auto& background = view().add<Sprite>(infoScenario::SCREENS);
    background.x = centre.x;
    background.y = centre.y;
    coinBox_ = std::make_unique<CoinBox>(game_, view(), CoinBox::LARGE);

    const auto& current = game_.controller.getData().getProfile("tblMissionsCurrent");
    // A saved value that is no array counts as a finished list, just as an empty array does.
    if (current.is_array() && !current.empty()) {
        buildProgress();
        buildPanel();
    } else {
        auto& title = view().add<Text>(game_.i18n.getString("achievementsCompletedTitle"),
                                       TextStyle{.size = 25, .color = YELLOW, .align = TextAlign::CENTER});
        title.x = centre.x;
        title.y = centre.y;
        game_.util.blink(title);
        auto& text =
            view().add<Text>(game_.i18n.getString("achievementsCompletedDescription"),
                             TextStyle{.size = 14, .width = game_.constants.RIGHT - 100, .align = TextAlign::CENTER});
        text.anchorY = 0;
        text.x = centre.x;
        text.y = title.y + COMPLETED_TEXT_DROP;
    }

    Wgt& wgt = game_.wgt;
    auto& back = wgt.newButton(view(), {infoButtons::MENU, "back", [this](PushButton&) { goMenu(); }});
    auto& play = wgt.newButton(view(), {infoButtons::PLAY, "play", [this](PushButton&) {
                                            // The flag is shared with `goMenu`, so a second tap,
                                            // or play followed by back, cannot start two scene
                                            // changes.
                                            if (isLeaving_) return;
                                            isLeaving_ = true;
                                            leaveThroughTrampoline(game_, {.isReload = true});
                                        }});
    play.blink();
    game_.util.generateFrame(view(), nullptr, nullptr, &play, &back);
}

void Achievement::buildProgress() {
    const Point centre = screenCentre(game_);
    const AchievementsProgress progress = game_.controller.getData().getAchievementsProgress();
    auto& heading =
        view().add<Text>(game_.i18n.getString("achievements") + ": " + std::to_string(progress.numQttUnlocked) + " / " +
                             std::to_string(progress.numQttT),
                         TextStyle{.size = HEADING_SIZE});
    heading.anchorY = 0;
    heading.x = centre.x;
    heading.y = game_.constants.TOP;

    auto& bar = view().add<Group>();
    // The track and the fill are anchored at their left edge, so the group sits half a bar left of
    // the centre. The percentage hangs off the right end and does not count in the centring.
    bar.x = centre.x - BAR_WIDTH / 2;
    // On a short wide screen the panel in the middle comes up close to the heading: the bar then rises to stay
    // clear of the panel, though never into the heading's letters, which end about a font size below its top.
    const double panelTop = centre.y - PANEL_HEIGHT / 2;
    // With TOP at 0 the bar wants 28. A panel top at 30 lifts it to 30 - 4 - 2 = 24, and a panel
    // top at 20 would ask for 14, but the heading holds it at 15 + 4 = 19.
    bar.y = std::max(heading.y + HEADING_SIZE + BAR_HEIGHT / 2,
                     std::min(game_.constants.TOP + BAR_DROP, panelTop - BAR_HEIGHT / 2 - BAR_CLEARANCE));
    auto& track = bar.add<Rect>(BAR_WIDTH, BAR_HEIGHT);
    track.anchorX = 0;
    track.alpha = 0.3;
    auto& fill = bar.add<Rect>(BAR_WIDTH, BAR_HEIGHT);
    fill.anchorX = 0;
    // The percentage becomes a scale of the full width, 50 giving 0.501. The small addition keeps
    // the scale above zero when nothing is done yet.
    fill.xScale = progress.numProgress / 100.0 + 0.001;
    auto& percent = bar.add<Text>(" " + std::to_string(progress.numProgress) + "% ", TextStyle{.size = 9});
    percent.anchorX = 0;
    percent.x = BAR_WIDTH + 2;
}

void Achievement::buildPanel() {
    Persistence& data = game_.controller.getData();
    const Point centre = screenCentre(game_);
    auto& panel = view().add<Rect>(PANEL_WIDTH, PANEL_HEIGHT);
    panel.x = centre.x;
    panel.y = centre.y;
    panel.fillColor = {0, 0, 0};
    panel.alpha = PANEL_ALPHA;

    const std::vector<int> missions = data.currentMissions();
    // The panel may be wider than a narrow screen; what it holds keeps to the part that is seen.
    const Bounds visible = game_.engine.stage().visibleArea();
    // With a centre at 240 and a visible area from 0 to 480, the panel runs from -10 to 490 and
    // the edges used for the contents become 0 and 480.
    const double panelLeft = std::max(centre.x - PANEL_WIDTH / 2, visible.xMin);
    const double panelRight = std::min(centre.x + PANEL_WIDTH / 2, visible.xMax);
    // Where the panel reaches down to the corner buttons, as on a wide screen, its column of texts starts clear
    // of the back button's rock.
    const bool isOverCorners = centre.y + PANEL_HEIGHT / 2 > game_.constants.BOTTOM - CORNER_REACH;
    // With both the panel's edge and LEFT at 0, the column starts at 40 normally and at 94 over
    // the corners. Everything in a block is placed from `left` or `panelRight`, so the rest
    // follows this choice.
    const double left =
        isOverCorners ? std::max(panelLeft + TEXT_LEFT, game_.constants.LEFT + CORNER_CLEAR) : panelLeft + TEXT_LEFT;
    // Centres the blocks on the panel whatever their number: three start 44 above the centre, two
    // start 22 above it, a single one sits on it. The size becomes a double before 1 is taken off,
    // so an empty list does not wrap around.
    const double firstY = centre.y - (double(missions.size()) - 1) / 2 * BLOCK_SPACING;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        const int id = missions[i];
        const MissionDescription mission = data.getDescribeMission(id);
        auto& block = view().add<Group>();
        block.y = firstY + double(i) * BLOCK_SPACING;

        auto& label = block.add<Text>(" " + mission.strLabel, TextStyle{.size = 9});
        label.anchorX = 0;
        label.alpha = LABEL_ALPHA;
        label.x = left;
        label.y = -9;
        auto& reward = block.add<Text>(" " + std::to_string(mission.numReward), TextStyle{.size = 16, .color = YELLOW});
        reward.anchorX = 0;
        // The label, the reward and its coin form a chain in which each starts where the measured
        // width of the one before ends, so the order of these steps matters.
        reward.x = left + label.width();
        reward.y = label.y;
        auto& coin = block.add<Sprite>(infoUtilUi::COIN_SMALL);
        coin.anchorX = 0;
        coin.x = reward.x + reward.width() + 1;
        coin.y = label.y;
        auto& icon = block.add<Sprite>(infoAchievements::missionIcon(mission.numType));
        icon.xScale = icon.yScale = 0.7;
        icon.x = left - 16;
        icon.y = 0;
        auto& description =
            block.add<Text>(" " + mission.strDescription, TextStyle{.size = 11, .width = panelRight - left - 140});
        description.anchorX = 0;
        description.x = left;
        // Both texts are placed by their middle, so half of each height is added to keep the gap
        // constant. A label 12 high and a description 26 high give -9 + 6 + 6 + 13 = 16; a
        // description that wraps grows downwards, away from the label.
        description.y = label.y + label.height() / 2 + DESCRIPTION_GAP + description.height() / 2;

        // The integer division makes the price rise in steps: mission 14 costs 100 because 39 / 20
        // is 1, and mission 15 costs 200 because 40 / 20 is 2.
        const std::int64_t price = skipPrice(id);
        // The id goes into the name to tell the buttons of different missions apart. The handler
        // captures it by value because it runs long after this loop has ended.
        auto& skipButton = game_.wgt.newButton(
            block, {infoButtons::SKIP, "skip" + std::to_string(id), [this, id](PushButton&) { skip(id); }});
        skipButton.setSize(SKIP_SCALE);
        skipButton.x = panelRight - SKIP_FROM_RIGHT;
        // The button and its price follow the middle of the description, which moves down when
        // that text wraps.
        skipButton.y = description.y;
        auto& priceText = block.add<Text>(" " + std::to_string(price), TextStyle{.size = 11, .color = YELLOW});
        priceText.anchorX = 0;
        priceText.x = skipButton.x + 20;
        priceText.y = skipButton.y;
        auto& priceCoin = block.add<Sprite>(infoUtilUi::COIN_SMALL);
        priceCoin.xScale = priceCoin.yScale = PRICE_COIN_SCALE;
        priceCoin.anchorX = 0;
        priceCoin.x = priceText.x + priceText.width() + 1;
        priceCoin.y = priceText.y;

        // A faint line half a spacing, 22 units, under the block's middle falls midway to the next
        // block; the last block has none.
        if (i + 1 < missions.size()) {
            auto& line = block.add<Rect>(PANEL_WIDTH - 20, 1);
            line.x = centre.x;
            line.y = BLOCK_SPACING / 2;
            line.alpha = LINE_ALPHA;
        }
    }
}

void Achievement::skip(int id) {
    // This is the same formula that `buildPanel` shows beside the button, so the price asked in
    // the overlay matches the one on the panel.
    const std::int64_t price = skipPrice(id);
    // Exactly the price is enough: with 200 coins a skip for 200 opens, with 199 the tap does
    // nothing.
    if (game_.controller.getData().getCash() < price) return;
    // `AchievementJump::create` unwraps these with `any_cast`, which needs exactly this type; with
    // another type the overlay would keep its defaults, mission 0 for 0 coins.
    game_.engine.scenes().showOverlay(std::string(scene::ACHIEVEMENT_JUMP), true, SceneEffect::FADE, 0ms,
                                      AchievementJumpParams{.id = id, .numPriceBuy = price});
}

void Achievement::willShow(const std::any&) {
    game_.setStageVisible(true);
    game_.globals_bntBackRelease = [this] { goMenu(); };
}

void Achievement::didShow(const std::any&) {
    game_.controller.setStatus(STATUS_MENU, true);
}

void Achievement::didHide() {
    game_.globals_bntBackRelease = [this] { goMenu(); };
}

// The skip overlay puts its own handler in the shared back slot. Without this step the back key
// would still call into the overlay after it has closed.
void Achievement::overlayEnded() {
    game_.globals_bntBackRelease = [this] { goMenu(); };
}

void Achievement::goMenu() {
    if (isLeaving_) return;
    isLeaving_ = true;
    leaveThroughTrampoline(game_, {});
}

}  // namespace vorlan
