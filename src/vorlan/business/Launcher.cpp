/*
 * Drives a run as a chain of single waits. startWavelet picks a wavelet and draws its random
 * biases, checkGate polls until the field is clear and launching is allowed, and launchItem sends
 * one row and arms the wait for the next; the last row leads back to startWavelet. The steps share
 * one pending wait, and the biases stay in members so that launchItem can apply them to its own
 * copy of each row.
 */
#include "vorlan/business/Launcher.h"

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "vorlan/business/Camera.h"
#include "vorlan/business/Game.h"
#include "vorlan/business/LaunchItem.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

/// Untouchable odds are 1 in (20 - group), or 1 in (30 - group) under the assist that spares the player from them.
constexpr int UNTOUCHABLE_ODDS = 20;
constexpr int UNTOUCHABLE_ODDS_ASSISTED = 30;
constexpr int ASSIST_FEWER_UNTOUCHABLES = 12;
constexpr double STONE_BIAS_GROWTH = 1.1;
constexpr double GAP_UNIT_MS = 100;
constexpr double GAP_UNIT_FROZEN_MS = 25;
constexpr double GAP_BIAS_UNIT_MS = 27;
constexpr int NEBULA_KINDS = 5;

}  // namespace

Launcher::Launcher(Game& game, Controller& director) : game_(game), director_(director) {}

// A wait needs a display object as its tween target, so a hidden group far off the stage serves.
// It is made on first use, and again if the reference no longer yields it.
Group& Launcher::timer() {
    if (Group* made = timer_.get()) return *made;
    auto& made = game_.engine.stage().add<Group>();
    made.x = made.y = -1000;
    made.isVisible = false;
    timer_ = made;
    return made;
}

// Replaces the pending wait, so two steps are never due together, and remembers the step so that
// doZandrel can arm it again. A negative time, which launchItem can work out, counts as 0.
void Launcher::wait(Ms time, void (Launcher::*next)()) {
    trtLaunch_.cancel();
    nextLaunch_ = next;
    trtLaunch_ = game_.trt.to(timer(), {.time = std::max(time, Ms(0)),
                                        .isLocked = true,
                                        .onComplete = [this, next](DisplayObject&) { (this->*next)(); }});
}

void Launcher::start(Camera& camera) {
    camera_ = &camera;
    director_.setStatus(STATUS_GAMEPLAY);
    director_.setActiveLaunch(false);
    director_.numCurrentNebula = 1;
    director_.isPassThrough = false;
    director_.ai.init();
    camera.counts.reset();
    camera.tblPositions.clear();
    launched_ = 0;
    numStage_ = 1;
    numWaveletInStage_ = 0;
    isStageIntroPending_ = true;
    // The last run's fatal hit must not hold back this run's first step up.
    director_.resetWaveletStats();
    wait(START_WAIT, &Launcher::startWavelet);
}

void Launcher::doZandrel() {
    // With no wait running there is no step to hold. A second call during the hold begins the full
    // time again.
    if (!trtLaunch_.isRunning() || !nextLaunch_) return;
    wait(ZANDREL_HOLD, nextLaunch_);
}

void Launcher::startWavelet() {
    // Returning here arms no wait, so the chain ends until start is called again.
    if (!camera_ || !table_ || table_->isEmpty()) return;
    const int nebula = director_.numCurrentNebula;
    const int overall = (nebula - 1) * NUM_MAX_STAGES * NUM_MAX_WAVELETS + numWaveletInStage_;
    group_ = director_.ai.chooseGroup(director_.isHittedStar);
    // Nebulas cycle through the kinds 1 to 5: 5 gives 5, 6 gives 1, 10 gives 5.
    const int kind = nebula % NEBULA_KINDS == 0 ? NEBULA_KINDS : nebula % NEBULA_KINDS;
    const int setNumber = group_ == 1 ? 1 : director_.ai.chooseNebulaObstacles(kind);
    const WaveletSet& set = table_->set(setNumber);
    int wavelet = group_ == 1 ? 1 : static_cast<int>(game_.random.draw(static_cast<double>(set.size())));
    // Negative, so it shortens travel: group 1 at the start of a run gives -2000 - 300 - 0 = -2300
    // ms.
    timeBias_ = -2000.0 - 300.0 * group_ - 10.0 * overall;
    jitter_ = static_cast<double>(game_.random.draw(-5, 0)) * 100;
    // For group 1 the bounds are -11.5 and -5.5 units, so gaps shrink; higher groups move both
    // bounds up towards 0.
    gapBias_ = static_cast<double>(game_.random.draw(group_ * 0.5 - 12, (group_ - 12) * 0.5)) * GAP_BIAS_UNIT_MS;
    isForward_ = game_.random.draw(2) == 1;
    // Taken before any stone has grown timeBias_: -2300 gives -(-0.345 + 1.3) = -0.955.
    gravityBias_ = -(timeBias_ * 0.00015 + 1.3);
    curveSign_ = game_.random.draw(2) == 1 ? 1 : -1;
    director_.resetWaveletStats();
    while (wavelet > 1 && set[std::size_t(wavelet - 1)].empty()) --wavelet;
    rows_ = set[std::size_t(wavelet - 1)];
    n_ = static_cast<int>(rows_.size());
    next_ = isForward_ ? 1 : n_;
    // The first row sees index 0, not the last index of the wavelet before.
    lastLaunched_ = 0;
    ++numWaveletInStage_;
    checkGate();
}

