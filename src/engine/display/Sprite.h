#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Frame.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorlan {

/// A run of frames that a sprite plays, once or looped.
struct Sequence {
    std::string name;
    /// The frames in order; use `run` for neighbouring frames.
    std::vector<int> frames;
    double time = 0;      ///< Milliseconds for the whole run; 0 gives each frame one frame of the screen.
    int loopCount = 0;    ///< How often it plays; 0 loops forever.
    bool bounce = false;  ///< Forward, then backward.

    static Sequence run(std::string name, FrameRun run, double time = 0, int loopCount = 0) {
        Sequence sequence{std::move(name), {}, time, loopCount};
        for (int i = 0; i < run.count; ++i) sequence.frames.push_back(run.start + i);
        return sequence;
    }
    static Sequence still(std::string name, int frame) { return {std::move(name), {frame}, 0, 1}; }
};

enum class SpritePhase : std::uint8_t { BEGAN, NEXT, LOOP, ENDED };

/// A picture from a sprite sheet, or an animation of its frames. A sprite's bounds are its frame's untrimmed box.
/// It plays in wall time, also while hidden or under an overlay; it reports the end of a sequence once and keeps the
/// sequence's name afterwards.
class Sprite : public DisplayObject {
public:
    /// One frame, as a still picture.
    Sprite(const Sheet& sheet, int frame);
    Sprite(Frame frame) : Sprite(*frame.sheet, frame.number) {}  // NOLINT: a frame is a picture
    /// An animation; it shows the first frame of the first sequence until `play`.
    Sprite(const Sheet& sheet, std::vector<Sequence> sequences);

    const Sheet& sheet() const { return sheet_; }
    /// The frame shown, by its number in the sheet.
    int frame() const;
    /// The frame shown, by its position in the current sequence, from 1.
    int frameIndex() const { return index_ + 1; }
    const std::string& sequence() const;
    bool isPlaying() const { return isPlaying_; }

    /// Switches to another sequence at its first frame, stopped; an unknown name changes nothing.
    void setSequence(std::string_view name);
    /// Shows the frame at `index` (from 1) of the current sequence.
    void setFrame(int index);
    void play();
    void pause() { isPlaying_ = false; }
    /// Shows another frame of the sheet, as a still picture.
    void showFrame(int number);

    void onSprite(std::function<void(SpritePhase)> listener) { listeners_.push_back(std::move(listener)); }

    /// Moves the animation on to `nowMs` on the wall clock. The stage calls it each frame.
    void advance(double nowMs);
    /// A sprite played before its tree reached the stage starts to move once it has.
    void joinStage();

    Bounds localBounds() const override;
    void draw(Canvas& canvas, const Affine& transform, double parentAlpha, const Mask* mask) override;

private:
    void report(SpritePhase phase);
    const Sequence& current() const { return sequences_[sequence_]; }

    const Sheet& sheet_;
    std::vector<Sequence> sequences_;
    std::size_t sequence_ = 0;
    int index_ = 0;
    int loopsDone_ = 0;
    bool isPlaying_ = false;
    bool isRegistered_ = false;
    bool backward_ = false;
    double startedMs_ = -1;
    double frameStartMs_ = 0;
    std::vector<std::function<void(SpritePhase)>> listeners_;
};

}  // namespace vorlan
