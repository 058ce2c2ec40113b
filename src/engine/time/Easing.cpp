/*
 * Computes animated values from elapsed time t, start b, total change c and duration d. Each curve
 * turns t into progress, shapes it, then scales by c and adds b, so the functions hold no state
 * and can be called in any order. The out-in pairs and several two-part curves are built from
 * simpler ones in this file, and `named` maps text to a function pointer. Division by d is
 * unchecked, so callers must keep d above zero.
 */
#include "engine/time/Easing.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace vorlan::easing {
namespace {

// With this factor `inBack` dips to about b - 0.1c near 42% of the duration, and `outBack` passes
// the end by the same share near 58%.
constexpr double BACK = 1.70158;

/// The second half of an out-in pair is the in-curve, started from the middle.
template <Easing OUT, Easing IN>
double outIn(double t, double b, double c, double d) {
    // Each half covers half the change at double speed. For `outInQuad` with b = 0, c = 100, d =
    // 200, t = 50 calls `outQuad(100, 0, 50, 200)` and gives 37.5.
    if (t < d / 2) return OUT(t * 2, b, c / 2, d);
    // At t = d / 2 the in-curve gets time 0 and start b + c / 2, which is where the first half
    // ends, so the two join without a jump.
    return IN(t * 2 - d, b + c / 2, c / 2, d);
}

}  // namespace

