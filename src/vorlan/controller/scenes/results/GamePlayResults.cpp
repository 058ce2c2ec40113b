/*
 * Plays the results overlay of a finished run: the score shrinks into place, three bonus rows add
 * up to a coin count, and the coins then pass into the balance. The stored cash is taken to hold
 * the run's coins already, so the tally only displays them and pays nothing. The steps form a
 * chain, buildTally(), tallyRow() for each row, doubleCoins(), transfer() and endTally(), where
 * each starts the next when its own animation ends. Callbacks hold a watch on tally_, and step_
 * holds the current main transition, so stopTally() can cut the chain at any point. finishTally()
 * jumps to the end picture when the player touches, shares or leaves. The missions, store and
 * ranking exits run through leaveResults(), which may put the rating scene or an ad before the
 * next scene.
 */
#include "vorlan/controller/scenes/results/GamePlayResults.h"

#include "engine/Engine.h"
#include "engine/devices/Ads.h"
#include "engine/devices/Outside.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "sheets/infoAchievements.h"
#include "sheets/infoButtons.h"
#include "sheets/infoUtilUi.h"
#include "vorlan/business/CountUp.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/controller/scenes/boot/LoadingSceneParams.h"
#include "vorlan/controller/scenes/kit/CoinBox.h"
#include "vorlan/controller/scenes/kit/DottedLeader.h"
#include "vorlan/controller/scenes/kit/Screen.h"
#include "vorlan/controller/scenes/results/RankingBox.h"
#include "vorlan/persistence/Checks.h"
#include "vorlan/persistence/Persistence.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color YELLOW{1, 1, 0.2, 1};
/// The store item whose runs pay double coins.
constexpr int DOUBLE_COINS = 11;
// Height of the coins row. The bonus rows rest 40 below it and leave towards it, and the
// best-score line later takes the same place.
constexpr double COINS_ROW_Y = 215;
/// The least room between the new-best badge's ribbons and the coins row.
constexpr double BADGE_ABOVE_COINS = 12;
// Half a row's width: labels start at -100 and values end at +100 around the row's centre, so
// badges and coins placed beyond 100 stand outside the text.
constexpr double ROW_HALF = 100;
constexpr double LEADER_FACTOR = 0.18;
constexpr double MISSION_LINE = 17.5;
/// The share services' buttons, beside the share toggle.
constexpr double SERVICE_SIZE = 0.6;

/// A bonus row of the tally: its label, its statistics and the sound of its record.
struct BonusKind {
    const char* label;
    const char* stat;
    const char* record;
    SoundId sound;
};

// Indexed in step with rows_: entry k supplies the label, statistics and sound of rows_[k], so the
// order here is also the order in which the rows are tallied.
constexpr std::array<BonusKind, 3> TBL_BONUS_ROWS{{
    {"score", "nScoreBonus", "nScoreBonusH", SoundId::RECORD_SCORE_BONUS},
    {"time", "nTimeBonus", "nTimeBonusH", SoundId::RECORD_TIME_BONUS},
    {"combos", "nCombosBonus", "nCombosBonusH", SoundId::RECORD_COMBO_BONUS},
}};

// A statistic that is absent or null counts as 0, so a run with no statistics still gives a
// complete, empty tally.
std::int64_t valueOf(const RunStats& stats, const char* name) {
    const auto found = stats.find(name);
    return found == stats.end() || !found->second ? 0 : found->second->v;
}

// Reads the flag of a statistic, where valueOf() reads its number; an absent or null entry is no
// record.
bool isRecord(const RunStats& stats, const char* name) {
    const auto found = stats.find(name);
    return found != stats.end() && found->second && found->second->b;
}

/// A label at the row's left end, a value at its right end and the leader between; the value is returned.
Text& buildRow(Group& row, const std::string& label, const std::string& value, double leaderAlpha, Color valueColor) {
    auto& name = row.add<Text>(label, TextStyle{.size = 14, .color = WHITE});
    name.anchorX = 0;
    name.x = -ROW_HALF;
    auto& number = row.add<Text>(value, TextStyle{.size = 14, .color = valueColor});
    number.anchorX = 1;
    number.x = ROW_HALF;
    // The leader fills what the two texts leave of the 200 wide row: with a label of 50 and a
    // value of 30 it gets 120. It is measured here once, from the texts the row starts with.
    auto& leader = row.add<Text>(dottedLeader(2 * ROW_HALF - name.width() - number.width(), LEADER_FACTOR),
                                 TextStyle{.size = 12, .color = WHITE});
    leader.anchorX = 0;
    leader.x = name.x + name.width();
    leader.alpha = leaderAlpha;
    return number;
}

}  // namespace

