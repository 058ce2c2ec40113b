#pragma once

namespace vorlan::test {

/// Sends what a window manager sends when a window's close button is pressed, on the display of DISPLAY.
/// False when that display cannot be reached.
bool askToClose(unsigned long window);

}  // namespace vorlan::test
