/*
 * Plays sequences of frame numbers and draws the current one from its sheet. `play` registers the
 * sprite with the stage, which then calls `advance` with the time; that moves `index_` and reports
 * each step to the listeners. `draw` and `localBounds` look the frame up in the stage's
 * `SheetCache`, so off the stage a sprite has empty bounds and draws nothing.
 */
#include "engine/display/Sprite.h"

#include "engine/display/SheetCache.h"
#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace vorlan {
namespace {

/// One frame of the screen, for sequences without a time.
constexpr double SCREEN_FRAME_MS = 1000.0 / 60;

}  // namespace

Sprite::Sprite(const Sheet& sheet, int frame) : sheet_(sheet), sequences_{Sequence::still("", frame)} {}

// Leaves at least one sequence, and at least one frame in each. `current` and `frame` index
// without a check and depend on this.
Sprite::Sprite(const Sheet& sheet, std::vector<Sequence> sequences) : sheet_(sheet), sequences_(std::move(sequences)) {
    if (sequences_.empty()) sequences_.push_back(Sequence::still("", 1));
    for (auto& sequence : sequences_) {
        if (sequence.frames.empty()) sequence.frames.push_back(1);
    }
}

int Sprite::frame() const {
    return current().frames[std::size_t(index_)];
}

const std::string& Sprite::sequence() const {
    return current().name;
}

// The first match wins when names repeat. `isRegistered_` stays as it is, so a later `play` does
// not put the sprite on the stage's list twice.
void Sprite::setSequence(std::string_view name) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name == name) {
            sequence_ = i;
            index_ = 0;
            loopsDone_ = 0;
            backward_ = false;
            isPlaying_ = false;
            return;
        }
    }
}

void Sprite::setFrame(int index) {
    const int count = static_cast<int>(current().frames.size());
    // Out of range positions go to the nearest end: of 4 frames, 0 shows the first and 9 the last.
    index_ = std::clamp(index, 1, count) - 1;
}

void Sprite::showFrame(int number) {
    // Overwrites the current sequence under its old name, so its former frames are gone and
    // `setSequence` with that name finds the still.
    sequences_[sequence_] = Sequence::still(current().name, number);
    index_ = 0;
    isPlaying_ = false;
}

void Sprite::play() {
    if (isRemoved()) return;
    isPlaying_ = true;
    // Makes the next `advance` take its own time as the start. `index_` and `loopsDone_` stay, so
    // after `pause` the run goes on from the frame shown.
    startedMs_ = -1;
    joinStage();
    report(SpritePhase::BEGAN);
}

void Sprite::joinStage() {
    if (isRegistered_ || !isPlaying_) return;
    // Until its tree is on the stage, no shared pointer to it may exist yet.
    if (Stage* root = stage()) {
        root->animate(std::static_pointer_cast<Sprite>(shared_from_this()));
        isRegistered_ = true;
    }
}

void Sprite::report(SpritePhase phase) {
    // Works on a copy because a listener may add another one, which could move the vector during
    // the loop. The new one hears the next phase.
    const auto listeners = listeners_;
    const auto alive = watch();
    for (const auto& listener : listeners) {
        if (!alive.isAlive()) return;
        listener(phase);
    }
}

void Sprite::advance(double nowMs) {
    if (!isPlaying_ || isRemoved()) return;
    // The first call only sets the clock, so the frame shown at the start gets its full time.
    if (startedMs_ < 0) {
        startedMs_ = frameStartMs_ = nowMs;
        return;
    }
    const auto& run = current();
    const int count = static_cast<int>(run.frames.size());
    const double perFrame = run.time > 0 ? run.time / count : SCREEN_FRAME_MS;
    const auto alive = watch();
    // Catches up after a slow frame: at 100 ms a frame and 250 ms passed, it makes two steps, each
    // reported, and the 50 ms left count towards the next. The small tolerance lets a step through
    // that rounding has left just short.
    while (isPlaying_ && nowMs - frameStartMs_ >= perFrame - 1e-9 && alive.isAlive()) {
        frameStartMs_ += perFrame;
        const bool atEnd = backward_ ? index_ == 0 : index_ == count - 1;
        if (!atEnd) {
            index_ += backward_ ? -1 : 1;
            report(SpritePhase::NEXT);
            continue;
        }
        // Three frames go 0, 1, 2, 1, 0 before a loop is counted. With a single frame there is no
        // way back, and `index_` would fall to -1.
        if (run.bounce && !backward_ && count > 1) {
            backward_ = true;
            index_ -= 1;
            report(SpritePhase::NEXT);
            continue;
        }
        ++loopsDone_;
        if (run.loopCount > 0 && loopsDone_ >= run.loopCount) {
            // Cleared before the report, so listeners see a stopped sprite and may call `play`
            // from there.
            isPlaying_ = false;
            report(SpritePhase::ENDED);
            return;
        }
        backward_ = false;
        index_ = 0;
        report(SpritePhase::LOOP);
    }
}

Bounds Sprite::localBounds() const {
    Stage* root = stage();
    const FrameRect* rect = root ? root->sheets().frame({&sheet_, frame()}) : nullptr;
    if (!rect) return {};
    const double w = rect->sourceWidth;
    const double h = rect->sourceHeight;
    return {-anchorX * w, -anchorY * h, (1 - anchorX) * w, (1 - anchorY) * h};
}

void Sprite::draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) {
    Stage* root = stage();
    if (!root) return;
    SheetCache& sheets = root->sheets();
    const FrameRect* rect = sheets.frame({&sheet_, frame()});
    if (!rect || rect->width <= 0 || rect->height <= 0) return;
    const SheetData& data = sheets.data(sheet_);
    const Texture* texture = sheets.texture(sheet_, canvas);
    // Puts the trimmed picture back in its place in the untrimmed box: a source width of 100,
    // anchor 0.5, `sourceX` 10 and width 60 run from -40 to 20.
    const double left = -anchorX * rect->sourceWidth + rect->sourceX;
    const double top = -anchorY * rect->sourceHeight + rect->sourceY;
    const double right = left + rect->width;
    const double bottom = top + rect->height;
    // Shares of the sheet's base size, not of the loaded texture's, so the same numbers fit
    // whichever variant is loaded: x 50 of 200 is 0.25.
    const double u0 = double(rect->x) / data.contentWidth;
    const double v0 = double(rect->y) / data.contentHeight;
    const double u1 = double(rect->x + rect->width) / data.contentWidth;
    const double v1 = double(rect->y + rect->height) / data.contentHeight;
    DrawQuad quad{
        .corners = {{transform.apply({left, top}), transform.apply({right, top}), transform.apply({right, bottom}),
                     transform.apply({left, bottom})}},
        .uv = {{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}},
        .fill = Fill::TEXTURE,
        .texture = texture,
        .color = drawColor(parentAlpha),
        .monotone = monotone,
        .mask = mask,
    };
    canvas.draw(quad);
}

}  // namespace vorlan
