/*
 * Registers a painter for each interface picture, pairing a sheet's description with the object
 * that paints it. Most descriptions come from the generated sheet infos, while single pictures
 * spell out path and size here.
 */
#include <fmt/format.h>

#include "SheetPainter.h"
#include "sheets/infoAchievements.h"
#include "sheets/infoButtons.h"
#include "sheets/infoFlags.h"
#include "sheets/infoHelp.h"
#include "sheets/infoUtilUi.h"
#include "ui/AchievementsPainter.h"
#include "ui/ButtonsPainter.h"
#include "ui/DesktopIconPainter.h"
#include "ui/FlagsPainter.h"
#include "ui/HelpPainter.h"
#include "ui/ListMaskPainter.h"
#include "ui/LogoPainter.h"
#include "ui/UtilUiPainter.h"
#include "ui/WindowIconPainter.h"

namespace vorlan::bake {

void addInterfacePainters(PainterRegistry& painters) {
    painters.add(infoButtons::INFO, std::make_unique<ButtonsPainter>());
    painters.add(infoFlags::INFO, std::make_unique<FlagsPainter>());
    painters.add(infoAchievements::INFO, std::make_unique<AchievementsPainter>());
    painters.add(infoUtilUi::INFO, std::make_unique<UtilUiPainter>());
    // This painter keeps a reference to the registry it is added to, so the registry must stay at
    // its address while the painter is in use. Frames of other sheets are looked up during
    // painting.
    painters.add(infoHelp::INFO, std::make_unique<HelpPainter>(painters));
    painters.add({"images/ui/aniLogoMk.png", {512, 512}}, std::make_unique<LogoPainter>());
    painters.add({"images/ui/scnListMask.png", ListMaskPainter::BOX}, std::make_unique<ListMaskPainter>());
    painters.add({"images/icon.png", {WindowIconPainter::SIZE, WindowIconPainter::SIZE}, false},
                 std::make_unique<WindowIconPainter>());
    // The desktop's menu finds these where the icon theme expects them once they are installed.
    for (int pixels : DesktopIconPainter::TBL_SIZES)
        painters.add({fmt::format("icons/hicolor/{0}x{0}/apps/vorlan.png", pixels), {pixels, pixels}, false},
                     std::make_unique<DesktopIconPainter>(pixels));
}

}  // namespace vorlan::bake
