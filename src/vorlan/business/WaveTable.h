#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vorlan {

class Random;

/// A number of the wave table, or a range [min, max] from which a whole number is drawn each time it is read.
struct ValueSpec {
    double min = 0;
    double max = 0;
    bool isRange = false;

    static ValueSpec of(double value) { return {value, value, false}; }
    static ValueSpec between(double min, double max) { return {min, max, true}; }
    /// The value itself, or a fresh draw from the range.
    double read(Random& random) const;
    /// Both bounds moved by `delta`; a plain number stays plain.
    ValueSpec plus(double delta) const { return {min + delta, max + delta, isRange}; }
};

/// What flies at the star in a row of the wave table.
enum RowKind : int { ROW_ICE = 0, ROW_STONE = 1, ROW_SPACESHIP = 2 };

/// One row of a wavelet: one stone, ice block or spaceship, in the table's own units (gap and time in 100 ms).
struct WaveletRow {
    int kind = ROW_ICE;
    ValueSpec gap;
    ValueSpec time;
    ValueSpec size;
    ValueSpec position;
    /// Stones: the spiral factor times 10, and the turn direction (0 for a random one).
    std::optional<ValueSpec> spiral;
    std::optional<ValueSpec> turn;
};

using Wavelet = std::vector<WaveletRow>;
using WaveletSet = std::vector<Wavelet>;

/// The wave table: sets of wavelets of rows, read once from its file and checked as it is read, so that a launch
/// never meets a value it cannot use. It is never changed afterwards; it lives as long as the director.
class WaveTable {
public:
    static constexpr int MIN_SETS = 5;
    static constexpr int RING_POINTS = 24;
    static constexpr int HOVER_POINTS = 20;
    /// The spiral column, a factor times 10: above 0 and below 10 the path winds in and ends.
    static constexpr double SPIRAL_MIN = 1;
    static constexpr double SPIRAL_MAX = 9.9;

    WaveTable() = default;
    /// The table of a parsed file; anything out of place ends the program with one line that names the file, the
    /// set, the wavelet, the row and the value.
    static WaveTable parse(const nlohmann::json& json, std::string_view file);

    int setCount() const { return static_cast<int>(sets_.size()); }
    /// Set `number`, from 1.
    const WaveletSet& set(int number) const { return sets_.at(std::size_t(number - 1)); }
    bool isEmpty() const { return sets_.empty(); }

private:
    std::vector<WaveletSet> sets_;
};

}  // namespace vorlan
