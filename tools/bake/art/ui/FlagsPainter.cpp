#include "ui/FlagsPainter.h"

#include "sheets/infoFlags.h"
#include "ui/CountryCodes.h"
#include "ui/Flags.h"

namespace vorlan::bake {

Image FlagsPainter::paint(int number, int scale) const {
    return paintFlag(TBL_COUNTRY_CODES[number - 1], infoFlags::INFO.box(number, 1), scale);
}

std::vector<std::filesystem::path> FlagsPainter::inputs() const {
    std::vector<std::filesystem::path> files;
    for (std::string_view code : TBL_COUNTRY_CODES)
        if (code != "Z4") files.push_back(flagFile(code));
    return files;
}

}  // namespace vorlan::bake
