#include "SheetPainter.h"

namespace vorlan::bake {

void addInterfacePainters(PainterRegistry&) {}

}  // namespace vorlan::bake
