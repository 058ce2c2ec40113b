#include "SheetPainter.h"

namespace vorlan::bake {

// The gameplay sheets' painters register here, one line a sheet.
void addGameplayPainters(PainterRegistry&) {}

}  // namespace vorlan::bake
