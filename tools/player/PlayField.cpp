#include "PlayField.h"

#include "BonusPlayer.h"
#include "ChallengePlayer.h"
#include "engine/scenes/Scene.h"
#include "sheets/Catalogue.h"
#include "sheets/infoNebulaGround.h"
#include "vorlan/business/RunOverlayParams.h"
#include "vorlan/business/Status.h"
#include "vorlan/controller/cameras/Hud.h"
#include "vorlan/controller/cameras/ViewPort.h"
#include "vorlan/controller/scenes/bonus/Bonus.h"
#include "vorlan/controller/scenes/challenge/Challenge.h"
#include "vorlan/controller/scenes/overlays/UntouchableHit.h"
#include "vorlan/entities/Star.h"
#include "vorlan/persistence/Mission.h"
#include "vorlan/persistence/Persistence.h"
#include "vorlan/persistence/RecordTable.h"

#include <any>
#include <cmath>
#include <fstream>
#include <optional>

namespace vorlan {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;
constexpr std::int64_t CLOCK_SECONDS = 1'800'000'000;
constexpr std::string_view HOST_SCENE = "PlayField";

/// Texts as blocks, so that nothing waits for fonts.
class BlockTexts final : public TextRasterizer {
public:
    // The size comes from the byte count, so five bytes at size 20 make 50 by 20 points, and at 2
    // pixels per point 100 by 40 pixels. A letter of two bytes in UTF-8 counts twice.
    TextPicture render(std::string_view utf8, const TextStyle& style, double pixelsPerPoint) override {
        TextPicture picture;
        picture.pointWidth = double(utf8.size()) * style.size / 2;
        picture.pointHeight = style.size;
        // At least one pixel each way, so an empty text still gives a picture with a buffer that
        // is not empty.
        picture.width = std::max(1, static_cast<int>(std::ceil(picture.pointWidth * pixelsPerPoint)));
        picture.height = std::max(1, static_cast<int>(std::ceil(picture.pointHeight * pixelsPerPoint)));
        picture.rgba.assign(std::size_t(picture.width) * std::size_t(picture.height) * 4, 255);
        return picture;
    }
};

class MuteAudio final : public AudioDevice {
public:
    // Null stands for every sound, and isPlaying answers false, so whatever waits for a sound to
    // end finds it ended at once.
    SoundRef loadEffect(const std::filesystem::path&) override { return nullptr; }
    SoundRef openStream(const std::filesystem::path&) override { return nullptr; }
    int play(const SoundRef&, int, int) override { return 0; }
    void stop(int) override {}
    bool isPlaying(int) const override { return false; }
    void setPitch(int, double) override {}
    double volume() const override { return 1; }
    void setVolume(double) override {}
    void pause(bool) override {}
    void update() override {}
};

class NoHttp final : public Http {
public:
    // The listener is dropped without being called, so a request gets neither an answer nor an
    // error.
    void post(HttpRequest, Listener) override {}
    void poll() override {}
    void waitForAnswers() override {}
};

class NoOutside final : public Outside {
public:
    bool openUrl(const std::string&) override { return false; }
    void share(const std::filesystem::path&, const std::string&) override {}
    void rate(const std::string&) override {}
};

// The boxes live as long as this object: runs on one PlayField share their saves, and a new
// PlayField starts with none.
class MemoryStorage final : public Storage {
public:
    bool flush() override { return true; }
    std::optional<StoredBox> load(const std::string& name) override {
        const auto found = boxes_.find(name);
        return found == boxes_.end() ? std::nullopt : std::optional(found->second);
    }
    // A write without content removes the box, and removing one that is not there does nothing.
    // Writes apply in order, so the last one for a name holds.
    bool commit(const std::vector<BoxWrite>& writes) override {
        for (const auto& write : writes) {
            if (write.content)
                boxes_[write.name] = {*write.content, write.isSynced};
            else
                boxes_.erase(write.name);
        }
        return true;
    }
    void keepDamaged(const std::string&) override {}

private:
    std::map<std::string, StoredBox> boxes_;
};

/// The calendar goes on with the stepped clock, so that what the game seeds from it differs from second to second.
class SteppedCalendar final : public Calendar {
public:
    std::int64_t now() const override {
        // Engine time is in milliseconds and is cut to whole seconds: at 2,500 ms the calendar has
        // gone on by 2. Until the constructor sets the engine, it stands at its starting value.
        return CLOCK_SECONDS + (engine ? static_cast<std::int64_t>(engine->now() / 1000) : 0);
    }
    const Engine* engine = nullptr;
};

/// An overlay that only notes that it was asked for, and keeps what it was given.
class NotedOverlay final : public Scene {
public:
    void willShow(const std::any& params) override { params_ = params; }
    const std::any& params() const { return params_; }

private:
    std::any params_;
};

/// The scene under the overlays, standing for the play scene: the special waves find in it the host that pauses
/// the run while they are up.
class HostScene final : public Scene, public OverlayHost {
public:
    explicit HostScene(OverlayHost& field) : field_(field) {}
    void overlayBegan(bool noDim) override { field_.overlayBegan(noDim); }
    void overlayEnded(bool noDim) override { field_.overlayEnded(noDim); }
    void doCountDown() override { field_.doCountDown(); }
    void gameOver() override { field_.gameOver(); }
    void reloadLesson() override { field_.reloadLesson(); }

private:
    OverlayHost& field_;
};

/// The special wave on screen and the player who plays it, with what it has come to so far.
struct WaveInPlay {
    // Compared with the overlay on screen to notice that the wave has ended; null while no wave is
    // played.
    const Scene* scene = nullptr;
    std::optional<ChallengePlayer> boss;
    std::optional<BonusPlayer> bonus;
    // Copied from the scene every frame, because the result is counted after the scene has left
    // the screen. Zero means beaten, so the start value must be something else.
    int hitsLeft = -1;
    int bonusHits = 0;

