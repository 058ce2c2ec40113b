#pragma once

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/time/Tween.h"

#include <array>
#include <functional>
#include <vector>

namespace vorlan {

class Game;

/// The background of a run: a gradient disc with the palette's painted ground that follows the star, and five
/// layers of cloud and debris that shift with it in parallax; the upper three drift sideways without end. One
/// nebula a view, the bottom-most part of its picture; it lives as long as the view.
class Nebula : public Group {
public:
    static constexpr int NUM_LAYERS = 5;
    static constexpr int NUM_PALETTES = 5;
    static constexpr double GROUND_ALPHA = 0.85;
    /// The most pieces a layer holds, whatever the sizes of its pictures.
    static constexpr int MAX_PIECES = 64;

    struct Gradient {
        Color inner;
        Color outer;
    };
    static constexpr std::array<Gradient, NUM_PALETTES> TBL_GRADIENTS{{
        {{1, 0.9, 0.1}, {0.7, 0.2, 0}},
        {{0.9, 0.9, 0}, {0.1, 0.3, 0}},
        {{1, 0.9, 0}, {0.3, 0.2, 0}},
        {{1, 0.9, 0.3}, {0.7, 0, 0.2}},
        {{0.7, 0.6, 0.7}, {0.1, 0.1, 0.6}},
    }};
    /// Where the disc stands, from the nebula's centre, for each star station 1 to 6.
    static constexpr std::array<Point, 6> TBL_OFFSETS{{{0, -50}, {0, 50}, {100, 0}, {-100, 0}, {0, 0}, {-110, 0}}};

    /// The colour of palette 1 to 5 at a height y of the play area: the gradient from inner to outer over the upper
    /// half, and again over the lower half. A y beyond the screen takes the colour of the nearest edge.
    static Color rowColor(int palette, double y);

    /// Makes the nebula in `parent` at (x, y), in palette 1, with its layers filled and drifting.
    static Nebula& make(Game& game, Group& parent, double x, double y);

    Nebula(Game& game, double x, double y);

    int currentPos = 5;
    int numIdCurrentNebula = 1;

    void setNebula(int nebula);
    void jump(int numPos, Ms numTime, Easing easing, std::function<void()> onComplete);
    void reposition(int position);
    void animate();
    void play();
    void pause();
    void destroy() { removeSelf(); }

    Group& disc() const { return *disc_; }
    /// The pieces of layer 1 to 5, drifting within the layer's parallax shift.
    Group& layer(int index) const { return *layers_[std::size_t(index - 1)].group; }
    /// Where layer 1 to 5 stands across the nebula: its parallax shift and its drift together.
    double layerX(int index) const;
    /// The ground picture of the palette on screen.
    const Sprite& ground() const { return *ground_; }

private:
    /// A layer's pieces drift inside a group of their own, so that a jump shifts the layer while it drifts on.
    struct Layer {
        Group* shift = nullptr;
        Group* group = nullptr;
        int dir = 1;
        double v = 0;
        std::vector<int> tblSpriteUsed;
        TweenHandle drift;
    };

    void paint(int palette);
    void fill(int index);
    DisplayObject& makePiece(int index, Group& into);
    void placeAfterLast(int index, DisplayObject& piece);
    bool beforeBound(int index, const DisplayObject& piece) const;
    void drift(int index);
    void recycle(int index);
    int chooseFrame(Layer& layer, const std::vector<int>& frames);
    double pieceWidth(const DisplayObject& piece) const;
    double layerTop() const;

    Game& game_;
    Point centre_;
    Group* disc_ = nullptr;
    Rect* gradient_ = nullptr;
    Sprite* ground_ = nullptr;
    std::array<Layer, NUM_LAYERS> layers_{};
    TweenHandle jumpWait_;
};

}  // namespace vorlan