double linear(double t, double b, double c, double d) {
    return c * t / d + b;
}
double inQuad(double t, double b, double c, double d) {
    t /= d;
    return c * t * t + b;
}
double outQuad(double t, double b, double c, double d) {
    t /= d;
    return -c * t * (t - 2) + b;
}
double inOutQuad(double t, double b, double c, double d) {
    // Progress now runs from 0 to 2, with the halves meeting at 1. For b = 0, c = 100, d = 200, t
    // = 50 gives 12.5 and t = 150 gives 87.5.
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}
double outInQuad(double t, double b, double c, double d) {
    return outIn<outQuad, inQuad>(t, b, c, d);
}
double inCubic(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t + b;
}
double outCubic(double t, double b, double c, double d) {
    // Progress is shifted to run from -1 to 0, so the cube eases into 0 at the end and the added 1
    // lifts the result to the range 0 to 1.
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}
double inOutCubic(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}
double outInCubic(double t, double b, double c, double d) {
    return outIn<outCubic, inCubic>(t, b, c, d);
}
double inQuart(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t * t + b;
}
double outQuart(double t, double b, double c, double d) {
    t = t / d - 1;
    // An even power loses the sign of the shifted progress, hence the negated form here where the
    // cubic and quintic curves add 1. Halfway, 0.0625 - 1 negated gives 0.9375 of c.
    return -c * (t * t * t * t - 1) + b;
}
double inOutQuart(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}
double inQuint(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t * t * t + b;
}
double outQuint(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}
double inOutQuint(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}
double inExpo(double t, double b, double c, double d) {
    // The power is still 1/1024 at t = 0, so without this case the curve would start c / 1024 away
    // from b.
    return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
}
double outExpo(double t, double b, double c, double d) {
    // The mirrored case: the power never reaches 0, so the end has to be returned outright.
    return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b;
}
double inOutExpo(double t, double b, double c, double d) {
    // Both ends need their own case, as the power reaches neither. The halves meet at t = 1, where
    // each gives c / 2.
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
    return c / 2 * (-std::pow(2, -10 * (t - 1)) + 2) + b;
}
double outInExpo(double t, double b, double c, double d) {
    return outIn<outExpo, inExpo>(t, b, c, d);
}
double inSine(double t, double b, double c, double d) {
    // A quarter of the cosine wave falls from 1 to 0, so -c * cos + c climbs from 0 to c.
    return -c * std::cos(t / d * (M_PI / 2)) + c + b;
}
double outSine(double t, double b, double c, double d) {
    return c * std::sin(t / d * (M_PI / 2)) + b;
}
double inOutSine(double t, double b, double c, double d) {
    return -c / 2 * (std::cos(M_PI * t / d) - 1) + b;
}
double outInSine(double t, double b, double c, double d) {
    return outIn<outSine, inSine>(t, b, c, d);
}
double inCirc(double t, double b, double c, double d) {
    t /= d;
    // Rounding or a t beyond d can push t * t above 1; the clamp to 0 keeps the square root from
    // returning NaN.
    return -c * (std::sqrt(std::max(0.0, 1 - t * t)) - 1) + b;
}
double outCirc(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * std::sqrt(std::max(0.0, 1 - t * t)) + b;
}
double inOutCirc(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(std::max(0.0, 1 - t * t)) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(std::max(0.0, 1 - t * t)) + 1) + b;
}
double inBack(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * ((BACK + 1) * t - BACK) + b;
}
double outBack(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * (t * t * ((BACK + 1) * t + BACK) + 1) + b;
}
double inOutBack(double t, double b, double c, double d) {
    // The larger factor applies to both halves. Whatever s is, they meet at b + c / 2, because the
    // s terms cancel at t = 1.
    constexpr double s = BACK * 1.525;
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}
double outInBack(double t, double b, double c, double d) {
    return outIn<outBack, inBack>(t, b, c, d);
}
double inElastic(double t, double b, double c, double d) {
    if (t == 0) return b;
    t /= d;
    // From the end onwards the value is fixed, so a late t cannot swing past it.
    if (t >= 1) return b + c;
    // The wave repeats every 0.3 of the duration. A shift of a quarter period puts the sine at -1
    // where the power is 1, which makes the curve meet b + c at the end.
    const double period = d * 0.3;
    const double shift = period / 4;
    t -= 1;
    return -(c * std::pow(2, 10 * t) * std::sin((t * d - shift) * (2 * M_PI) / period)) + b;
}
double outElastic(double t, double b, double c, double d) {
    if (t == 0) return b;
    t /= d;
    if (t >= 1) return b + c;
    const double period = d * 0.3;
    const double shift = period / 4;
    // Starts at -c + c + b, which is b, and then swings around b + c while the power shrinks the
    // swing.
    return c * std::pow(2, -10 * t) * std::sin((t * d - shift) * (2 * M_PI) / period) + c + b;
}
double inOutElastic(double t, double b, double c, double d) {
    return t < d / 2 ? inElastic(t * 2, b, c / 2, d) : outElastic(t * 2 - d, b + c / 2, c / 2, d);
}
double outBounce(double t, double b, double c, double d) {
    t /= d;
    // Four parabolas on a time axis of 2.75 units; 7.5625 is 2.75 squared, so the first reaches
    // exactly 1 at 1 / 2.75.
    if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
    if (t < 2 / 2.75) {
        // Centring t on the middle of the arc makes 0.75 its lowest point; at both edges 0.25 is
        // added and it touches 1 again. The later arcs dip only to 0.9375 and 0.984375.
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}
double inBounce(double t, double b, double c, double d) {
    // Runs `outBounce` backwards in time and upside down in value. It is called with start 0 so
    // that b is added just once.
    return c - outBounce(d - t, 0, c, d) + b;
}
double inOutBounce(double t, double b, double c, double d) {
    if (t < d / 2) return inBounce(t * 2, 0, c, d) * 0.5 + b;
    return outBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}
double continuousLoop(double t, double b, double c, double d) {
    // For b = 0, c = 10, d = 100 the value is 5 at t = 25, 10 at 50, 5 at 75 and 0 at 100.
    const double half = d / 2;
    return t < half ? linear(t, b, c, half) : linear(t - half, b + c, -c, half);
}

Easing named(const char* name) {
    // The size must equal the number of entries: a larger one would leave null names at the end
    // for `strcmp` to read.
    static constexpr std::array<std::pair<const char*, Easing>, 37> TABLE{{
        {"linear", linear},
        {"inQuad", inQuad},
        {"outQuad", outQuad},
        {"inOutQuad", inOutQuad},
        {"outInQuad", outInQuad},
        {"inCubic", inCubic},
        {"outCubic", outCubic},
        {"inOutCubic", inOutCubic},
        {"outInCubic", outInCubic},
        {"inQuart", inQuart},
        {"outQuart", outQuart},
        {"inOutQuart", inOutQuart},
        {"inQuint", inQuint},
        {"outQuint", outQuint},
        {"inOutQuint", inOutQuint},
        {"inExpo", inExpo},
        {"outExpo", outExpo},
        {"inOutExpo", inOutExpo},
        {"outInExpo", outInExpo},
        {"inSine", inSine},
        {"outSine", outSine},
        {"inOutSine", inOutSine},
        {"outInSine", outInSine},
        {"inCirc", inCirc},
        {"outCirc", outCirc},
        {"inOutCirc", inOutCirc},
        {"inBack", inBack},
        {"outBack", outBack},
        {"inOutBack", inOutBack},
        {"outInBack", outInBack},
        {"inElastic", inElastic},
        {"outElastic", outElastic},
        {"inOutElastic", inOutElastic},
        {"outBounce", outBounce},
        {"inBounce", inBounce},
        {"inOutBounce", inOutBounce},
        {"continuousLoop", continuousLoop},
    }};
    // A null name skips the search, since `strcmp` must not get one. Matching is exact, including
    // upper and lower case.
    if (name) {
        for (const auto& [known, function] : TABLE) {
            if (std::strcmp(known, name) == 0) return function;
        }
    }
    return linear;
}

}  // namespace vorlan::easing