    void lift() {
        if (boss) boss->lift();
        if (bonus) bonus->lift();
    }
    void clear() {
        scene = nullptr;
        boss.reset();
        bonus.reset();
        hitsLeft = -1;
        bonusHits = 0;
    }
};

/// Frame definitions for sheets that have not been painted yet, so that hit tests find their boxes.
std::filesystem::path writeStandIns(const std::filesystem::path& scratch) {
    for (const SheetInfo* info : TBL_SHEETS) {
        std::string image(info->sheet.image);
        // The definition takes the image's path with its ending changed, so "a/b.png" gives
        // "a/b.json" under the scratch folder.
        const auto file = scratch / (image.substr(0, image.rfind('.')) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file);
        out << R"({"sheetContentWidth": 32, "sheetContentHeight": 32, "frames": [)";
        // All frames share one 32 by 32 box; only their number follows the sheet, so that each
        // frame number finds an entry.
        for (int i = 0; i < info->sheet.frameCount; ++i)
            out << (i ? "," : "") << R"({"x": 0, "y": 0, "width": 32, "height": 32})";
        out << "]}";
    }
    // Handing the path back lets the constructor call this inside its initialiser list, so the
    // files are there before the resources are built.
    return scratch;
}

}  // namespace

struct PlayField::Devices {
    BlockTexts texts;
    MuteAudio audio;
    NoHttp http;
    NoOutside outside;
    MemoryStorage storage;
    SteppedCalendar calendar;
};

