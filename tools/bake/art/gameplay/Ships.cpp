/*
 * Builds the ships, boss parts, bots and debris as hulls from path outlines. Each function picks a
 * scale by dividing the studio's width by its own design width, adds plates, grooves, lamps and
 * sometimes an eye, and renders last, once everything is in place. The hull's fold and mirror
 * settings repeat one drawn piece round the centre or across the middle, and single calls replace
 * them where a detail repeats differently. Nothing is kept between calls.
 */
#include "gameplay/Ships.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "kit/Random.h"
#include "kit/Shaping.h"

namespace vorlan::bake::ships {
namespace {

constexpr Color DARK = Color::hex(0x1c1a32), STEEL = Color::hex(0x2e3456), PALE = Color::hex(0xa4acc8);
constexpr Color WINE = Color::hex(0x84103c), GOLD = Color::hex(0xffb030);

// Arguments go to snprintf unchecked, so each must have the type its pattern names: an int for %d,
// a double or float for %g and %f. Text beyond 255 characters is cut off, which would leave a
// broken path.
std::string format(const char* pattern, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

}  // namespace

// The whole hull is built whichever part is asked for, so body and lights come from the same
// geometry and line up when drawn over each other. Any size other than 1 or 2 gives the heavy
// ship.
Image ship(const Studio& studio, int size, Hull::Part part) {
    if (size == 1) {
        // A light claw: three hooked blades, a small eye.
        Hull s(studio, studio.width / 52, {.fold = 3, .mirror = true});
        s.plate("M0 0 L7 -3 8 -10 4 -13 0 -13Z", 0, DARK);
        s.plate("M0 -6 L1.3 -6 1.1 -15.5 0 -17Z", 1.2f, PALE);
        s.plate("M5 -9 L11.4 -11.5 C10.5 -16 7 -20.5 2.6 -23.5 L4.6 -15Z", 1, PALE, .4f, .6f);
        s.plate("M2.4 -6 L8.5 -5.2 10.8 -11 7 -17.5 5 -13.5 2.4 -12Z", 2.4f, STEEL, .5f, .45f);
        // Half a phase turns these plates by half of a third of a circle, 60 degrees, so they sit
        // between the blades.
        s.plate("M0 -4 L3.6 -7.5 0 -13Z", 2, WINE, .4f, .5f, {.fold = 3, .mirror = true, .phase = .5f});
        s.lamp("M6.6 -8.2 L7.8 -11.4 7.1 -13.4", .7f);
        s.plate("M0 0 L7.3 -4.2 3.6 -8.2 0 -8.2Z", 3.6f, STEEL);
        s.eye(3.9f, 5.4f);
        return s.render(part);
    }
    if (size == 2) {
        Hull s(studio, studio.width / 70, {.fold = 5, .mirror = true});
        // The disc passes empty settings in place of the hull's, as a circle round the centre
        // needs no repeats.
        s.plate("O0 0 17", 0, DARK, .7f, .05f, {});
        s.lamp("A14.6 24 36", 1);
        s.plate("M0 -14 L7.6 -19 C6.5 -24 3.5 -28 0 -32.5Z", 1, PALE, .4f, .6f);
        s.plate("M0 -8 L5.5 -9 9.4 -17.5 8.4 -23 4.6 -20.5 0 -25.5Z", 3.6f, STEEL, .5f, .4f);
        s.groove("M3.6 -16 L8.6 -17.6");
        s.lamp("M0 -14 L0 -20.5", 1);
        s.plate("M0 0 L7.6 -10.5 3.6 -11.2 0 -10Z", 5.6f, WINE, .7f, .15f);
        s.groove("M4.4 -6 L6.4 -8.9");
        s.eye(5, 7.2f);
        return s.render(part);
    }
    // The heavy one: a gold-rimmed disc with four great scythes, told apart from the small claw by its outline.
    Hull s(studio, studio.width / 92, {.fold = 4, .mirror = false});
    s.plate("O0 0 24", 0, DARK, .9f, .05f, {});
    // With the mirror off, all four scythes sweep the same way round; a mirrored hull would give
    // each a twin facing it.
    s.plate("M6 -20 C18 -26 30 -24 40 -14 C30 -18 20 -16 12 -10Z", 1.5f, PALE, .5f, .6f);
    s.plate("M4 -22 C12 -30 22 -32 30 -30 C22 -26 14 -22 10 -16Z", 2.2f, STEEL, .5f, .45f);
    s.plate("O0 0 20.5 O0 0 17.5", 3, GOLD, .8f, 0, {});
    // Sixteen notches, each running from radius 17.5 to 20.5, exactly the width of the gold ring
    // beneath.
    s.groove("M0 -17.5 L0 -20.5", .5f, {.fold = 16});
    // Half a phase at fold 4 is 45 degrees; the lamps below use the same settings to stay on these
    // blocks.
    s.plate("M-5 -9 L5 -9 3.5 -17 -3.5 -17Z", 4.5f, WINE, .6f, .4f, {.fold = 4, .phase = .5f});
    s.lamp("M-2 -14.5 L2 -14.5", 1.1f, {.fold = 4, .phase = .5f});
    s.lamp("M22 -18 C26 -20 30 -20 34 -18", .8f);
    s.plate("O0 0 11", 6, STEEL, .9f, .2f, {});
    s.eye(6.6f, 8.5f);
    return s.render(part);
}

Image bossPart(const Studio& studio, int part) {
    // Only the right half is drawn and the mirror supplies the left. Outlines that cross the
    // middle begin and end at x = 0, so that the halves join. Every part and the top use the same
    // 176 units, so their coordinates can be compared directly.
    Hull s(studio, studio.width / 176, {.mirror = true});
    switch (part) {
    case 1:
        s.plate("M0 -34 L22 -36 50 -26 64 -6 56 14 30 22 14 34 0 30Z", 0, DARK, .7f, .03f);
        for (int x = 20; x < 60; x += 2) s.groove(format("M%d -30 L%d 24", x, x), .5f);
        s.plate("M16 -34 L38 -34 53 -18 47 -13 50 0 40 9 34 -2 18 -6Z", 8, STEEL, .9f, .28f);
        s.groove("M26 -34 L28 -26 40 -15 47 -13 M34 -2 L36 -10", .4f);
        s.lamp("M37 -28 L44 -20 M33.5 -27 L40 -20 M41 -6 L42 1", .8f);
        s.plate("M0 16 L7 16 5 34 0 45Z", 6, STEEL, .6f, .5f);
        s.lamp("M0 26 L0 36", 1.1f);
        s.plate("M0 -40 L9 -33 21 -30 27 -12 23 8 12 22 0 25Z", 11, STEEL, 1, .16f);
        s.groove("M14 -16 L24 -22 M17 -3 L25 -2 M11 10 L17 16 M5 14 L5 23", .4f);
        s.lamp("M13 -25 L18.5 -23.5 M20.5 -13 L21.5 -8", .8f);
        break;
    case 2:
        // Here y is the muzzle. The barrel reaches it, while the wider sleeve tapers off 10 units
        // before: the gun at 33 has a barrel down to 38 and a sleeve down to 28.
        for (auto [x, y] : {std::pair{33, 38}, {44, 30}}) {  // guns
            s.plate(format("M%g 0 L%g 0 %g %d %g %dZ", x - 1.5, x + 1.5, x + 1.5, y, x - 1.5, y), 1, PALE, 1.5f, .25f);
            // The offset is written 2.0 because %g needs a double; a plain 2 would keep the sum an
            // int and make the call undefined.
            s.plate(format("M%g 0 L%g 0 %g %d %g %d %g %d %g %dZ", x - 3.2, x + 3.2, x + 3.2, y - 13, x + 2.0, y - 10,
                           x - 2.0, y - 10, x - 3.2, y - 13),
                    2, STEEL, 1.5f, .25f);
            s.lamp(format("O%d %d .5", x, y), 1.4f);
        }
        s.plate("M38 -31 L56 -28 68 -12 62 -8 63 12 54 20 50 4 40 -2Z", 5.5f, WINE, .8f, .3f);
        s.groove("M50 -6 L62 -9 M53 -28 L49 -18", .4f);
        s.plate("M14 12 L22 12 26 27 21 40 17 28Z", 9, WINE, .6f, .4f);
        break;
    case 3:
        s.plate("M46 -26 L63 -44 61 -20Z M34 -30 L44 -52 48 -26Z", 1.5f, PALE, .5f, .6f);
        s.plate("M52 -24 C66 -20 75 -8 77.5 8 L72 20 62 22 52 8Z", 5, STEEL, .8f, .3f);
        s.groove("M62 4 L68 4 75 -1", .4f);
        s.lamp("M68.5 -6 L70.5 -1 M71.5 6 L69.5 15 M70.5 25 L69 32", .9f);
        break;
    case 4:
        // The right-hand engine of each pair only; the mirror makes four. Whole offsets stay ints
        // for %d, and those with a fraction become doubles for %g.
        for (auto [x, y] : {std::pair{13, -46}, {27, -42}}) {  // engines
            s.plate(format("M%d %d L%d %d %g %d %g %d %g %d %g %dZ", x - 4, y, x + 4, y, x + 5.5, y + 5, x + 5.5,
                           y + 18, x - 5.5, y + 18, x - 5.5, y + 5),
                    1, STEEL, 2, .3f);
            s.groove(format("M%d %d L%d %d M%d %d L%d %d", x - 5, y + 5, x + 5, y + 5, x - 5, y + 7, x + 5, y + 7),
                     .45f);
            s.lamp(format("M%g %d L%g %d", x - 2.8, y, x + 2.8, y), 1.8f);
        }
        break;
    // The fifth part, and also the answer to any number outside 1 to 4.
    default:
        s.plate("M60 -16 C74 -10 81 6 79 22 C77 36 69 49 56 58 C63 42 64 26 58 14Z", 1, PALE, .6f, .55f);
        s.plate("M62 12 L74 10 74 27 67 42 66 28Z", 4, STEEL, .7f, .4f);
        s.plate("M9 14 L22 12 28 28 C27 42 19 54 8 61 C14 50 16 40 12 32Z", 6, PALE, .7f, .45f);
        break;
    }
    return s.render();
}

Image bossTop(const Studio& studio) {
    Hull s(studio, studio.width / 176, {.mirror = true});
    // The levels go on from 11, where the first boss part stops. Both discs are centred at y = -3,
    // and the eye is given the same -3, so these must move together.
    s.plate("O0 -3 21", 12, STEEL, 1.2f, .1f, {});
    s.groove("M0 -21 L0 -24", .6f, {.fold = 12});
    s.plate("O0 -3 17.5", 13, DARK, .7f, 0, {});
    s.plate("M0 -58 L3 -40 7 -32 4 -20 0 -17Z", 15, WINE, .6f, .6f);
    s.lamp("M14.6 -10 C17 -4 16 4 10.5 9.4", .6f);
    s.eye(10, 15, -3);
    return s.render();
}

Image bot(const Studio& studio, int frame, int count) {
    // Three blades turn a third of a circle over the loop, which brings the last frame round to the first.
    float phase = float(frame) / float(count);
    // One whole phase is one blade's step of 120 degrees, so with 12 frames each turns the bot by
    // 10. The count must not be zero.
    Hull s(studio, studio.width / 44, {.fold = 3, .mirror = false, .phase = phase});
    s.plate("O0 0 8", 0, DARK, .6f, .1f, {});
    s.plate("M2 -6 C8 -12 14 -14 19 -12 C13 -10 9 -6 7 -1Z", 1, PALE, .4f, .6f);
    s.plate("M-4 -5 L4 -7 6 -2 0 3Z", 2, STEEL, .5f, .4f);
    s.lamp("M11 -11 L15 -12", .7f);
    s.plate("O0 0 4.2", 3, WINE, .8f, .3f, {});
    s.lamp("O0 0 1.6", 1.3f, {});
    return s.render();
}

Image debris(const Studio& studio, int piece) {
    // Seeded from the piece alone, so a piece has the same outline at every scale and on every
    // run. Adding or reordering draws below would reshape all of them.
    Random random(std::uint64_t(piece) * 7 + 2);
    Hull s(studio, studio.width / 24);
    std::string path = "M";
    int corners = 5 + piece % 2;
    for (int k = 0; k < corners; ++k) {
        // Corners stand at least 60 degrees apart, about 1.05 radians, and two neighbours can
        // close in by .6 at most, so they keep their order and the outline never crosses itself.
        // The radius stays within 10 of the 12 units from centre to side.
        float a = float(k) / float(corners) * 2 * PI + float(random.uniform(-.3, .3));
        float r = float(random.uniform(5, 10));
        path += format("%.2f %.2f ", r * std::cos(a), r * std::sin(a) * .7f);
        // The path needs one L after its first point; the remaining pairs continue that line.
        if (k == 0) path += "L";
    }
    path += "Z";
    s.plate(path, 0, piece % 2 ? STEEL : PALE, .6f, .3f);
    // The groove's slant depends on the piece: it runs from -4 to 3 for piece 0, from -1 to 0 for
    // piece 3, and leans the other way from piece 4 on.
    s.groove(format("M%.1f -3 L%.1f 3", -4.0 + piece, 3.0 - piece), .4f);
    if (piece % 2 == 0) s.lamp("M-2 1 L2 1", .6f);
    return s.render();
}

}  // namespace vorlan::bake::ships