GamePlayResults::GamePlayResults(Game& game) : game_(game) {}

// The unique_ptr members need the full types of CountUp, CoinBox and RankingBox to delete them,
// and those are included here.
GamePlayResults::~GamePlayResults() = default;

// Works out all the figures first, since the builders below read them from the members.
// buildTally() must follow the making of countUp_, whose coins it reorders, and the skip area is
// added last, over what has been built.
void GamePlayResults::create(const std::any& params) {
    GamePlayResultsParams given;
    // The pointer form of any_cast gives null for parameters of another type instead of throwing;
    // the defaults in given then stand.
    if (const auto* results = std::any_cast<GamePlayResultsParams>(&params)) given = *results;
    Persistence& data = game_.controller.getData();
    const RunStats& stats = given.statsProfile;
    codAssist_ = given.codAssist;
    score_ = valueOf(stats, "nScore");
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        rows_[k].bonus = valueOf(stats, TBL_BONUS_ROWS[k].stat);
        rows_[k].isRecord = isRecord(stats, TBL_BONUS_ROWS[k].record);
        plainCoins_ += rows_[k].bonus;
    }
    coinsEarned_ = codAssist_ == DOUBLE_COINS ? 2 * plainCoins_ : plainCoins_;
    // Works back from the stored cash to the balance before the run. With bonuses of 10, 5 and 0,
    // double coins and a cash of 130, 30 coins were earned, so the box starts at 100 and
    // transfer() counts it up to 130.
    startBalance_ = data.getCash() - coinsEarned_;
    isNewBest_ = isRecord(stats, "nScoreH");

    Group& view = this->view();
    countUp_ =
        std::make_unique<CountUp>(game_, view, CoinFlightStyle{.leg = 400ms, .sparklePeak = 0.7, .sparkleRise = 100ms});
    missions_ = &view.add<Group>();
    Group& touches = view.add<Group>();
    buildTally(view);
    // The tally is ended before leaving, so the overlay goes out in its final state; type tells
    // the ranking scene which list to open.
    rankingBox_ = std::make_unique<RankingBox>(game_, view, touches, [this](int type) {
        finishTally(false);
        leaveResults({.scene = std::string(scene::RANKING), .numTypeRanking = type});
    });
    buildCorners(view);
    // The missions are built from a timer, outside create(); willHide() cancels it, so an overlay
    // hidden before then builds none.
    missionsTimer_ = game_.engine.timers().after(1ms, lifetime(), [this] { buildMissions(); });

    const Bounds area = game_.engine.stage().visibleArea();
    // Straight in the view, not in a group of its own: the touch that removes it must go on to what lies beneath.
    skip_ = &touchArea(view, area.width(), area.height());
    skip_->x = area.centre().x;
    skip_->y = area.centre().y;
    skip_->fillColor = {0, 0, 0, 1};
    skip_->onTouch([this](const TouchEvent& event) {
        // endTally() and finishTally() both set skip_ to null when they remove the area, so a late
        // touch does nothing here.
        if (event.phase == TouchPhase::ENDED && skip_ != nullptr) finishTally(false);
        return false;
    });
}

