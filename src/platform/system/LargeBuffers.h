#pragma once

namespace vorlan {

/// Gives every large buffer pages of its own, which go back to the system as soon as it is freed. The pictures on
/// their way to the graphics card are large and short-lived, and a software driver keeps its textures in memory
/// too: left to the heap, they leave holes in it that the program holds for good. Called once, at the start.
void keepLargeBuffersOffTheHeap();

}  // namespace vorlan