// Members are built in the order the header declares them: the devices come first because the
// engine and the boxes are given references into them, and they are destroyed last for the same
// reason.
PlayField::PlayField(const std::filesystem::path& share, const std::filesystem::path& scratch, std::uint32_t seed,
                     bool isEquipped)
    : devices_(std::make_unique<Devices>()),
      resources_({share, writeStandIns(scratch)}),
      engine_(resources_, devices_->texts),
      boxes_(devices_->storage),
      seed_(seed) {
    // Two pixels for each point of the 480 by 320 play area, which the players' pointer scale of 2
    // relies on.
    engine_.resize(960, 640);
    devices_->calendar.engine = &engine_;
    game_ = std::make_unique<Game>(GameDevices{engine_,
                                               devices_->calendar,
                                               devices_->audio,
                                               devices_->http,
                                               boxes_,
                                               devices_->outside,
                                               Locale{"en", "US"},
                                               {}},
                                   GameSettings{});
    for (const auto& name : TBL_STATUS_SCENES) {
        if (!name.empty()) engine_.scenes().add(std::string(name), [] { return std::make_unique<NotedOverlay>(); });
    }
    Game& game = *game_;
    // The special waves are the game's own, unless they are to be taken as won.
    engine_.scenes().add(std::string(scene::CHALLENGE), [this, &game]() -> std::unique_ptr<Scene> {
        // The flag is read when the scene is made, not when it is registered, so
        // setWavesTakenAsWon works at any time after construction.
        if (isWaveTakenAsWon_) return std::make_unique<NotedOverlay>();
        return std::make_unique<Challenge>(game);
    });
    engine_.scenes().add(std::string(scene::BONUS), [this, &game]() -> std::unique_ptr<Scene> {
        if (isWaveTakenAsWon_) return std::make_unique<NotedOverlay>();
        return std::make_unique<Bonus>(game);
    });
    // A touched planet plays out as in the game: its penalty and strike count, and the third strike ends the run.
    engine_.scenes().add(std::string(scene::UNTOUCHABLE), [&game] { return std::make_unique<UntouchableHit>(game); });
    engine_.scenes().add(std::string(HOST_SCENE), [this] { return std::make_unique<HostScene>(*this); });
    game_->controller.setSpawner(&spawner_);
    game_->controller.init();
    Persistence& data = game_->controller.getData();
    data.clear();
    data.setProfile("nCurrentHowToPlayID", 6);
    // Every mission's statistic is tracked, not only those of the three current ones, so that a run shows all
    // that play counts.
    auto& tracked = *data.stats.view<RecordTable<StatRecord>>();
    const auto& models = *data.definitionStats.view<RecordTable<StatRecord>>();
    for (const Mission& mission : generateMissions()) {
        // A mission whose name ends in H or Z is tracked under two names: "abcH" gives "abc" and
        // "abcH". For other names both entries are the same, and the second is skipped as already
        // tracked.
        const bool isMerged = mission.u.ends_with('H') || mission.u.ends_with('Z');
        const std::string family = isMerged ? mission.u.substr(0, mission.u.size() - 1) : mission.u;
        for (const std::string& name : {family, mission.u}) {
            const StatRecord* model = models.find(name);
            // Names without a definition are left out, and a record that is already tracked is
            // kept as it is.
            if (!model || tracked.find(name)) continue;
            StatRecord fresh = *model;
            fresh.v = 0;
            fresh.b = false;
            tracked.put(name, fresh);
        }
    }
    if (isEquipped) {
        for (int id = STORE_SHIELD; id <= LAST_UPGRADE; ++id) data.getStore(std::to_string(id)).k = 0;
        // play hands this count to the player as its charges for the special move.
        data.getStore(std::to_string(STORE_ZANDREL)).v = 2;
    }
    // Seeded after init and the set-up, so that random draws made there do not shift the sequence
    // the run gets.
    game_->random.seed(seed);
    engine_.scenes().gotoScene(std::string(HOST_SCENE));
    engine_.step(FRAME_MS);
}

// Defined here because Devices is complete only in this file, and the unique_ptr needs the whole
// type to delete it.
PlayField::~PlayField() = default;

void PlayField::overlayBegan(bool) {
    game_->trt.pauseAll();
}

void PlayField::overlayEnded(bool) {
    game_->trt.resumeAll();
}

bool PlayField::closeAsWon(Scene& overlay) {
    Controller& director = game_->controller;
    // The player closes what opens and plays on: the offers and the cinematics are not what is measured. A special
    // wave is taken as won: the view shows again, and a challenge gives what its win gives.
    const auto* noted = dynamic_cast<const NotedOverlay*>(&overlay);
    // The pointer form of any_cast gives null for an empty or different value, so an offer or a
    // bonus wave counts as no challenge instead of throwing.
    const auto* given = noted ? std::any_cast<ChallengeParams>(&noted->params()) : nullptr;
    // Copied out before the overlay is hidden, since its parameters belong to it and the callback
    // is needed afterwards.
    const std::optional<ChallengeParams> challenge = given ? std::optional(*given) : std::nullopt;
    engine_.scenes().hideOverlay();
    // A noted overlay never calls overlayEnded, so what was paused for it has to be resumed here.
    game_->trt.resumeAll();
    game_->trt.timeScaleAll(1);
    director.setStatus(STATUS_GAMEPLAY, true);
    view_->hide(false);
    if (challenge) {
        view_->updateNebula();
        if (challenge->onComplete) challenge->onComplete();
    }
    return challenge.has_value();
}