// Lays out everything the tally will show, mostly at alpha 0, then starts the chain. The watch is
// taken now and copied into the callbacks, which give up once stopTally() has ended tally_.
void GamePlayResults::buildTally(Group& view) {
    const Bounds area = game_.engine.stage().visibleArea();
    auto watch = tally_.watch();

    game_.engine.timers().after(1ms, lifetime(), [this] { game_.playSound(SoundId::GAMEOVER); });

    scoreText_ =
        &view.add<Text>(" " + formatNumber(score_), TextStyle{.size = 125, .color = WHITE, .align = TextAlign::CENTER});
    scoreText_->x = area.centre().x;
    scoreText_->y = area.centre().y;
    scoreText_->alpha = 0.3;

    for (int k = 0; k < 3; ++k) {
        auto& sparkle = view.add<Sprite>(infoUtilUi::SPARKLE);
        sparkle.xScale = sparkle.yScale = 2;
        // The three sparkles start with delays drawn apart, so they need not twinkle together;
        // afterwards each one restarts itself.
        reposition(sparkle, Ms(100.0 * static_cast<double>(game_.random.draw(1, 3))));
    }

    newBest_ = &view.add<Sprite>(infoUtilUi::NEW_RECORD);
    newBest_->xScale = newBest_->yScale = 2;
    // It comes to rest clear of the score's right end once the score stands at half size, and its ribbons end
    // above the coins row.
    newBest_->x = scoreText_->x + scoreText_->width() * 0.25 + newBest_->width() / 2 + 150;
    // The smaller y is the higher place. With a badge 40 high at scale 2, the limit is 215 - 12 -
    // 40 = 163, and the badge stays level with the score only if the score is no lower than that.
    newBest_->y = std::min(scoreText_->y, COINS_ROW_Y - BADGE_ABOVE_COINS - newBest_->height() * newBest_->yScale / 2);
    newBest_->alpha = 0;
    newBest_->isVisible = isNewBest_;
    if (isNewBest_) {
        // This slide is neither kept in step_ nor guarded by the watch, so a new best is still
        // announced when the player skips the tally.
        game_.engine.transition(*newBest_)
            .to({.x = newBest_->x - 150, .alpha = 1, .transition = easing::inQuad, .time = 250ms, .delay = 800ms})
            .then([this] {
                game_.playSound(SoundId::RECORD_SCORE);
                ghost(*newBest_, scoreText_->width() * 0.2 + 25, 1);
            });
    }

    for (std::size_t k = 0; k < rows_.size(); ++k) {
        BonusRow& row = rows_[k];
        row.group = &view.add<Group>();
        row.group->x = area.centre().x;
        // Starts 20 below the resting height of 255, so that tallyRow() can lift the row into
        // place as it fades in.
        row.group->y = COINS_ROW_Y + 40 + 20;
        row.group->alpha = 0;
        Text& value = buildRow(*row.group, game_.i18n.getString(TBL_BONUS_ROWS[k].label),
                               " +" + formatNumber(row.bonus), 0.2, YELLOW);
        row.badge = &row.group->add<Sprite>(infoUtilUi::NEW_RECORD);
        row.badge->xScale = row.badge->yScale = 0.5;
        // Starts 30 right of the value's end; tallyRow() slides it in by the same 30 and puts it
        // back afterwards.
        row.badge->x = value.x + 30;
        row.badge->alpha = 0;
    }

    coinsRow_ = &view.add<Group>();
    coinsRow_->x = area.centre().x;
    coinsRow_->y = COINS_ROW_Y;
    coinsRow_->alpha = 0;
    coinsValue_ = &buildRow(*coinsRow_, game_.i18n.getString("coins"), " 0", 0.4, YELLOW);
    auto& coin = coinsRow_->add<Sprite>(infoUtilUi::COIN_SMALL);
    coin.anchorX = 0;
    coin.x = ROW_HALF + 3;
    doubleBadge_ = &coinsRow_->add<Sprite>(infoButtons::storeItemIcon(DOUBLE_COINS));
    doubleBadge_->x = ROW_HALF + 30;
    doubleBadge_->xScale = doubleBadge_->yScale = 0.1;
    doubleBadge_->alpha = 0;

    bestLine_ = &view.add<Text>(
        game_.i18n.getString("bestFrontend") + " :" + formatNumber(game_.controller.getData().getDecryptedScore()),
        TextStyle{.size = 16, .color = WHITE, .align = TextAlign::CENTER});
    bestLine_->x = area.centre().x;
    // Shares the coins row's place, so it stays transparent until that row fades, in endTally() or
    // finishTally().
    bestLine_->y = COINS_ROW_Y;
    bestLine_->alpha = 0;

    coinBox_ = std::make_unique<CoinBox>(game_, view, CoinBox::LARGE);
    coinBox_->show(startBalance_);
    coinBox_->group().alpha = 0;
    balance_ = &coinBox_->text();
    // The coins fly behind the box, as they do in the store.
    countUp_->coins().toFront();
    coinBox_->group().toFront();

    // Each link stores its transition in step_ as it starts, so one cancel() reaches whichever is
    // running. The score takes 400 ms to shrink, then the coins row waits 1000 ms and fades in
    // over 300 ms before the first bonus row comes.
    step_ = game_.engine.transition(*scoreText_)
                .to({.xScale = 0.4, .yScale = 0.4, .alpha = 1, .transition = easing::outBack, .time = 400ms})
                .then([this, watch] {
                    if (!watch.isAlive()) return;
                    step_ = game_.engine.transition(*coinsRow_)
                                .to({.alpha = 1, .time = 300ms, .delay = 1000ms})
                                .then([this, watch] {
                                    if (watch.isAlive()) tallyRow(0, 0);
                                });
                });
}