void Launcher::checkGate() {
    // The intro waits for the last obstacle to go. The flag is cleared before showing it, so later
    // polls do not show it again.
    if (isStageIntroPending_ && camera_->counts.sum() >= 1) {
        wait(GATE_WAIT, &Launcher::checkGate);
        return;
    }
    trtLaunch_.cancel();
    int pos = camera_->getTargetPos();
    if (isStageIntroPending_) {
        isStageIntroPending_ = false;
        const bool isFirstStage = director_.numCurrentNebula == 1 && numStage_ == 1;
        pos = isFirstStage ? static_cast<int>(game_.random.draw(1, 4)) : director_.ai.chooseJumpPos();
        camera_->showCurrentStage(director_.numCurrentNebula, numStage_, pos);
    }
    if (!director_.isActiveLaunch) {
        wait(GATE_WAIT, &Launcher::checkGate);
        return;
    }
    if (pos == STATION_CENTRE) launchUntouchables();
    launchItem();
}

void Launcher::launchUntouchables() {
    // The group lowers the odds' divisor: group 5 rolls 1 in 15, or 1 in 25 with the assist.
    const int rolls = static_cast<int>(std::floor(director_.ai.chooseNumMaxUntouchables()));
    const int odds =
        (camera_->codAssist == ASSIST_FEWER_UNTOUCHABLES ? UNTOUCHABLE_ODDS_ASSISTED : UNTOUCHABLE_ODDS) - group_;
    for (int roll = 1; roll <= rolls; ++roll) {
        if (game_.random.draw(odds) == 1 && spawner_) {
            spawner_->launchUntouchable(*camera_, group_);
            ++launched_;
        }
    }
}

void Launcher::launchItem() {
    const int i = next_;
    const int d = isForward_ ? 1 : -1;
    ValueSpec gap = row(i).gap;
    // Run backwards, the two end rows swap gaps: four rows launch as 4, 3, 2, 1 with the gaps of
    // rows 1, 3, 2, 4.
    if (!isForward_ && n_ > 1) {
        if (i == 1)
            gap = row(n_).gap;
        else if (i == n_)
            gap = row(1).gap;
    }

    LaunchItem item{.row = row(i), .camera = camera_, .pOldLaunched = lastLaunched_, .currentGroup = group_};
    if (const int before = i - d; before >= 1 && before <= n_) item.pOld = row(before).position;
    // The growth lasts for the rest of the wavelet, so each stone is faster than the last: -2300
    // becomes -2530, then -2783.
    if (item.row.kind == ROW_STONE) timeBias_ *= STONE_BIAS_GROWTH;
    // The table counts in 100 ms: a time of 60 with jitter -200 and bias -2530 gives 3270 ms.
    item.row.time = {item.row.time.min * 100 + jitter_ + timeBias_, item.row.time.max * 100 + jitter_ + timeBias_,
                     item.row.time.isRange};
    if (item.row.kind == ROW_SPACESHIP) {
        if (spawner_) {
            spawner_->launchSpaceship(item);
            lastLaunched_.reset();
        }
    } else {
        if (item.row.kind == ROW_STONE) {
            if (item.row.spiral) item.row.spiral = item.row.spiral->plus(gravityBias_);
            if (item.row.turn && !item.row.turn->isRange)
                item.row.turn = ValueSpec::of(item.row.turn->min * curveSign_);
        }
        if (spawner_) {
            // When nothing was made, the index of the earlier entity stays.
            if (const auto launched = spawner_->launchParticle(item)) lastLaunched_ = launched;
        }
    }

    ++launched_;
    const bool isLast = isForward_ ? i == n_ : i == 1;
    next_ = i + d;
    // A gap of 8 with a bias of -270 waits 530 ms; frozen it comes to 200 - 270, which wait raises
    // to 0.
    double waitMs = gap.read(game_.random) * (camera_->isFrozen ? GAP_UNIT_FROZEN_MS : GAP_UNIT_MS);
    // Forward, the last row follows the one before it at once.
    if (next_ == n_)
        waitMs = 0;
    else
        waitMs += gapBias_;
    wait(Ms(waitMs), isLast ? &Launcher::startWavelet : &Launcher::launchItem);

    // Already true after the first row of the third wavelet. Its remaining rows still launch,
    // because launchItem does not read these flags; the next checkGate does.
    if (numWaveletInStage_ == NUM_MAX_WAVELETS) {
        numWaveletInStage_ = 0;
        if (++numStage_ > NUM_MAX_STAGES) {
            numStage_ = 1;
            ++director_.numCurrentNebula;
        }
        director_.setActiveLaunch(false);
        isStageIntroPending_ = true;
    }
}

}  // namespace vorlan
