/*
 * Evaluates curves and builds the common shapes from plain points. at() finds the segment that
 * holds the asked time, interpolates in it and remembers it in cursor_; a time before that segment
 * starts the search over. An empty curve reads 0.
 */
#include "kit/Curve.h"

#include <cmath>

namespace vorlan::bake {

double Curve::at(double seconds) const {
    if (points_.empty()) return 0.0;
    if (seconds <= points_.front().first) return points_.front().second;
    // Layers ask for times in order, so the search goes on from where the last one ended.
    std::size_t from = cursor_ < points_.size() && points_[cursor_].first <= seconds ? cursor_ + 1 : 1;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < points_.size(); ++i) {
        auto [t1, v1] = points_[i];
        if (seconds > t1) continue;
        cursor_ = i - 1;
        auto [t0, v0] = points_[i - 1];
        double f = t1 > t0 ? (seconds - t0) / (t1 - t0) : 1.0;
        // Halfway through a glide from 400 to 100 this gives 200, where a straight line gives 250;
        // values of zero or less have no logarithm and take the straight line.
        if (logarithmic_ && v0 > 0 && v1 > 0) return v0 * std::pow(v1 / v0, f);
        return v0 + (v1 - v0) * f;
    }
    return points_.back().second;
}

Curve Curve::scaled(double factor) const {
    Curve copy = *this;
    for (auto& point : copy.points_) point.second *= factor;
    return copy;
}

Curve hit(double attack, double decay, double peak) {
    std::vector<std::pair<double, double>> points{{0.0, 0.0}, {attack, peak}};
    constexpr int steps = 24;
    for (int i = 1; i <= steps; ++i) {
        double f = double(i) / steps;
        // exp(-6.9) is about 0.001, or -60 dB, so ending on exactly 0 makes only a tiny step.
        points.emplace_back(attack + f * decay, i == steps ? 0.0 : peak * std::exp(-6.9 * f));
    }
    return Curve(std::move(points), false);
}

Curve swell(double rise, double hold, double fall, double peak) {
    return Curve({{0.0, 0.0}, {rise, peak}, {rise + hold, peak}, {rise + hold + fall, 0.0}}, false);
}

Curve glide(double from, double to, double time, double delay) {
    return Curve({{delay, from}, {delay + time, to}}, true);
}

}  // namespace vorlan::bake