// Shows one bonus row, lets it go and counts its coins onto sum, the total of the rows before it,
// then calls itself for the next. Bonuses of 12, 0 and 5 give counts to 12, 12 and 17. The last
// row hands over to doubleCoins() instead. The index must be below rows_.size().
void GamePlayResults::tallyRow(std::size_t index, std::int64_t sum) {
    auto watch = tally_.watch();
    BonusRow& row = rows_[index];
    if (row.bonus > 0) game_.playSound(SoundId::BONUS_COLLECTED);
    const double restY = COINS_ROW_Y + 40;
    step_ = game_.engine.transition(*row.group)
                .to({.y = restY, .alpha = 1, .transition = easing::outExpo, .time = 300ms})
                .then([this, index, watch] {
                    if (!watch.isAlive()) return;
                    BonusRow& shown = rows_[index];
                    if (!shown.isRecord) return;
                    const double home = shown.badge->x;
                    // Runs beside the row's own chain and fits inside its 700 ms pause: 100 ms in,
                    // 450 ms of waiting and 100 ms out make 650 ms. The badge therefore has faded
                    // before the row moves off.
                    game_.engine.transition(*shown.badge)
                        .to({.x = home - 30, .alpha = 1, .transition = easing::inQuad, .time = 100ms})
                        .then([this, index, watch] {
                            if (!watch.isAlive()) return;
                            game_.playSound(TBL_BONUS_ROWS[index].sound);
                            ghost(*rows_[index].badge, rows_[index].group->width() + 15, 0.5);
                        })
                        .to({.alpha = 0, .time = 100ms, .delay = 450ms})
                        .to({.x = home, .time = 0ms});
                })
                .to({.y = row.bonus > 0 ? restY - 25 : restY + 20, .alpha = 0, .time = 200ms, .delay = 700ms})
                .then([this, index, sum, watch] {
                    if (!watch.isAlive()) return;
                    const std::int64_t bonus = rows_[index].bonus;
                    // The balance box appears with the last row, so that it is in view before
                    // transfer() sends coins to it.
                    if (index + 1 == rows_.size()) {
                        game_.engine.transition(coinBox_->group()).to({.alpha = 1, .time = 500ms});
                    }
                    if (bonus > 3) game_.jukebox.dispatchEvent({JukeboxEvent::Name::PLAY_SOUND_COINS, {}});
                    const std::int64_t next = sum + bonus;
                    countUp_->countTo(*coinsValue_, static_cast<double>(next), 500ms, [this, index, next, watch] {
                        // Dispatched before the watch is asked, so the coin sound is stopped even
                        // when the tally has ended meanwhile.
                        game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_SOUND_COINS, {}});
                        if (!watch.isAlive()) return;
                        if (index + 1 < rows_.size()) {
                            tallyRow(index + 1, next);
                        } else {
                            doubleCoins();
                        }
                    });
                });
}

