/*
 * Draws the backdrop behind the play area: a disc with a gradient and a ground picture, and five
 * layers of pieces over it. `paint` empties and refills the layers for a palette. Layers 3 to 5
 * then drift in a loop: `drift` moves a layer by the width of its first piece, and `recycle` drops
 * that piece, adds new ones at the other end and drifts again. Each layer has two nested groups,
 * so that the shifts of `jump` and `reposition` add to the drift without disturbing it.
 */
#include "vorlan/entities/Nebula.h"

#include "engine/Engine.h"
#include "sheets/infoNebula.h"
#include "sheets/infoNebulaGround.h"
#include "vorlan/business/Game.h"
#include "vorlan/entities/Star.h"

#include <algorithm>

namespace vorlan {
namespace {

constexpr double ROW_SPAN = 160;
constexpr double DISC_WIDTH = 750;
constexpr double DISC_HEIGHT = 450;
constexpr double GRADIENT_REACH = 0.42;
constexpr double FIRST_PIECE_X = 500;
constexpr double BOUND_MARGIN = 500;
constexpr double JUMP_SHIFT = 0.25;
constexpr double REPOSITION_SHIFT_X = 0.3;
constexpr double REPOSITION_SHIFT_Y = 0.2;
constexpr double SETTLED_DISC = 0.8;

/// Units per millisecond of game time that each layer drifts.
constexpr std::array<double, Nebula::NUM_LAYERS> TBL_SPEEDS{0, 0, 0.002, 0.003, 0.006};
/// How many clouds a bundle of the bottom layer holds, by palette.
constexpr std::array<int, Nebula::NUM_PALETTES> TBL_BUNDLE_SIZES{2, 3, 2, 2, 3};

/// The frames of a drifting layer's pieces; the first is the palette's own picture, the rest repeat to weigh the
/// draw.
std::vector<int> framesOf(int layer, int palette) {
    const int own = infoNebula::kindPicture(palette, layer).number;
    if (layer == 3) return {own, 6, 6, 7, 7, 8, 9, 10, 11, 12};
    return {own, 6, 6, 6, 7, 7, 7, 13, 14, 15, 16, 17, 18};
}

}  // namespace

Color Nebula::rowColor(int palette, double y) {
    const Gradient& gradient = TBL_GRADIENTS[std::size_t(palette - 1)];
    const double t = std::clamp(y <= ROW_SPAN ? y / ROW_SPAN : (y - ROW_SPAN) / ROW_SPAN, 0.0, 1.0);
    const auto mix = [t](double inner, double outer) { return inner + (outer - inner) * t; };
    return {mix(gradient.inner.r, gradient.outer.r), mix(gradient.inner.g, gradient.outer.g),
            mix(gradient.inner.b, gradient.outer.b), 1};
}

// The centre is kept so that `setNebula` can bring the nebula back to it. The layers stay empty
// here; `make` paints them.
Nebula::Nebula(Game& game, double x, double y) : game_(game), centre_{x, y} {
    this->x = x;
    this->y = y;
    // A ground is the largest picture of a run; the one of a nebula left behind goes from memory.
    for (const Sheet& ground : infoNebulaGround::SHEETS) game_.engine.sheets().releaseWhenUnseen(ground);
    disc_ = &add<Group>();
    gradient_ = &disc_->add<Rect>(DISC_WIDTH, DISC_HEIGHT);
    auto& layers = add<Group>();
    for (int i = 1; i <= NUM_LAYERS; ++i) {
        Layer& layer = layers_[std::size_t(i - 1)];
        layer.shift = &layers.add<Group>();
        layer.group = &layer.shift->add<Group>();
        layer.v = TBL_SPEEDS[std::size_t(i - 1)];
    }
}

Nebula& Nebula::make(Game& game, Group& parent, double x, double y) {
    auto& nebula = parent.add<Nebula>(game, x, y);
    // The pieces are measured on the stage, so the layers are filled once the nebula stands in it.
    nebula.paint(1);
    return nebula;
}

// Half the safe height plus 18, upwards from the centre: a height of 320 gives -169, which puts a
// piece at y 160 in the layer 9 units above the centre.
double Nebula::layerTop() const {
    const Constants& screen = game_.constants;
    return -(screen.BOTTOM - screen.TOP + 18) / 2;
}

void Nebula::paint(int palette) {
    // Set before the layers are filled, because `makePiece` reads the palette from here.
    numIdCurrentNebula = palette;
    const Gradient& colours = TBL_GRADIENTS[std::size_t(palette - 1)];
    gradient_->gradient = RadialGradient{.inner = colours.inner,
                                         .outer = colours.outer,
                                         .innerRadius = 0,
                                         .outerRadius = GRADIENT_REACH,
                                         .aspect = DISC_WIDTH / DISC_HEIGHT};
    if (ground_) ground_->removeSelf();
    ground_ = &disc_->add<Sprite>(infoNebulaGround::ground(palette), 1);
    ground_->alpha = GROUND_ALPHA;

    // Layers 4 and 5 run in opposite directions by sharing this one draw; layer 3 draws its own.
    const int fourth = game_.random.draw(1, 2) == 1 ? 1 : -1;
    for (int i = 1; i <= NUM_LAYERS; ++i) {
        Layer& layer = layers_[std::size_t(i - 1)];
        // The old drift has to go first: it would recycle pieces of the new palette, and `fill`
        // starts no drift while one is running.
        layer.drift.cancel();
        layer.group->clear();
        layer.tblSpriteUsed.clear();
        layer.dir = i <= 2 ? 1 : i == 3 ? (game_.random.draw(1, 2) == 1 ? 1 : -1) : i == 4 ? fourth : -fourth;
        layer.shift->x = layer.shift->y = 0;
        layer.group->x = 0;
        layer.group->y = layerTop();
        fill(i);
    }
}

// The disc settles at 0.8 of the current position's offset, so an offset of 50 puts it at 40,
// while `paint` sets the layers' shifts back to zero. `currentPos` stays as it is.
void Nebula::setNebula(int nebula) {
    const Point settled = TBL_OFFSETS[std::size_t(currentPos - 1)];
    disc_->x = settled.x * SETTLED_DISC;
    disc_->y = settled.y * SETTLED_DISC;
    x = centre_.x;
    y = centre_.y;
    paint(Star::palette(nebula));
}

// Where the layer stands within the nebula, its shift and its drift together; adding a piece's x
// gives that piece's place.
double Nebula::layerX(int index) const {
    const Layer& layer = layers_[std::size_t(index - 1)];
    return layer.shift->x + layer.group->x;
}

// Measured after the piece's own scale and rotation, so that turned and enlarged pieces are still
// spaced by the room they take up.
double Nebula::pieceWidth(const DisplayObject& piece) const {
    return piece.localBounds().transformed(piece.localTransform()).width();
}

// Adds one piece to `into` without setting its x, which `placeAfterLast` does afterwards. Layer 1
// gets a bundle of overlapping clouds, layer 2 a single cloud, and the others one tinted picture.
DisplayObject& Nebula::makePiece(int index, Group& into) {
    Random& random = game_.random;
    const int palette = numIdCurrentNebula;
    const auto cloud = [&random](Group& parent) -> Sprite& {
        auto& sprite = parent.add<Sprite>(infoNebula::CLOUD_BANDS.at(int(random.draw(1, 5))));
        const double scale = double(random.draw(13, 16)) / 10;
        sprite.xScale = scale * (random.draw(1, 2) == 1 ? -1 : 1);
        sprite.yScale = scale * (random.draw(1, 2) == 1 ? -1 : 1);
        sprite.rotation = random.draw(1, 2) == 1 ? 180 : 0;
        sprite.y = ROW_SPAN + double(random.draw(-25, 25));
        sprite.alpha = double(random.draw(3, 10)) / 10;
        return sprite;
    };
    if (index == 1) {
        auto& bundle = into.add<Group>();
        for (int k = 0; k < TBL_BUNDLE_SIZES[std::size_t(palette - 1)]; ++k) cloud(bundle);
        return bundle;
    }
    if (index == 2) return cloud(into);

    Layer& layer = layers_[std::size_t(index - 1)];
    const std::vector<int> frames = framesOf(index, palette);
    const int chosen = chooseFrame(layer, frames);
    auto& sprite = into.add<Sprite>(infoNebula::SHEET, frames[std::size_t(chosen - 1)]);
    // Places the piece above or below the middle row, never on it: in layer 3 its y falls in 60 to
    // 90 or in 230 to 260.
    const double side = random.draw(1, 2) == 1 ? 1 : -1;
    if (index == 3) {
        const double scale = double(random.draw(3, 7));
        sprite.xScale = scale * (random.draw(1, 2) == 1 ? -1 : 1);
        sprite.yScale = scale * (random.draw(1, 2) == 1 ? -1 : 1);
        sprite.rotation = double(random.draw(1, 360));
        sprite.y = ROW_SPAN + side * double(random.draw(70, 100));
    } else {
        const double scale = double(index == 4 ? random.draw(15, 20) : random.draw(10, 15)) / 10;
        sprite.xScale = sprite.yScale = scale;
        sprite.rotation = double(random.draw(-50, 50));
        sprite.y = ROW_SPAN + side * double(random.draw(60, 90));
    }
    // The first entry is the palette's own picture and gets the default colour; the shared frames
    // take the tint of their row.
    sprite.fillColor = chosen == 1 ? Color{} : rowColor(palette, sprite.y);
    return sprite;
}

// Looks for a place in the list that no piece of the layer uses. The draws are limited to n + 1,
// 11 for a list of ten, so that it ends even when all are taken; the last draw then stands, used
// or not.
int Nebula::chooseFrame(Layer& layer, const std::vector<int>& frames) {
    const int n = int(frames.size());
    int chosen = 1;
    for (int draws = 0; draws < n + 1; ++draws) {
        chosen = int(game_.random.draw(1, n));
        if (std::find(layer.tblSpriteUsed.begin(), layer.tblSpriteUsed.end(), chosen) == layer.tblSpriteUsed.end()) {
            break;
        }
    }
    // One entry is added per piece, in the order of the pieces, which lets `recycle` drop the
    // front of both together.
    layer.tblSpriteUsed.push_back(chosen);
    return chosen;
}

// The piece must already be in the group: a count of 1 means it is the first, and otherwise its
// neighbour is the last but one. With `dir` 1, a neighbour at -500 of width 200 and a piece of
// width 100 give -350.
void Nebula::placeAfterLast(int index, DisplayObject& piece) {
    const Layer& layer = layers_[std::size_t(index - 1)];
    Group& group = *layer.group;
    if (group.numChildren() == 1) {
        piece.x = layer.dir > 0 ? -FIRST_PIECE_X : FIRST_PIECE_X;
        return;
    }
    const DisplayObject& last = group.child(group.numChildren() - 2);
    piece.x = last.x + (pieceWidth(last) / 2 + pieceWidth(piece) / 2) * layer.dir;
}

// With RIGHT at 480, layer 1 fills to 480 and the others to 980 when they grow rightwards, or to
// -490 when they grow leftwards.
bool Nebula::beforeBound(int index, const DisplayObject& piece) const {
    const Layer& layer = layers_[std::size_t(index - 1)];
    const double right = game_.constants.RIGHT + (index == 1 ? 0 : BOUND_MARGIN);
    const double at = layerX(index) + piece.x;
    return layer.dir > 0 ? at < right : at > -right / 2;
}

// The bound is tested after a piece is placed, so the one that crosses it stays and covers the
// edge.
void Nebula::fill(int index) {
    Group& group = *layers_[std::size_t(index - 1)].group;
    while (int(group.numChildren()) < MAX_PIECES) {
        DisplayObject& piece = makePiece(index, group);
        placeAfterLast(index, piece);
        // A piece without width would never reach the bound.
        if (pieceWidth(piece) < 1 || !beforeBound(index, piece)) break;
    }
    // Layers 1 and 2 have speed zero, and `drift` would divide by it.
    if (index >= 3 && !layers_[std::size_t(index - 1)].drift.isRunning()) drift(index);
}

// Moves the layer against `dir`, away from the end where pieces are added. At 0.003 units per
// millisecond, a first piece 300 wide takes 100000 ms.
void Nebula::drift(int index) {
    Layer& layer = layers_[std::size_t(index - 1)];
    if (layer.group->numChildren() == 0) return;
    const double width = pieceWidth(layer.group->child(0));
    layer.drift.cancel();
    layer.drift = game_.trt.to(*layer.group, {.x = layer.group->x - width * layer.dir,
                                              .time = Ms(width / layer.v),
                                              .onComplete = [this, index](DisplayObject&) { recycle(index); }});
}

// The group's x is not reset: the remaining pieces keep their places in it, and `beforeBound`
// counts the distance drifted through `layerX`.
void Nebula::recycle(int index) {
    Layer& layer = layers_[std::size_t(index - 1)];
    if (layer.group->numChildren() > 0) layer.group->child(0).removeSelf();
    if (!layer.tblSpriteUsed.empty()) layer.tblSpriteUsed.erase(layer.tblSpriteUsed.begin());
    Group& group = *layer.group;
    while (int(group.numChildren()) < MAX_PIECES) {
        DisplayObject& piece = makePiece(index, group);
        placeAfterLast(index, piece);
        // A piece without width would never reach the bound.
        if (pieceWidth(piece) < 1 || !beforeBound(index, piece)) break;
    }
    drift(index);
}

// Higher layers move further, which gives depth: for a dx of 100, layer 1 shifts by 25 and layer 5
// by 125. A jump to the current position calls `onComplete` at once.
void Nebula::jump(int numPos, Ms numTime, Easing easing, std::function<void()> onComplete) {
    if (numPos == currentPos) {
        if (onComplete) onComplete();
        return;
    }
    const Point from = TBL_OFFSETS[std::size_t(currentPos - 1)];
    const Point to = TBL_OFFSETS[std::size_t(numPos - 1)];
    const double dx = to.x - from.x;
    const double dy = numPos == Star::POS_AWAY ? 0 : to.y - from.y;
    for (int i = 1; i <= NUM_LAYERS; ++i) {
        Group& shift = *layers_[std::size_t(i - 1)].shift;
        game_.trt.to(shift, {.x = shift.x + dx * i * JUMP_SHIFT,
                             .y = shift.y + dy * i * JUMP_SHIFT,
                             .transition = easing,
                             .time = numTime});
    }
    game_.trt.to(*disc_, {.x = to.x, .y = to.y, .transition = easing, .time = numTime});
    // Going away leaves `currentPos` alone, so the next move is measured from the position held
    // before.
    if (numPos != Star::POS_AWAY) currentPos = numPos;
    jumpWait_.cancel();
    // This tween changes no property and serves as a timer on the game's clock. Cancelling the
    // previous one drops the callback of a jump that was overtaken.
    jumpWait_ = game_.trt.to(*this, {.time = numTime, .onComplete = [done = std::move(onComplete)](DisplayObject&) {
                                         if (done) done();
                                     }});
}

// The same move without animation and with its own factors: for 100 both ways, layer 5 shifts by
// 150 across and 100 down.
void Nebula::reposition(int position) {
    if (position == currentPos) return;
    const Point from = TBL_OFFSETS[std::size_t(currentPos - 1)];
    const Point to = TBL_OFFSETS[std::size_t(position - 1)];
    for (int i = 1; i <= NUM_LAYERS; ++i) {
        Group& shift = *layers_[std::size_t(i - 1)].shift;
        shift.x += (to.x - from.x) * i * REPOSITION_SHIFT_X;
        shift.y += (to.y - from.y) * i * REPOSITION_SHIFT_Y;
    }
    disc_->x = to.x;
    disc_->y = to.y;
    currentPos = position;
}

// Starts a new drift step in each moving layer, whereas `play` resumes the step that `pause` held.
void Nebula::animate() {
    for (int i = 3; i <= NUM_LAYERS; ++i) drift(i);
}

void Nebula::play() {
    for (int i = 3; i <= NUM_LAYERS; ++i) layers_[std::size_t(i - 1)].drift.resume();
}

void Nebula::pause() {
    for (int i = 3; i <= NUM_LAYERS; ++i) layers_[std::size_t(i - 1)].drift.pause();
}

}  // namespace vorlan
