/*
 * Maps each frame of the flags sheet to a row of the country table and lists the SVG files those
 * frames read.
 */
#include "ui/FlagsPainter.h"

#include "lib/Countries.h"
#include "lib/CountryTable.h"
#include "sheets/infoFlags.h"
#include "ui/Flags.h"

namespace vorlan::bake {

static_assert(TBL_COUNTRIES.size() == std::size_t(infoFlags::COUNTRY_ROWS),
              "the flags sheet must hold one frame for each row of the country table");

Image FlagsPainter::paint(int number, int scale) const {
    // Frames count from 1 and rows from 0, so frame 1 shows row 0.
    return paintFlag(TBL_COUNTRIES[number - 1].code, infoFlags::INFO.box(number, 1), scale);
}

std::vector<std::filesystem::path> FlagsPainter::inputs() const {
    std::vector<std::filesystem::path> files;
    // The no-country row is left out because its cloth is drawn in code and has no file.
    for (const CountryRow& row : TBL_COUNTRIES)
        if (row.code != Countries::NO_COUNTRY) files.push_back(flagFile(row.code));
    return files;
}

}  // namespace vorlan::bake