// Brings the coin count to coinsEarned_ and then leaves a pause before transfer(). Without the
// double-coins item the count already stands at that figure, so only a short wait follows; with
// it, plain coins of 17 go on to 34 once the badge has grown.
void GamePlayResults::doubleCoins() {
    // The waits belong to tally_ and not to the whole overlay, so they end with the tally.
    const auto transferLater = [this](Ms wait) { game_.engine.timers().after(wait, tally_, [this] { transfer(); }); };
    if (codAssist_ != DOUBLE_COINS) {
        countUp_->countTo(*coinsValue_, static_cast<double>(coinsEarned_), 500ms,
                          [transferLater] { transferLater(300ms); });
        return;
    }
    game_.playSound(SoundId::RECORD_SCORE_BONUS);
    game_.engine.transition(*doubleBadge_)
        .to({.xScale = 0.9, .yScale = 0.9, .alpha = 1, .transition = easing::outElastic, .time = 750ms});
    // The badge needs 750 ms to grow, so the second count begins only after it has settled.
    game_.engine.timers().after(1000ms, tally_, [this, transferLater] {
        game_.jukebox.dispatchEvent({JukeboxEvent::Name::PLAY_SOUND_COINS, {}});
        countUp_->countTo(*coinsValue_, static_cast<double>(coinsEarned_), 500ms, [this, transferLater] {
            game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_SOUND_COINS, {}});
            transferLater(1300ms);
        });
    });
}

// Runs two counts of equal length against each other: the coins row falls to 0 while the box
// climbs to the stored cash, for example 30 to 0 beside 100 to 130. Only the balance count leads
// on to endTally().
void GamePlayResults::transfer() {
    if (!tally_.isAlive()) return;
    // Must be read before the countdown below starts to change the text; " 0", with its space, is
    // the form the row was built with.
    const bool hasCoins = coinsValue_->text() != " 0";
    countUp_->countTo(*coinsValue_, 0, 1000ms);
    auto watch = tally_.watch();
    countUp_->countTo(*balance_, static_cast<double>(game_.controller.getData().getCash()), 1000ms, [this, watch] {
        if (watch.isAlive()) endTally();
    });
    if (hasCoins && !isHidden_) countUp_->coinFlight(-1);
}

// The ending of a tally that ran its full course; finishTally() is the short cut to the same
// picture. The skip area goes at once, but isTallyOver_ is set only when the score has reached its
// final size, so a button pressed in between can still call finishTally() to complete the rest.
void GamePlayResults::endTally() {
    countUp_->coinFlight();
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_SOUND_COINS, {}});
    if (skip_ != nullptr) skip_->removeSelf();
    skip_ = nullptr;
    step_ = game_.engine.transition(*coinsRow_).to({.alpha = 0, .time = 500ms, .delay = 300ms}).then([this] {
        coinsRow_->isVisible = false;
        game_.engine.transition(*bestLine_).to({.alpha = 1, .time = 300ms});
        step_ = game_.engine.transition(*scoreText_)
                    .to({.xScale = 0.5, .yScale = 0.5, .alpha = 1, .transition = easing::outBack, .time = 300ms})
                    .then([this] { isTallyOver_ = true; });
    });
}

// Ends tally_ first, so that callbacks holding a watch find it dead, then cancels the running step
// and both counts. It leaves the display as it stands; finishTally() sets the final figures. It
// can run twice, from finishTally() and again from willHide().
void GamePlayResults::stopTally() {
    tally_.end();
    step_.cancel();
    countUp_->stopCount(*coinsValue_);
    countUp_->stopCount(*balance_);
    countUp_->coinFlight();
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_SOUND_COINS, {}});
}

void GamePlayResults::finishTally(bool isForShare) {
    // The skip area goes before the tally's last steps have run; a share in them still needs the final picture.
    if (isTallyOver_) return;
    // Set before anything else, so a second call, such as from a button lying under the skip area,
    // returns at once.
    isTallyOver_ = true;
    stopTally();
    if (skip_ != nullptr) skip_->removeSelf();
    skip_ = nullptr;
    // The counts were stopped wherever they stood, so the final figures are written directly.
    coinsValue_->setText(" 0");
    coinBox_->show(game_.controller.getData().getCash());
    std::vector<Group*> rows{coinsRow_};
    for (auto& row : rows_) rows.push_back(row.group);
    for (Group* row : rows) {
        // For a share the picture is taken within the same call, before any transition could
        // advance, so the final state is set outright; otherwise the rows fade away.
        if (isForShare) {
            row->isVisible = false;
        } else {
            game_.engine.transition(*row).to({.alpha = 0, .time = 200ms}).then([row] { row->isVisible = false; });
        }
    }
    if (isForShare) {
        coinBox_->group().alpha = 1;
        bestLine_->alpha = 1;
        scoreText_->alpha = 1;
        scoreText_->xScale = scoreText_->yScale = 0.5;
        return;
    }
    game_.engine.transition(coinBox_->group()).to({.alpha = 1, .time = 200ms});
    game_.engine.transition(*bestLine_).to({.alpha = 1, .time = 300ms});
    game_.engine.transition(*scoreText_)
        .to({.xScale = 0.5, .yScale = 0.5, .alpha = 1, .transition = easing::outBack, .time = 300ms});
}

