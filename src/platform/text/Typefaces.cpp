/*
 * Builds a Fontconfig set from a fixed list of files, without loading the system's configuration,
 * so no other installed font can slip into a text. A file that names a package is required, and
 * its absence ends the build with an error; one without a package is skipped when it cannot be
 * added.
 */
#include "platform/text/Typefaces.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vorlan {

namespace {

struct TypefaceFile {
    std::string_view file;     ///< Under the system's font folder.
    std::string_view package;  ///< Empty: the game runs without it, and only that script falls back.
};

constexpr std::string_view FONT_FOLDER = "/usr/share/fonts";

// The order here does not decide which face is tried first; the family lists in Typefaces do. A
// new entry needs the array's size raised with it, or the table does not compile.
constexpr std::array<TypefaceFile, 28> TBL_TYPEFACE_FILES{{
    {"truetype/play/Play-Bold.ttf", "fonts-play"},
    {"opentype/mplus/Mplus1-Bold.otf", "fonts-mplus"},
    {"truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"},
    {"truetype/noto/NotoSans-Bold.ttf", "fonts-noto-core"},
    {"truetype/noto/NotoSansArabic-Bold.ttf", ""},
    {"truetype/noto/NotoSansArmenian-Bold.ttf", ""},
    {"truetype/noto/NotoSansBengali-Bold.ttf", ""},
    {"truetype/noto/NotoSansDevanagari-Bold.ttf", ""},
    {"truetype/noto/NotoSansEthiopic-Bold.ttf", ""},
    {"truetype/noto/NotoSansGeorgian-Bold.ttf", ""},
    {"truetype/noto/NotoSansGujarati-Bold.ttf", ""},
    {"truetype/noto/NotoSansGurmukhi-Bold.ttf", ""},
    {"truetype/noto/NotoSansHebrew-Bold.ttf", ""},
    {"truetype/noto/NotoSansKannada-Bold.ttf", ""},
    {"truetype/noto/NotoSansKhmer-Bold.ttf", ""},
    {"truetype/noto/NotoSansLao-Bold.ttf", ""},
    {"truetype/noto/NotoSansMalayalam-Bold.ttf", ""},
    {"truetype/noto/NotoSansMongolian-Regular.ttf", ""},
    {"truetype/noto/NotoSansMyanmar-Bold.ttf", ""},
    {"truetype/noto/NotoSansOriya-Bold.ttf", ""},
    {"truetype/noto/NotoSansSinhala-Bold.ttf", ""},
    {"truetype/noto/NotoSansSymbols-Bold.ttf", ""},
    {"truetype/noto/NotoSansSymbols2-Regular.ttf", ""},
    {"truetype/noto/NotoSansTamil-Bold.ttf", ""},
    {"truetype/noto/NotoSansTelugu-Bold.ttf", ""},
    {"truetype/noto/NotoSansThaana-Bold.ttf", ""},
    {"truetype/noto/NotoSansThai-Bold.ttf", ""},
    {"truetype/noto/NotoSerifTibetan-Bold.ttf", ""},
}};

}  // namespace

FcConfig* Typefaces::makeFontSet() {
    FcConfig* config = FcConfigCreate();
    for (const TypefaceFile& typeface : TBL_TYPEFACE_FILES) {
        const std::filesystem::path file = std::filesystem::path(FONT_FOLDER) / typeface.file;
        const auto name = reinterpret_cast<const FcChar8*>(file.c_str());
        // The package matters just when adding fails: a missing Thai file is passed over, a
        // missing Play file stops the start.
        if (FcConfigAppFontAddFile(config, name) || typeface.package.empty()) continue;
        // The set is a raw pointer that nothing else owns yet, so it must be released before the
        // throw.
        FcConfigDestroy(config);
        throw std::runtime_error(file.string() + ": the typeface is missing; install the package " +
                                 std::string(typeface.package));
    }
    return config;
}

}  // namespace vorlan
