#pragma once

#include <string>
#include <string_view>

namespace vorlan {

/// The replacement mark that stands for what cannot be drawn.
inline constexpr std::string_view REPLACEMENT_MARK = "\xEF\xBF\xBD";

/// Valid UTF-8 from any bytes: every malformed sequence, surrogate and control character but the line break
/// becomes one `replacement` (the mark, or nothing to drop it), so that what reaches the text setter is always
/// drawable and never cut short, and what is saved is always text.
std::string sanitizeUtf8(std::string_view bytes, std::string_view replacement = REPLACEMENT_MARK);

}  // namespace vorlan