// Sends a fading copy of the badge to the left and removes it at the end, while the badge itself
// stays. The copy joins the badge's own parent, so that the same coordinates hold. The time grows
// with the way: a length of 100 takes 1260 ms.
void GamePlayResults::ghost(Sprite& badge, double length, double scale) {
    auto* parent = badge.parent();
    if (parent == nullptr) return;
    auto& copy = parent->add<Sprite>(infoUtilUi::NEW_RECORD);
    copy.xScale = copy.yScale = scale;
    copy.x = badge.x;
    copy.y = badge.y;
    game_.engine.transition(copy)
        .to({.x = badge.x - length, .alpha = 0, .transition = easing::outExpo, .time = Ms(12.6 * length)})
        .remove();
}

// Places a sparkle at random over the score, lets it flash once and then calls itself, so it goes
// on after the tally is over. The first delay is given by buildTally(); later rounds pass 0.
void GamePlayResults::reposition(Sprite& sparkle, Ms delay) {
    const auto side = [this] { return game_.random.draw(1, 2) == 1 ? -1.0 : 1.0; };
    // Uses the current scale, so the sparkles draw closer as the score shrinks: 400 wide at scale
    // 0.4 gives offsets up to 80 either side. The floor of 1 keeps the drawing range valid for a
    // very small text.
    const double halfWidth = std::max(1.0, scoreText_->width() * scoreText_->xScale / 2);
    const double halfHeight = std::max(1.0, scoreText_->height() * scoreText_->yScale / 2);
    sparkle.x = scoreText_->x + side() * static_cast<double>(game_.random.draw(1, halfWidth));
    sparkle.y = scoreText_->y + side() * static_cast<double>(game_.random.draw(1, halfHeight));
    sparkle.rotation = static_cast<double>(game_.random.draw(1, 360));
    sparkle.alpha = 0;
    const double turn = 10.0 * static_cast<double>(game_.random.draw(5, 10));
    // With delta set, the values are added to the present ones: alpha goes from 0 up by 1 and back
    // down by 1, so the sparkle ends transparent and can be moved unseen.
    game_.engine.transition(sparkle)
        .to({.alpha = 1,
             .rotation = 40,
             .delta = true,
             .time = 300ms,
             .delay = delay + Ms(20.0 * static_cast<double>(game_.random.draw(1, 10)))})
        .to({.alpha = -1,
             .rotation = turn,
             .delta = true,
             .time = Ms(100.0 * static_cast<double>(game_.random.draw(4, 10)))})
        .then([this, &sparkle] { reposition(sparkle, 0ms); });
}

void GamePlayResults::buildMissions() {
    Persistence& data = game_.controller.getData();
    // The check comes before the list is read, so the list is taken from the data as the check
    // leaves it; each mission passed to the callback is announced with its reward.
    verifyIsCompletedMissions(data, game_.calendar, [this](const MissionDescription& mission) {
        game_.message.addMessage({.text = mission.strResume, .numReward = static_cast<int>(mission.numReward)});
    });
    const Constants& c = game_.constants;
    missions_->x = c.LEFT + 20;
    missions_->y = c.TOP + 20;
    missions_->alpha = 0;
    double y = 0;
    for (const MissionDescription& mission : data.getDescribeMissions()) {
        auto& icon = missions_->add<Sprite>(infoAchievements::missionIcon(mission.numType));
        icon.xScale = icon.yScale = 0.5;
        icon.y = y;
        auto& total = missions_->add<Text>(" " + formatNumber(mission.numTotal), TextStyle{.size = 11, .color = WHITE});
        total.anchorX = 0;
        total.x = 10;
        total.y = y;
        // The remaining amount is optional, and without one only the total is shown. It starts
        // where the total ends, so it must be placed after that text has been made.
        if (mission.numToGo) {
            auto& toGo = missions_->add<Text>(" [ " + formatNumber(*mission.numToGo) + " ] ",
                                              TextStyle{.size = 11, .color = WHITE});
            toGo.anchorX = 0;
            toGo.x = total.x + total.width();
            toGo.y = y;
            toGo.alpha = 0.4;
        }
        y += MISSION_LINE;
    }
    missions_->toBack();
    // Slides in from 20 to 63 right of the screen's left edge while fading in.
    game_.engine.transition(*missions_)
        .to({.x = c.LEFT + 63, .alpha = 1, .transition = easing::outBack, .time = 400ms, .delay = 500ms});
}

