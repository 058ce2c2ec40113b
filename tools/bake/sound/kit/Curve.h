#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vorlan::bake {

/// A value that changes over the time of one layer: a pitch, a cutoff or a loudness, given as points of
/// (seconds, value) joined by straight lines, or by lines in the logarithm of the value for pitches and
/// cutoffs, so that a glide sounds even. Before the first point and after the last one the value holds.
/// Curves are small values that recipes build inline and hand to a layer.
class Curve {
public:
    Curve() = default;
    Curve(double value) : points_{{0.0, value}} {}
    Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {}
    Curve(std::vector<std::pair<double, double>> points, bool logarithmic)
        : points_(std::move(points)), logarithmic_(logarithmic) {}

    double at(double seconds) const;
    /// The time of the last point: where the layer that this curve shapes has nothing more to say.
    double end() const { return points_.empty() ? 0.0 : points_.back().first; }
    Curve& logarithmic() {
        logarithmic_ = true;
        return *this;
    }
    Curve scaled(double factor) const;

private:
    std::vector<std::pair<double, double>> points_;
    bool logarithmic_ = false;
    mutable std::size_t cursor_ = 0;
};

/// A strike: silent at 0, full after `attack`, then an exponential fall that reaches -60 dB after `decay`.
Curve hit(double attack, double decay, double peak = 1.0);
/// A rise to full over `rise`, held for `hold`, then a fall to silence over `fall`.
Curve swell(double rise, double hold, double fall, double peak = 1.0);
/// A pitch or cutoff that moves from `from` to `to` in `time`, evenly in the logarithm.
Curve glide(double from, double to, double time, double delay = 0.0);

}  // namespace vorlan::bake
