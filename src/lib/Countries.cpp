/*
 * Looks up countries by a linear, case-sensitive search of the table and builds a record from the
 * row found. Row numbers start at 1, and row 1 doubles as the not-found result.
 */
#include "lib/Countries.h"

#include <cctype>
#include <string>

#include "lib/CountryTable.h"

namespace vorlan {

int Countries::count() {
    return static_cast<int>(TBL_COUNTRIES.size());
}

int Countries::anIndexOf(std::string_view code) {
    for (int row = 1; row <= count(); ++row) {
        if (TBL_COUNTRIES[row - 1].code == code) return row;
    }
    return 1;
}

CountryRecord Countries::getCountry(std::string_view code) {
    return record(anIndexOf(code));
}

CountryRecord Countries::getCountryDefault(const Locale& device) {
    // Row 1 means no match, so a second try follows: "us" fails as given and is looked up as "US".
    if (const int row = anIndexOf(device.country); row != 1) return record(row);
    std::string capitals(device.country.substr(0, 2));
    for (char& letter : capitals) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return record(anIndexOf(capitals));
}

std::vector<CountryRecord> Countries::getAllCountries() {
    std::vector<CountryRecord> all;
    all.reserve(TBL_COUNTRIES.size());
    for (int row = 1; row <= count(); ++row) all.push_back(record(row));
    return all;
}

CountryRecord Countries::record(int row) {
    // The row must be from 1 to count(); it is not checked here.
    const CountryRow& entry = TBL_COUNTRIES[row - 1];
    return {.code = entry.code, .name = entry.name, .nameOriginal = entry.nameOriginal, .flagFrame = row};
}

}  // namespace vorlan