// Makes the corner buttons and hands them to generateFrame() for placing. The two service buttons
// are placed here instead, 100 beyond the left edge, where they wait for toggleShare().
void GamePlayResults::buildCorners(Group& view) {
    const Constants& c = game_.constants;
    auto& missionsButton = game_.wgt.newButton(view, {infoButtons::MISSIONS, "missions", [this](PushButton&) {
                                                          finishTally(false);
                                                          leaveResults({.scene = std::string(scene::ACHIEVEMENT)});
                                                      }});
    // The way on to the store wears the confirming tick, drawn for this corner; the cart is drawn for the top right.
    store_ = &game_.wgt.newButton(view, {infoButtons::YES, "store", [this](PushButton&) {
                                             finishTally(false);
                                             leaveResults({.scene = std::string(scene::STORE)});
                                         }});
    shareControl_ =
        &game_.wgt.newButton(view, {infoButtons::SHARE_TOGGLE, "share", [this](PushButton&) { toggleShare(); }});
    const std::array<std::pair<Frame, const char*>, 2> services{
        {{infoButtons::SHARE_TWITTER, "twitter"}, {infoButtons::SHARE_FACEBOOK, "facebook"}}};
    for (std::size_t k = 0; k < services.size(); ++k) {
        const std::string service = services[k].second;
        // The service name is copied into the callback, which is called long after this loop has
        // ended.
        services_[k] = &game_.wgt.newButton(
            view, {services[k].first, service, [this, service](PushButton&) { shareResult(service); }});
        services_[k]->setSize(SERVICE_SIZE);
        services_[k]->x = c.LEFT - 100;
        services_[k]->y = c.BOTTOM - (k == 0 ? 80 : 120);
    }
    game_.util.generateFrame(view, &missionsButton, nullptr, store_, shareControl_);
}

// Slides the service buttons in to 30 inside the left edge or out to 30 beyond it, the second
// after the first. shareSlide_ passes from one to the other, so a new tap cancels whichever is
// moving and both then head for the new side.
void GamePlayResults::toggleShare() {
    isShareOn_ = !isShareOn_;
    shareSlide_.cancel();
    const double x = game_.constants.LEFT + (isShareOn_ ? 30 : -30);
    shareSlide_ =
        game_.engine.transition(*services_[0])
            .to({.x = x, .transition = easing::outBack, .time = 300ms})
            .then([this, x] {
                shareSlide_ =
                    game_.engine.transition(*services_[1]).to({.x = x, .transition = easing::outBack, .time = 300ms});
            });
}

