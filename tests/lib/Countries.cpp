/*
 * Checks the table of countries for its order, spelling and flag frames, and the two ways of
 * picking a row from it: by a code and by the device's locale. The first row stands for no
 * country, and a lookup that fails lands on it. Expected values are literals, so a row moved or
 * respelled in the table shows up here.
 */
#include "lib/Countries.h"

#include <gtest/gtest.h>

#include <set>

namespace vorlan {
namespace {

TEST(Countries, BeginWithNoCountryThenTheCountriesInTheOrderOfTheirEnglishNames) {
    const std::vector<std::string_view> first{
        "Z4", "AX", "AF", "AL", "DZ", "AS", "AD", "AO", "AI", "AQ", "AG", "AR", "AM", "AW", "AU", "AT", "AZ", "BS",
        "BH", "BD", "BB", "BY", "BE", "BZ", "BJ", "BM", "BT", "BO", "BA", "BW", "BV", "BR", "IO", "BN", "BG", "BF",
        "MM", "BI", "KH", "CM", "CA", "CV", "BQ", "KY", "CF", "TD", "CL", "CN", "CX", "CC", "CO", "KM", "CD"};
    const auto all = Countries::getAllCountries();
    ASSERT_EQ(all.size(), 250u) << "the 249 codes of ISO 3166-1 and the no-country row";
    // Codes are compared for the head of the table only; the loop below checks the rest by the
    // order of names. MM stands between BF and BI because its row is named Burma.
    for (std::size_t row = 0; row < first.size(); ++row) EXPECT_EQ(all[row].code, first[row]) << "row " << row + 1;
    std::set<std::string_view> codes;
    for (std::size_t row = 1; row < all.size(); ++row) {
        EXPECT_TRUE(codes.insert(all[row].code).second) << all[row].code << " twice";
        EXPECT_EQ(all[row].flagFrame, static_cast<int>(row) + 1);
        // Row 0 is left out, since its name is no country's. Bytes are compared, and the UTF-8
        // bytes of "Å" would sort after Z, so "AAland" is what keeps AX first.
        if (row > 1) {
            EXPECT_LT(all[row - 1].name, all[row].name) << "byte order at row " << row + 1;
        }
    }
}

TEST(Countries, SpellTheNamesAsTheGameDoes) {
    struct Case {
        std::string_view code, name, nameOriginal;
    };
    for (const auto& [code, name, nameOriginal] : {
             Case{"AX", "AAland Islands", "Åland"},
             {"AF", "Afghanistan", "افغانستان"},
             {"AL", "Albania", "Shqipëria"},
             {"DZ", "Algeria", "الجزائر"},
             {"MM", "Burma", "Myanmar"},
             {"CD", "Congo, Democratic Republic of the", "République démocratique du Congo"},
             {"BS", "Bahamas, The", "Bahamas"},
             {"JP", "Japan", "日本"},
             {"RU", "Russia", "Россия"},
             {"GR", "Greece", "Ελλάδα"},
         }) {
        const auto country = Countries::getCountry(code);
        EXPECT_EQ(country.code, code);
        EXPECT_EQ(country.name, name);
        EXPECT_EQ(country.nameOriginal, nameOriginal);
    }
}

TEST(Countries, AnUnknownCodeGivesTheNoCountryRowAndItsFlag) {
    // Letter case and length count: br and BRA miss although BR is a row. The index starts at 1,
    // so a miss gives 1, not 0.
    for (std::string_view code : {"", "Z4", "XK", "br", "BRA", "  "}) {
        EXPECT_EQ(Countries::anIndexOf(code), 1) << code;
        const auto country = Countries::getCountry(code);
        EXPECT_EQ(country.code, "Z4") << code;
        EXPECT_EQ(country.name, "countryNone");
        EXPECT_EQ(country.nameOriginal, "countryNone");
        EXPECT_EQ(country.flagFrame, 1);
    }
}

TEST(Countries, TakeTheDevicesCountryAsGivenElseItsFirstTwoCharactersInCapitals) {
    struct Case {
        std::string_view locale, code;
    };
    // pt_br is raised to BR, de_ATX is cut to AT, and es_419 ends at no country because 41 is no
    // row.
    for (const auto& [locale, code] : {
             Case{"pt_BR.UTF-8", "BR"},
             {"zh_CN", "CN"},
             {"it_IT", "IT"},
             {"C", "Z4"},
             {"en", "Z4"},
             {"pt_br", "BR"},
             {"de_ATX", "AT"},
             {"es_419", "Z4"},
         }) {
        EXPECT_EQ(Countries::getCountryDefault(Locale::parse(locale)).code, code) << locale;
    }
}

}  // namespace
}  // namespace vorlan
