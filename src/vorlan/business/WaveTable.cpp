/*
 * Turns the parsed JSON into sets, wavelets and rows, checking the values on the way down. The
 * outer loop walks sets, then wavelets, then rows, and renews a place marker at every level; each
 * row is read column by column, and each column after the first becomes a fixed number or a range.
 * The first value out of order throws, so a caller gets a complete table or none. Ranges stay
 * unresolved here: a number is drawn from them when they are read later.
 */
#include "vorlan/business/WaveTable.h"

#include "lib/Random.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace vorlan {
namespace {

/// Where in the table a value lies, for the one line that tells what is wrong.
struct Place {
    std::string_view file;
    // Set, wavelet and row count from 1; 0 means that the walk has not reached that level, and
    // `fail` then leaves the wavelet or row out.
    std::size_t set = 0;
    std::size_t wavelet = 0;
    std::size_t row = 0;

    // Never returns, so code after a failed check may rely on the value. Set 2, wavelet 1, row 3
    // reads "file: set 2, wavelet 1, row 3: ...".
    [[noreturn]] void fail(std::string_view what) const {
        std::string where = fmt::format("{}: set {}", file, set);
        if (wavelet > 0) where += fmt::format(", wavelet {}", wavelet);
        if (row > 0) where += fmt::format(", row {}", row);
        throw std::runtime_error(fmt::format("{}: {}; mend the wave table", where, what));
    }
};

std::string shown(const nlohmann::json& value) {
    return value.dump();
}

/// Column `column` of a row; `name` for the message; its values must lie from `low` to `high`.
ValueSpec readSpec(const nlohmann::json& value, const Place& place, std::string_view name, double low, double high,
                   bool isWhole) {
    // Checks one number or one bound of a range; the message shows the whole `value`, so a bad
    // bound appears together with its range.
    auto number = [&](const nlohmann::json& item) {
        if (!item.is_number()) place.fail(fmt::format("{} {} is not a number", name, shown(value)));
        const double v = item.get<double>();
        // Both limits are allowed. NaN compares false with either limit, so it needs the finite
        // test. For a whole number from 1 to 3, 2.5 passes the limits but fails against its floor,
        // 2.
        if (!std::isfinite(v) || v < low || v > high || (isWhole && v != std::floor(v))) {
            place.fail(fmt::format("{} {} is not {} from {} to {}", name, shown(value),
                                   isWhole ? "a whole number" : "a number", low, high));
        }
        return v;
    };
    if (value.is_array()) {
        if (value.size() != 2) place.fail(fmt::format("{} {} is not a number or [min, max]", name, shown(value)));
        const double min = number(value[0]);
        const double max = number(value[1]);
        // Equal bounds pass: [2, 2] is still a range.
        if (min > max) place.fail(fmt::format("{} {} has its min above its max", name, shown(value)));
        return ValueSpec::between(min, max);
    }
    return ValueSpec::of(number(value));
}

WaveletRow readRow(const nlohmann::json& json, const Place& place) {
    if (!json.is_array() || json.size() < 5 || json.size() > 7) {
        place.fail(fmt::format("{} is not a row of 5 to 7 values", shown(json)));
    }
    WaveletRow row;
    if (!json[0].is_number()) place.fail(fmt::format("kind {} is not a number", shown(json[0])));
    const double kind = json[0].get<double>();
    // Compared before the cast to int, which would turn 1.5 into 1 and let it pass as a stone.
    if (kind != double(ROW_ICE) && kind != double(ROW_STONE) && kind != double(ROW_SPACESHIP)) {
        place.fail(fmt::format("kind {} is not 0 (ice), 1 (stone) or 2 (spaceship)", shown(json[0])));
    }
    row.kind = static_cast<int>(kind);
    row.gap = readSpec(json[1], place, "gap", 0, 1000, false);
    row.time = readSpec(json[2], place, "time", 0, 1000, false);
    row.size = readSpec(json[3], place, "size", 1, 3, true);
    // The limit depends on the kind, so the kind is read first: position 22 is valid for a stone
    // but not for a spaceship, which ends at 20.
    const int points = row.kind == ROW_SPACESHIP ? WaveTable::HOVER_POINTS : WaveTable::RING_POINTS;
    row.position = readSpec(json[4], place, "position", 1, points, true);
    // Columns go by place, so a row that sets the turn must give the spiral too. A row of five
    // values leaves both optionals empty.
    if (json.size() > 5)
        row.spiral = readSpec(json[5], place, "spiral", WaveTable::SPIRAL_MIN, WaveTable::SPIRAL_MAX, false);
    if (json.size() > 6) row.turn = readSpec(json[6], place, "turn", -1, 1, true);
    return row;
}

}  // namespace

double ValueSpec::read(Random& random) const {
    // A plain number uses up no random draw.
    return isRange ? static_cast<double>(random.draw(min, max)) : min;
}

WaveTable WaveTable::parse(const nlohmann::json& json, std::string_view file) {
    Place place{file};
    if (!json.is_array()) place.fail("the table is not a list of sets");
    if (json.size() < std::size_t(MIN_SETS)) {
        throw std::runtime_error(
            fmt::format("{}: {} sets where at least {} are needed; mend the wave table", file, json.size(), MIN_SETS));
    }
    WaveTable table;
    for (std::size_t s = 0; s < json.size(); ++s) {
        place = {file, s + 1};
        const auto& set = json[s];
        if (!set.is_array() || set.empty())
            place.fail(fmt::format("{} is not a list of wavelets", shown(set).substr(0, 40)));
        WaveletSet wavelets;
        for (std::size_t w = 0; w < set.size(); ++w) {
            place = {file, s + 1, w + 1};
            const auto& wavelet = set[w];
            if (!wavelet.is_array()) place.fail("is not a list of rows");
            // Only the first wavelet must have rows; a later one may be empty and is kept as an
            // empty entry.
            if (w == 0 && wavelet.empty()) place.fail("the first wavelet has no rows");
            Wavelet rows;
            for (std::size_t r = 0; r < wavelet.size(); ++r) {
                place = {file, s + 1, w + 1, r + 1};
                rows.push_back(readRow(wavelet[r], place));
            }
            wavelets.push_back(std::move(rows));
        }
        table.sets_.push_back(std::move(wavelets));
    }
    return table;
}

}  // namespace vorlan