void GamePlayResults::shareResult(const std::string& service) {
    const auto fill = [&](const char* key) { return I18N::fill(game_.i18n.getString(key), "xxx", service); };
    const auto refuse = [&] {
        game_.engine.alerts().showAlert(fill("shareErrorTitle"), fill("shareErrorDescription"), {"OK"},
                                        [this](int) { game_.util.hideStatusbar(); });
    };
    // Nothing is taken or saved for a service this machine cannot share to.
    if (!game_.outside.canShare(service)) {
        refuse();
        return;
    }
    // Brings the screen to its final state without animation, as the capture below happens in this
    // same call.
    finishTally(true);
    const std::string& link = service == "twitter" ? game_.settings.twitterUrl : game_.settings.facebookUrl;
    const auto picture = game_.settings.cacheDir / "zandrel.png";

    // The picture shows the result alone: the controls that lead elsewhere go while it is taken.
    std::vector<DisplayObject*> hidden{services_[0], services_[1], shareControl_, store_};
    // Null entries are dropped, since the loops below use each pointer unchecked.
    std::erase(hidden, nullptr);
    for (DisplayObject* control : hidden) control->isVisible = false;
    rankingBox_->setVisible(false);
    // The logo and the mark stand in a group of their own, added for the picture alone, so one
    // removeSelf() takes both away again.
    Group& marks = view().add<Group>();
    const Bounds visible = game_.engine.stage().visibleArea();
    auto& logo = marks.add<Sprite>(infoUtilUi::TITLE);
    logo.xScale = logo.yScale = 0.9;
    logo.anchorX = 0;
    logo.anchorY = 1;
    logo.x = visible.xMin + 2;
    logo.y = visible.yMax - 2;
    auto& watermark = marks.add<Sprite>(infoUtilUi::SHARE_MARK);
    watermark.anchorX = watermark.anchorY = 1;
    watermark.x = visible.xMax - 2;
    watermark.y = visible.yMax - 2;
    const bool isSaved = game_.captureScreen(picture);
    marks.removeSelf();
    // The controls come back before the outcome is looked at, so a failed capture also leaves the
    // screen usable.
    for (DisplayObject* control : hidden) control->isVisible = true;
    rankingBox_->setVisible(true);

    if (isSaved) {
        game_.share(picture, link);
    } else {
        refuse();
    }
}

// Takes the player to the scene in params, sometimes by way of the rating scene or an ad. It acts
// once only: isLeaving_ is never reset here, so further taps during the change do nothing.
void GamePlayResults::leaveResults(LoadingSceneParams params) {
    if (isLeaving_) return;
    isLeaving_ = true;
    Persistence& data = game_.controller.getData();
    const auto& played = data.getProfile("nPlayedCount");
    // A count that is not a number reads as 0, and 0 leaves no remainder, so both intervals below
    // then count as reached.
    const std::int64_t n = played.is_number() ? played.get<std::int64_t>() : 0;
    const auto isSet = [&data](const char* key) {
        const auto& value = data.getProfile(key);
        return value.is_boolean() && value.get<bool>();
    };
    game_.setStageVisible(false);
    // The hook may be called after the overlay has gone, so it holds the game and not the overlay.
    Game& game = game_;
    const auto leave = [&game, params] { leaveThroughTrampoline(game, params); };
    game_.globals_adCallbackListener = [&game, leave](const AdEvent& event) {
        if (event.phase != "hidden" && event.phase != "bug") return;
        game.globals_adCallbackListener = nullptr;
        leave();
    };
    // The rating scene comes before an ad and excludes it. It needs a due count, a draw of 1 out
    // of two and a player who has not rated yet, and it receives params so that the destination is
    // not lost.
    if (n % Constants::NUM_GAMES_PLAYED_TO_SHOW_RATE == 0 && game_.random.draw(1, 2) == 1 && !isSet("isBeenRated")) {
        game_.engine.scenes().gotoScene(std::string(scene::RATE_IT), SceneEffect::FADE, 0ms, params);
        return;
    }
    // If an ad does start, nothing more happens here and the hook set above carries the exit on;
    // if none starts, the next line leaves directly.
    if (n % Constants::NUM_GAMES_PLAYED_TO_SHOW_AD == 0 && isSet("ads") && game_.ads.show()) return;
    leave();
}

// Clears the back key's handler, so a handler set by an earlier scene is not called over the
// results.
void GamePlayResults::willShow(const std::any&) {
    game_.globals_bntBackRelease = nullptr;
    isHidden_ = false;
}

void GamePlayResults::didShow(const std::any&) {
    game_.controller.setStatus(STATUS_RESULTS, true);
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_SOUND_COINS, {}});
}

void GamePlayResults::willHide() {
    // transfer() reads this flag before it launches the coin flight, so none is started for a
    // hidden overlay.
    isHidden_ = true;
    // Whatever the way out, the ad hook must not call into an overlay that has gone.
    game_.globals_adCallbackListener = nullptr;
    stopTally();
    missionsTimer_.cancel();
    if (rankingBox_) rankingBox_->stop();
}

void GamePlayResults::didHide() {
    game_.jukebox.dispatchEvent({JukeboxEvent::Name::STOP_SOUND_COINS, {}});
}

}  // namespace vorlan
