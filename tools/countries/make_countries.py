#!/usr/bin/env python3
"""Writes src/lib/CountryTable.h: every ISO 3166-1 country or territory with its English short name and its
name in its own language and script, sorted by the English name in byte order behind the no-country row.

The codes come from Debian's iso-codes, the native names from the CLDR core data (package unicode-cldr-core):
a territory is named in its most widely spoken official language that CLDR names it in. The English names
put the generic part last and stay in plain ASCII, so that byte order is the order a player reads.

Run it from the top of the checkout after a change of either package, then commit the table. The flag
sheet follows the table row by row, so a change of order or of the number of rows needs new flags too."""
import json
import pathlib
import sys
import xml.etree.ElementTree as ET

ISO = pathlib.Path("/usr/share/iso-codes/json/iso_3166-1.json")
CLDR = pathlib.Path("/usr/share/unicode/cldr/common")
OUT = pathlib.Path("src/lib/CountryTable.h")

# The English names where the player knows another one, or where the generic part goes last.
ENGLISH = {
    "AX": "AAland Islands", "BS": "Bahamas, The", "BO": "Bolivia", "BQ": "Caribbean Netherlands",
    "BN": "Brunei", "CV": "Cape Verde", "CG": "Congo, Republic of the", "CD": "Congo, Democratic Republic of the",
    "CI": "Cote d'Ivoire", "CW": "Curacao", "FK": "Falkland Islands", "GM": "Gambia, The",
    "VA": "Holy See (Vatican City)", "IR": "Iran", "KP": "Korea, North", "KR": "Korea, South", "LA": "Laos",
    "FM": "Micronesia, Federated States of", "MD": "Moldova", "MM": "Burma", "PN": "Pitcairn Islands",
    "RU": "Russia", "RE": "Reunion", "BL": "Saint Barthelemy", "MF": "Saint Martin", "SX": "Sint Maarten",
    "SY": "Syria", "TW": "Taiwan", "TZ": "Tanzania", "TR": "Turkey", "VE": "Venezuela", "VN": "Vietnam",
}
# Native names that the game spells its own way, in place of what the language data says.
NATIVE = {
    "AL": "Shqipëria", "MM": "Myanmar", "CD": "République démocratique du Congo",
    # where the data names a territory in a language other than its own, or by a longer title
    "SJ": "Svalbard og Jan Mayen", "MV": "ދިވެހިރާއްޖެ", "PS": "فلسطين", "SD": "السودان", "HK": "香港", "MO": "澳門",
    "KP": "조선", "SN": "Sénégal", "IE": "Éire", "PH": "Pilipinas", "LU": "Lëtzebuerg", "SH": "Saint Helena",
    "BV": "Bouvetøya", "BA": "Bosna i Hercegovina", "RS": "Србија", "KZ": "Қазақстан",
}
OFFICIAL = ("official", "de_facto_official")


def territory_names(locale):
    path = CLDR / "main" / f"{locale}.xml"
    if not path.exists():
        return {}
    names = {}
    for node in ET.parse(path).getroot().iterfind("./localeDisplayNames/territories/territory"):
        if "alt" not in node.attrib:
            names[node.get("type")] = node.text
    return names


def languages_by_territory():
    root = ET.parse(CLDR / "supplemental" / "supplementalData.xml").getroot()
    result = {}
    for territory in root.iterfind("./territoryInfo/territory"):
        spoken = [(node.get("officialStatus") in OFFICIAL, float(node.get("populationPercent", "0")), node.get("type"))
                  for node in territory.iterfind("languagePopulation")]
        result[territory.get("type")] = [language for *_, language in sorted(spoken, reverse=True)]
    return result


def native_name(code, languages, cache):
    if code in NATIVE:
        return NATIVE[code]
    for language in languages.get(code, []):
        if language not in cache:
            cache[language] = territory_names(language)
        if name := cache[language].get(code):
            return name
    return cache["en"][code]


def ascii_only(text, code):
    if not text.isascii():
        sys.exit(f"make_countries: {code}: the English name {text!r} is not ASCII; add it to ENGLISH")
    return text


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    iso = json.loads(ISO.read_text())["3166-1"]
    languages = languages_by_territory()
    cache = {"en": territory_names("en")}
    rows = sorted(((ascii_only(ENGLISH.get(entry["alpha_2"], entry.get("common_name", entry["name"])),
                                entry["alpha_2"]),
                    entry["alpha_2"], native_name(entry["alpha_2"], languages, cache)) for entry in iso),
                  key=lambda row: row[0].encode())
    lines = [f"    {{{quoted(code)}, {quoted(name)}, {quoted(native)}}}," for name, code, native in rows]
    OUT.write_text(f"""#pragma once

// Written by tools/countries/make_countries.py from iso-codes and the CLDR data; run it again rather than
// editing this file. Row n of the table is frame n of the flag sheet, counted from 1 at the no-country row.

#include <array>

#include "lib/CountryRow.h"

namespace vorlan {{

inline constexpr std::array<CountryRow, {len(rows) + 1}> TBL_COUNTRIES{{{{
    {{"Z4", "countryNone", "countryNone"}},
{chr(10).join(lines)}
}}}};

}}  // namespace vorlan
""")


main()
