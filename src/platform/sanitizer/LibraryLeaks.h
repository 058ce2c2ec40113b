#pragma once

namespace vorlan {

/// In a build with the leak checker, keeps every library loaded so far from being unloaded, so that what the GL
/// driver and the font libraries keep until the program ends is told apart from the game's own leaks by name.
/// Does nothing in other builds. Called once the window and the text setter have loaded their libraries.
void keepLibrariesForLeakReports();

}  // namespace vorlan
