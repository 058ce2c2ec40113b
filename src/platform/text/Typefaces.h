#pragma once

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace vorlan {

/// The typefaces of the game, in one place: the face name that texts ask for, the families it stands for, and the
/// private fontconfig set that holds only their files, so that a text looks the same on every desktop.
struct Typefaces {
    /// The game's own name for its face.
    static constexpr std::string_view GAME_FACE = "Maassslicer";
    /// Families in the order glyphs are looked for. Han characters take Japanese shapes in a text with kana and
    /// Chinese ones elsewhere; every other script falls through to its Noto face.
    static constexpr std::string_view FAMILIES_JAPANESE = "Play,M PLUS 1,WenQuanYi Micro Hei,Noto Sans";
    static constexpr std::string_view FAMILIES_OTHER = "Play,WenQuanYi Micro Hei,M PLUS 1,Noto Sans";

    /// A new set with every typeface file of the game; the caller owns it. Throws std::runtime_error naming the
    /// package to install when one of the main faces is missing.
    static FcConfig* makeFontSet();
};

}  // namespace vorlan
