#pragma once

namespace vorlan {

/// An easing function: the value at elapsed time t of a change c from b over duration d.
using Easing = double (*)(double t, double b, double c, double d);

/// The standard easing equations. The back family overshoots with s = 1.70158 (`inOutBack` with s × 1.525); the
/// exponential family lands exactly on its ends. The elastic family and the out-in pairs serve the wall-clock
/// transitions of the interface.
namespace easing {
double linear(double t, double b, double c, double d);
double inQuad(double t, double b, double c, double d);
double outQuad(double t, double b, double c, double d);
double inOutQuad(double t, double b, double c, double d);
double outInQuad(double t, double b, double c, double d);
double inCubic(double t, double b, double c, double d);
double outCubic(double t, double b, double c, double d);
double inOutCubic(double t, double b, double c, double d);
double outInCubic(double t, double b, double c, double d);
double inQuart(double t, double b, double c, double d);
double outQuart(double t, double b, double c, double d);
double inOutQuart(double t, double b, double c, double d);
double inQuint(double t, double b, double c, double d);
double outQuint(double t, double b, double c, double d);
double inOutQuint(double t, double b, double c, double d);
double inExpo(double t, double b, double c, double d);
double outExpo(double t, double b, double c, double d);
double inOutExpo(double t, double b, double c, double d);
double outInExpo(double t, double b, double c, double d);
double inSine(double t, double b, double c, double d);
double outSine(double t, double b, double c, double d);
double inOutSine(double t, double b, double c, double d);
double outInSine(double t, double b, double c, double d);
double inCirc(double t, double b, double c, double d);
double outCirc(double t, double b, double c, double d);
double inOutCirc(double t, double b, double c, double d);
double inBack(double t, double b, double c, double d);
double outBack(double t, double b, double c, double d);
double inOutBack(double t, double b, double c, double d);
double outInBack(double t, double b, double c, double d);
double inElastic(double t, double b, double c, double d);
double outElastic(double t, double b, double c, double d);
double inOutElastic(double t, double b, double c, double d);
double outBounce(double t, double b, double c, double d);
double inBounce(double t, double b, double c, double d);
double inOutBounce(double t, double b, double c, double d);
/// Goes to the end and back within the duration, ending where it began.
double continuousLoop(double t, double b, double c, double d);

/// The function of a name such as "outBack"; `linear` for a name it does not know. For data that names easings.
Easing named(const char* name);
}  // namespace easing

}  // namespace vorlan
