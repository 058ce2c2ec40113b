#pragma once

#include <string_view>
#include <vector>

#include "engine/devices/Locale.h"
#include "lib/CountryRow.h"

namespace vorlan {

/// What the lookups of `Countries` give for a row: its code and names, and the frame of its flag in the flag
/// sheet "images/ui/scnFlags.png". The flag of row n is frame n (the no-country row is row and frame 1), so the
/// sheet holds exactly one flag per row of the table, in the table's order. The caller draws the flag and owns
/// the sprite it makes; the texts point into the table and live as long as the program.
struct CountryRecord {
    std::string_view code;
    /// The English short name; the text key "countryNone" for the no-country row.
    std::string_view name;
    /// The name in the country's own script; the text key "countryNone" for the no-country row.
    std::string_view nameOriginal;
    int flagFrame = 1;
};

/// The fixed table of countries that the player profile offers and the online ranking shows beside each name.
/// Row 1 is the no-country row, code "Z4"; every other row is an ISO 3166-1 country or territory, sorted by its
/// English name in byte order. Rows are counted from 1, as the flag frames are. Holds no state.
class Countries {
public:
    static constexpr std::string_view NO_COUNTRY = "Z4";
    static constexpr std::string_view NO_COUNTRY_KEY = "countryNone";

    /// The number of rows, the no-country row included.
    static int count();
    /// The row of the first entry with that code, or 1 (no country) for an empty or unknown code.
    static int anIndexOf(std::string_view code);
    /// The record of `anIndexOf(code)`.
    static CountryRecord getCountry(std::string_view code);
    /// The row of the device's country: its code as the device gives it, else its first two characters in
    /// capitals, else no country.
    static CountryRecord getCountryDefault(const Locale& device);
    /// Every row in table order.
    static std::vector<CountryRecord> getAllCountries();

private:
    static CountryRecord record(int row);
};

}  // namespace vorlan
