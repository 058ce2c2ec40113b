#include "SheetPainter.h"
#include "sheets/infoButtons.h"
#include "sheets/infoFlags.h"
#include "sheets/infoUtilUi.h"
#include "ui/ButtonsPainter.h"
#include "ui/FlagsPainter.h"
#include "ui/AchievementsPainter.h"
#include "sheets/infoAchievements.h"
#include "ui/UtilUiPainter.h"

namespace vorlan::bake {

void addInterfacePainters(PainterRegistry& painters) {
    painters.add(infoButtons::INFO, std::make_unique<ButtonsPainter>());
    painters.add(infoFlags::INFO, std::make_unique<FlagsPainter>());
    painters.add(infoAchievements::INFO, std::make_unique<AchievementsPainter>());
    painters.add(infoUtilUi::INFO, std::make_unique<UtilUiPainter>());
}

}  // namespace vorlan::bake
