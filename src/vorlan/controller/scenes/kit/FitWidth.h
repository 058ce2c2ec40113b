#pragma once

namespace vorlan {

class Text;

/// Scales `text` down, keeping its proportions, so that it is no wider than `width` points; a text that fits stands
/// at its own size. Call it again after each change of the text, since a shorter one grows back.
void fitWidth(Text& text, double width);

}  // namespace vorlan