RunOutcome PlayField::play(const PlayerSkill& skill, double maxSeconds, const std::function<void()>& afterFrame) {
    Controller& director = game_->controller;
    director.status = STATUS_GAMEPLAY;
    isOver_ = false;
    view_ = &ViewPort::make(*game_, engine_.sceneLayer(), this, &director);
    // The run number goes into the seed, so each run draws differently yet can be repeated: with
    // seed 3 the first run gets 3 * 7919 + 1 = 23758 and the second 31677. Layer 5 holds the
    // obstacles, 6 the planets and power-ups, 7 the meteor warnings.
    TestPlayer player(engine_, view_->layer(5), view_->layer(6), view_->hud().pauseButton(), skill,
                      (seed_ + std::uint32_t(runs_++)) * 7919 + 1);
    player.setWarnings(view_->layer(7));
    RunOutcome outcome;
    const double startMs = engine_.now();
    view_->start();
    WaveInPlay wave;
    const auto endWave = [&] {
        if (!wave.scene) return;
        // Anything but zero hits left counts as lost, including a fight still going on when the
        // time runs out.
        if (wave.boss) ++(wave.hitsLeft == 0 ? outcome.bossesBeaten : outcome.bossesLost);
        // A nebula is reached once the boss that opens it is beaten.
        if (wave.boss && wave.hitsLeft == 0) outcome.nebula = std::max(outcome.nebula, view_->currentNebula);
        if (wave.bonus) {
            ++outcome.bonusWaves;
            outcome.bonusHits += wave.bonusHits;
        }
        wave.clear();
    };
    // An overlay that ends by itself, with the finger off the glass.
    const Scene* playingOut = nullptr;
    while (!view_->isGameOver && !isOver_ && engine_.now() - startMs < maxSeconds * 1000) {
        Scene* overlay = engine_.scenes().overlay();
        // The old wave is counted before the new overlay is looked at, so a wave that follows
        // directly on another gets its own entry.
        if (wave.scene && overlay != wave.scene) endWave();
        if (overlay != playingOut) playingOut = nullptr;
        // Passes only for an overlay not met before, so one that stays up for many frames is
        // counted once.
        if (overlay && overlay != wave.scene && overlay != playingOut) {
            ++outcome.overlays[overlay->name()];
            const bool isWave = overlay->name() == scene::CHALLENGE || overlay->name() == scene::BONUS;
            const bool noted = dynamic_cast<const NotedOverlay*>(overlay) != nullptr;
            if (isWave && !noted) {
                // The run's player and the wave's player both use pointer 0, so the first must let
                // go before the second touches.
                player.lift();
                // runs_ has already been raised for this run; the engine time sets apart the waves
                // within it.
                const std::uint32_t waveSeed = (seed_ + std::uint32_t(runs_)) * 104729 + std::uint32_t(engine_.now());
                wave.scene = overlay;
                if (overlay->name() == scene::CHALLENGE) {
                    wave.boss.emplace(engine_, overlay->view(), skill, waveSeed);
                } else {
                    wave.bonus.emplace(engine_, overlay->view(), skill, waveSeed);
                }
            } else if (dynamic_cast<const UntouchableHit*>(overlay)) {
                player.lift();
                playingOut = overlay;
            } else if (closeAsWon(*overlay)) {
                outcome.nebula = std::max(outcome.nebula, view_->currentNebula);
            }
        }
        if (wave.scene) {
            if (const auto* challenge = dynamic_cast<const Challenge*>(wave.scene))
                wave.hitsLeft = challenge->hitsLeft();
            if (const auto* bonus = dynamic_cast<const Bonus*>(wave.scene)) wave.bonusHits = bonus->hits();
            if (wave.boss) wave.boss->step();
            if (wave.bonus) wave.bonus->step();
        } else if (!playingOut) {
            const Vector2D star = view_->getTarget();
            const Persistence& data = director.getData();
            player.step({star.x, star.y}, data.getStore(std::to_string(STORE_SHOT)).v > 0,
                        static_cast<int>(data.getStore(std::to_string(STORE_ZANDREL)).v));
        }
        // The players act before the step, so their touches are already delivered when the frame
        // is worked out.
        engine_.step(FRAME_MS);
        if (afterFrame) afterFrame();
        outcome.group = std::max(outcome.group, director.ai.getGroup());
    }
    // Must come before endWave, which destroys the wave players; a finger still down could not be
    // lifted after that.
    wave.lift();
    endWave();
    player.lift();
    outcome.seconds = (engine_.now() - startMs) / 1000;
    outcome.score = view_->score();
    outcome.isOver = view_->isGameOver || isOver_;
    RunResults results{.stats = view_->getStats(),
                       .statsProfile = view_->getStatsProfile(),
                       .numScore = outcome.score,
                       .codAssist = view_->codAssist,
                       .numTime = static_cast<std::int64_t>(outcome.seconds)};
    director.getData().updateResults(results);
    for (const auto& [name, record] : results.stats) {
        // Null records and those of another type than STAT_PLAIN are left out of the outcome.
        if (record && record->t == STAT_PLAIN) outcome.stats[name] = record->v;
    }
    // The play scene's own end: the view destroys what it still holds, and goes.
    view_->destroy();
    view_ = nullptr;
    // One more frame after the view is destroyed, outside the measured seconds, before another run
    // can start.
    engine_.step(FRAME_MS);
    return outcome;
}

}  // namespace vorlan
