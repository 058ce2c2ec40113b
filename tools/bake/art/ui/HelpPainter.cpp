/*
 * Paints the help pages as small scenes put together from the sprites of other sheets. paint()
 * sets up a HelpScene, lays the card and hands the scene to the one function that arranges that
 * page. Those functions only place things, and what is placed later lies on top. Because the
 * pictures are built from other painters' work, version() and inputs() gather theirs as well,
 * leaving out the help sheet itself.
 */
#include "ui/HelpPainter.h"

#include <cmath>

#include "sheets/Catalogue.h"
#include "ui/HelpScene.h"

namespace vorlan::bake {

namespace {

/// The card, in the middle of the canvas, under the title and between the corner buttons.
constexpr double CARD_X = 88, CARD_Y = 84, CARD_W = 304, CARD_H = 184;
// The card's centre, (240, 176). Pages mix it with plain numbers in the same layout, where the
// card spans x from 88 to 392 and y from 84 to 268.
constexpr double MID_X = CARD_X + CARD_W / 2, MID_Y = CARD_Y + CARD_H / 2;
/// How much the card shrinks from the layout below: to 250 points wide, so that four pictures pack side by side.
constexpr double ZOOM = 250 / CARD_W;

// Tints for sprites: green marks health, yellow the shield and icy blue the slowed obstacles.
constexpr Rgba GREEN{0.45f, 1, 0.45f, 1};
constexpr Rgba YELLOW{1, 0.95f, 0.3f, 1};
constexpr Rgba ICY{0.55f, 0.8f, 1, 1};

/// The five nebulas as coloured clouds in a row, for the pages that start a run further on.
constexpr Rgba TBL_NEBULAS[]{
    {1, 0.55f, 0.2f, 1}, {0.3f, 0.6f, 1, 1}, {0.35f, 0.9f, 0.5f, 1}, {0.75f, 0.4f, 1, 1}, {1, 0.3f, 0.4f, 1}};

// The gradient fades to fully transparent at the radius, so the filled circle shows no edge and
// the cloud blends into the card.
void nebula(HelpScene& scene, double x, double y, double radius, Rgba colour) {
    cairo_t* cr = scene.cr();
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.18, colour.r, colour.g, colour.b, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 0.6, colour.r * 0.6, colour.g * 0.6, colour.b * 0.6, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r * 0.3, colour.g * 0.3, colour.b * 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

/// The assist's own icon in the card's top right corner, so that the page and the store tile match.
void badge(HelpScene& scene, int item) {
    // The tile goes first so that the icon lies on it; both are centred on (362, 114).
    scene.sprite(infoButtons::TILE, CARD_X + CARD_W - 30, CARD_Y + 30, 46);
    scene.sprite(infoButtons::storeItemIcon(item), CARD_X + CARD_W - 30, CARD_Y + 30, 50);
}

void swipePage(HelpScene& s) {
    s.star(150, MID_Y, 46);
    s.sprite(infoObstacles::ices(2).at(1), 292, 124, 42);
    s.sprite(infoObstacles::ICE_EXPLOSION_A.at(7), 300, MID_Y, 84);
    s.sprite(infoObstacles::stones(2).at(2), 292, 228, 42, 40);
    s.motion(340, 110, 300, 124);
    s.motion(350, 238, 300, 228);
    s.sprite(infoUtilUi::SWIPE_TRAIL.at(6), 300, MID_Y, 185, 90, 0.9);
    // The hand sits at the touched spot plus (21, 19), the same offset as on the other pages that
    // show it. To move the touch, change the first number of each sum and keep the offset.
    s.sprite(infoUtilUi::HAND.at(2), 300 + 21, 238 + 19, 100);
}

void collectAndAvoidPage(HelpScene& s) {
    s.star(MID_X - 20, MID_Y + 10, 44);
    s.sprite(infoUtilGameplay::POWERUP.at(1), 140, 122, 34, 0, 1, YELLOW);
    s.arrow(156, 132, MID_X - 42, MID_Y - 8, -10);
    s.sprite(infoStar::UNTOUCHABLE, 328, 136, 86);
    // The two hand sprites share one place and size and form a single picture, so they have to
    // move together.
    s.sprite(infoUtilUi::HAND.at(1), 328 + 21, 136 + 19, 100);
    s.sprite(infoUtilUi::HAND_THIRD, 328 + 21, 136 + 19, 100);
    // Two strikes are still unspent and the third is spent.
    for (int i = 0; i < 3; ++i)
        s.sprite(i < 2 ? infoUtilGameplay::STRIKE : infoUtilGameplay::STRIKE_SPENT, 300 + i * 24, 236, 22);
}

void storePage(HelpScene& s) {
    // Each coin is 9 points right of and 14 above the one before, and overlaps it, so they read as
    // a rising pile.
    for (int i = 0; i < 3; ++i) s.sprite(infoUtilUi::COIN, 130 + i * 9, 190 - i * 14, 40);
    s.arrow(166, 168, 212, 168, -8);
    s.sprite(infoButtons::STORE, 246, 168, 80, 90);
    s.arrow(280, 168, 322, 168, -8);
    s.star(348, 168, 30);
    s.sprite(infoUtilGameplay::SHIELD_RING, 348, 168, 84, 0, 1, YELLOW);
    s.sprite(infoUtilUi::SPARKLE, 372, 140, 24);
}

void shieldPage(HelpScene& s) {
    s.star(200, MID_Y, 46);
    s.sprite(infoUtilGameplay::SHIELD_RING, 200, MID_Y, 110, 0, 1, YELLOW);
    s.sprite(infoUtilGameplay::SHIELD_RING, 200, MID_Y, 136, 0, 0.8, YELLOW);
    s.sprite(infoObstacles::STONE_EXPLOSION_A.at(5), 262, 138, 60);
    s.sprite(infoObstacles::stones(2).at(1), 330, 110, 40);
    s.motion(330, 110, 270, 136);
    s.sprite(infoObstacles::ices(2).at(2), 340, 226, 40);
    s.arrow(330, 216, 286, 196, 8, 3.2);
}

void healthPage(HelpScene& s) {
    // The left star has a partly filled ring and the right one, past the arrow, a full green ring:
    // before and after.
    s.star(150, MID_Y, 40);
    s.sprite(infoUtilGameplay::RING.at(34), 150, MID_Y, 74);
    s.sprite(infoUtilGameplay::POWERUP.at(1), 240, 120, 34, 0, 1, GREEN);
    s.arrow(202, MID_Y, 278, MID_Y, -12);
    s.star(330, MID_Y, 40);
    s.sprite(infoUtilGameplay::RING_FULL, 330, MID_Y, 74, 0, 1, GREEN);
    s.sprite(infoUtilUi::SPARKLE, 356, 148, 22);
}

void holePage(HelpScene& s) {
    s.sprite(infoUtilGameplay::VORTEX, MID_X, MID_Y, 140);
    const double TBL_ANGLES[]{20, 95, 170, 250, 320};
    for (int i = 0; i < 5; ++i) {
        const double a = TBL_ANGLES[i] * M_PI / 180;
        // Rocks alternate between 96 and 108 points from the middle. The height is squeezed to
        // 0.62, giving at most 67 points, because the full 108 would pass the card's half height
        // of 92.
        const double r = 96 + (i % 2) * 12;
        const double x = MID_X + r * std::cos(a), y = MID_Y + r * 0.62 * std::sin(a);
        // The trail aims at a small ellipse round the centre, 0.6 radians further on, so the rocks
        // seem to spiral in rather than fall straight.
        s.motion(x, y, MID_X + 30 * std::cos(a + 0.6), MID_Y + 20 * std::sin(a + 0.6));
        s.sprite(i % 2 ? infoObstacles::ices(1).at(i % 3 + 1) : infoObstacles::stones(1).at(i % 3 + 1), x, y, 28,
                 i * 50.0);
    }
}

void slowPage(HelpScene& s) {
    s.star(130, MID_Y, 40);
    s.sprite(infoObstacles::stones(2).at(3), 230, 124, 42, 0, 1, ICY);
    s.sprite(infoObstacles::SHIP_MEDIUM, 300, 200, 52, -30, 1, ICY);
    s.sprite(infoObstacles::ices(2).at(1), 350, 120, 42, 0, 1, ICY);
    s.sprite(infoButtons::RANK_TODAY, MID_X + 20, MID_Y + 4, 64);
    s.sprite(infoUtilUi::SPARKLE, 236, 106, 18);
    s.sprite(infoUtilUi::SPARKLE, 366, 104, 16);
}

void specialMovePage(HelpScene& s) {
    // The rays are centred on a circle of 66 points round the middle, one every 45 degrees, and
    // drawn before the star so that it covers their inner ends. Frames run 1 to 5 and then 1 to 3
    // again.
    for (int i = 0; i < 8; ++i)
        s.sprite(infoUtilGameplay::LIGHT_RAYS.at(i % 5 + 1), MID_X + 66 * std::cos(i * M_PI / 4),
                 MID_Y + 66 * std::sin(i * M_PI / 4), 140, i * 45.0, 0.8);
    s.star(MID_X, MID_Y, 48);
    s.sprite(infoObstacles::STONE_EXPLOSION_A.at(8), 126, 118, 60);
    s.sprite(infoObstacles::ICE_EXPLOSION_A.at(8), 356, 222, 60);
    s.sprite(infoObstacles::SHIP_EXPLOSION.at(3), 352, 116, 50);
}

void shotPage(HelpScene& s) {
    s.star(130, MID_Y + 24, 44);
    s.motion(160, MID_Y + 12, 296, 146);
    // The shots step 40 right and 14 up, from (190, 179) to (270, 151), which keeps them close to
    // the trail drawn just before.
    for (int i = 0; i < 3; ++i) s.sprite(infoUtilGameplay::SHOT, 190 + i * 40, MID_Y + 3 - i * 14, 24);
    s.sprite(infoObstacles::SHIP_LARGE, 314, 140, 68, 200);
    s.sprite(infoUtilUi::HAND.at(2), 332 + 21, 160 + 19, 100);
}

void planetPage(HelpScene& s) {
    s.sprite(infoStar::UNTOUCHABLE, 150, 150, 90);
    // Before the arrow the third strike is spent; after it all three are unspent.
    for (int i = 0; i < 3; ++i)
        s.sprite(i == 2 ? infoUtilGameplay::STRIKE_SPENT : infoUtilGameplay::STRIKE, 120 + i * 30, 226, 26);
    s.arrow(212, MID_Y + 20, 262, MID_Y + 20, -10);
    for (int i = 0; i < 3; ++i) s.sprite(infoUtilGameplay::STRIKE, 290 + i * 30, 226, 26);
    s.sprite(infoUtilUi::SPARKLE, 358, 208, 22);
    s.sprite(infoStar::UNTOUCHABLE, 320, 150, 70, 0, 0.5);
}

void continuePage(HelpScene& s) {
    s.sprite(infoStar::EXPLOSION.at(2), 140, MID_Y, 96);
    s.arrow(196, MID_Y, 280, MID_Y, -16);
    s.sprite(infoButtons::CONTINUE, 238, MID_Y - 44, 60);
    s.star(336, MID_Y, 46);
    s.sprite(infoUtilGameplay::RING_FULL, 336, MID_Y, 80, 0, 0.9, GREEN);
}

void doublePowerupPage(HelpScene& s) {
    s.sprite(infoUtilGameplay::POWERUP.at(1), 140, MID_Y, 40, 0, 1, YELLOW);
    s.arrow(172, MID_Y, 230, MID_Y, -10);
    s.sprite(infoUtilGameplay::POWERUP.at(4), 266, MID_Y - 22, 40, 0, 1, YELLOW);
    s.sprite(infoUtilGameplay::POWERUP.at(8), 302, MID_Y + 24, 40, 0, 1, GREEN);
    // The store item is the page number less 3, here 12 - 3. This page and the next three write it
    // as a plain number, so renumbering the pages means changing these too.
    badge(s, 9);
}

void resistancePage(HelpScene& s) {
    s.star(180, MID_Y + 10, 42);
    s.sprite(infoUtilGameplay::RING.at(4), 180, MID_Y + 10, 80);
    s.sprite(infoObstacles::STONE_EXPLOSION_B.at(4), 226, MID_Y - 26, 50);
    s.sprite(infoObstacles::stones(3).at(1), 300, 150, 56);
    s.motion(300, 150, 236, MID_Y - 20);
    badge(s, 10);
}

void doubleCoinsPage(HelpScene& s) {
    s.sprite(infoUtilUi::COIN, 140, MID_Y, 44);
    s.arrow(172, MID_Y, 230, MID_Y, -10);
    s.sprite(infoUtilUi::COIN, 262, MID_Y + 14, 44);
    s.sprite(infoUtilUi::COIN, 294, MID_Y - 14, 44);
    s.sprite(infoUtilUi::SPARKLE, 314, MID_Y - 40, 24);
    badge(s, 11);
}

void halfPlanetPage(HelpScene& s) {
    s.sprite(infoStar::UNTOUCHABLE, 132, MID_Y - 26, 70);
    s.sprite(infoStar::UNTOUCHABLE, 150, MID_Y + 36, 70);
    s.arrow(200, MID_Y + 6, 252, MID_Y + 6, -10);
    s.sprite(infoStar::UNTOUCHABLE, 310, MID_Y + 6, 76);
    badge(s, 12);
}

void multiplierPage(HelpScene& s, int item) {
    // Item 13 takes the first kind of combo badge and item 14, the other one sent here, the third.
    s.sprite(infoUtilGameplay::comboBadge(item == 13 ? 1 : 3).at(5), 140, MID_Y, 64);
    s.arrow(180, MID_Y, 234, MID_Y, -10);
    s.sprite(infoButtons::storeItemIcon(item), 286, MID_Y, 96);
    badge(s, item);
}

void jumpPage(HelpScene& s, int item) {
    const int skipTo = item - 13;  // jump2 to jump5 start at nebula 2 to 5
    // The clouds stand 56 points apart, from x = 122 to x = 346.
    for (int k = 0; k < 5; ++k) nebula(s, 122 + k * 56, MID_Y + 34, 22, TBL_NEBULAS[k]);
    // The arrow runs from the first nebula to the one where the run starts: nebula 2 is at 178 and
    // nebula 5 at 346. Its bend grows with the distance, from -36 to -60, so longer jumps arc
    // more.
    s.arrow(122, MID_Y + 12, 122 + (skipTo - 1) * 56, MID_Y + 10, -(20 + skipTo * 8), 3.6);
    s.star(122 + (skipTo - 1) * 56, MID_Y + 34, 26);
    badge(s, item);
}

}  // namespace

int HelpPainter::version() const {
    // The pictures are made of the other sheets, so they change with them.
    int version = 3;
    for (const SheetInfo* info : TBL_SHEETS)
        if (const SheetPainter* painter = &info->sheet != &infoHelp::SHEET ? painters_.find(info->sheet) : nullptr)
            version = version * 31 + painter->version();
    return version;
}

std::vector<std::filesystem::path> HelpPainter::inputs() const {
    std::vector<std::filesystem::path> files;
    // The help sheet is recognised by the address of its sheet object and skipped, since asking
    // its painter would lead back into this method. Sheets without a painter add nothing, and a
    // file used by several painters is listed once for each.
    for (const SheetInfo* info : TBL_SHEETS)
        if (const SheetPainter* painter = &info->sheet != &infoHelp::SHEET ? painters_.find(info->sheet) : nullptr)
            for (auto& file : painter->inputs()) files.push_back(file);
    return files;
}

Image HelpPainter::paint(int number, int scale) const {
    HelpScene scene(painters_, infoHelp::INFO.box(number, 1), scale, ZOOM, MID_X, MID_Y);
    // The card must come first, as everything the page adds is laid over it.
    scene.card(CARD_X, CARD_Y, CARD_W, CARD_H);
    // Only pages from 16 on use this: page 16 gives item 13 and page 18 gives item 15.
    const int item = number - 3;
    switch (number) {
    case 1: swipePage(scene); break;
    case 2: collectAndAvoidPage(scene); break;
    case 3: storePage(scene); break;
    case 4: shieldPage(scene); break;
    case 5: healthPage(scene); break;
    case 6: holePage(scene); break;
    case 7: slowPage(scene); break;
    case 8: specialMovePage(scene); break;
    case 9: shotPage(scene); break;
    case 10: planetPage(scene); break;
    case 11: continuePage(scene); break;
    case 12: doublePowerupPage(scene); break;
    case 13: resistancePage(scene); break;
    case 14: doubleCoinsPage(scene); break;
    case 15: halfPlanetPage(scene); break;
    case 16:
    case 17: multiplierPage(scene, item); break;
    // Takes every number not listed above. Page 18 becomes item 15 and starts at nebula 2; page 21
    // becomes item 18 and starts at nebula 5, the last in the row.
    default: jumpPage(scene, item); break;
    }
    return scene.image();
}

}  // namespace vorlan::bake
