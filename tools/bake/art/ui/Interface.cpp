#include "SheetPainter.h"
#include "sheets/infoButtons.h"
#include "sheets/infoFlags.h"
#include "ui/ButtonsPainter.h"
#include "ui/FlagsPainter.h"

namespace vorlan::bake {

void addInterfacePainters(PainterRegistry& painters) {
    painters.add(infoButtons::INFO, std::make_unique<ButtonsPainter>());
    painters.add(infoFlags::INFO, std::make_unique<FlagsPainter>());
}

}  // namespace vorlan::bake
