// The baked atlases against the catalogue: what the game draws must be there, where the catalogue says, at every
// scale.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "lib/CountryTable.h"
#include "sheets/Catalogue.h"
#include "support/Folders.h"

namespace vorlan {
namespace {

// An atlas decoded to four bytes a pixel, row after row without padding, so pixel (x, y) starts at
// byte (y * width + x) * 4.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // There is no bounds check, so callers must keep x and y inside the picture. The cast comes
    // first so that the product is computed in size_t and not in int.
    const unsigned char* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

std::string variant(std::string_view image, int scale, std::string_view extension = {}) {
    std::string path(image);
    const auto dot = path.rfind('.');
    const std::string ending = extension.empty() ? path.substr(dot) : std::string(extension);
    return path.substr(0, dot) + (scale == 1 ? "" : "@" + std::to_string(scale) + "x") + ending;
}

// A file that can't be opened gives nullopt, which the tests report as not baked; malformed JSON
// makes parse throw instead.
std::optional<nlohmann::json> definition(const SheetInfo& info, int scale) {
    std::ifstream file(test::shareDir() / variant(info.sheet.image, scale, ".json"));
    if (!file) return std::nullopt;
    return nlohmann::json::parse(file);
}

std::optional<Picture> picture(const SheetInfo& info, int scale) {
    Picture result;
    int channels = 0;
    const auto path = (test::shareDir() / variant(info.sheet.image, scale)).string();
    // Asking for 4 channels makes stb_image add full alpha to a JPEG, so both formats share one
    // layout.
    unsigned char* data = stbi_load(path.c_str(), &result.width, &result.height, &channels, 4);
    if (!data) return std::nullopt;
    // The pixels are copied because the buffer belongs to stb_image and is freed on the next line.
    result.rgba.assign(data, data + std::size_t(result.width) * result.height * 4);
    stbi_image_free(data);
    return result;
}

/// Whether a frame's stored pixels show anything: some alpha in a PNG; in an opaque JPEG, more than one flat
/// colour.
bool showsSomething(const Picture& atlas, const nlohmann::json& frame, bool opaque) {
    const int x0 = frame["x"], y0 = frame["y"], w = frame["width"], h = frame["height"];
    // The top left pixel is the reference colour that an opaque frame is compared with.
    const unsigned char* first = atlas.at(x0, y0);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const unsigned char* p = atlas.at(x, y);
            if (!opaque && p[3] > 0) return true;
            // The three channel differences are summed and must pass 24, which lets slight JPEG
            // noise count as flat: a pixel off by 8 in each channel gives 24 and doesn't show, one
            // off by 9 gives 27 and does.
            if (opaque && (std::abs(p[0] - first[0]) + std::abs(p[1] - first[1]) + std::abs(p[2] - first[2]) > 24))
                return true;
        }
    return false;
}

TEST(BakedSheets, HoldEveryFrameThatTheGameDrawsAndShowSomethingInIt) {
    for (const SheetInfo* info : TBL_SHEETS) {
        const auto frames = definition(*info, 1);
        const auto atlas = picture(*info, 1);
        if (!frames || !atlas) {
            ADD_FAILURE() << info->sheet.image << " is not baked";
            continue;
        }
        // An assertion, because the loop below indexes the list by the catalogue's count and would
        // run past a shorter one.
        ASSERT_EQ(int((*frames)["frames"].size()), info->frameCount()) << info->sheet.image;
        EXPECT_EQ((*frames)["sheetContentWidth"], atlas->width) << info->sheet.image;
        EXPECT_EQ((*frames)["sheetContentHeight"], atlas->height) << info->sheet.image;
        const bool opaque = info->sheet.image.ends_with(".jpg");
        for (int n = 1; n <= info->frameCount(); ++n) {
            // The catalogue counts frames from 1 and the JSON list from 0.
            const auto& frame = (*frames)["frames"][n - 1];
            // Both limits have to hold before showsSomething reads the pixels through Picture::at.
            ASSERT_LE(int(frame["x"]) + int(frame["width"]), atlas->width) << info->sheet.image << " frame " << n;
            ASSERT_LE(int(frame["y"]) + int(frame["height"]), atlas->height) << info->sheet.image << " frame " << n;
            // Frames that the catalogue doesn't mark as drawn may be blank.
            if (info->isDrawn(n)) {
                EXPECT_TRUE(showsSomething(*atlas, frame, opaque))
                    << info->sheet.image << " frame " << n << " is empty";
            }
        }
    }
}

TEST(BakedSheets, KeepTheCataloguesBoxesAndTheirPlaceInThem) {
    for (const SheetInfo* info : TBL_SHEETS) {
        const auto frames = definition(*info, 1);
        if (!frames) {
            ADD_FAILURE() << info->sheet.image << " is not baked";
            continue;
        }
        for (int n = 1; n <= info->frameCount(); ++n) {
            const auto& frame = (*frames)["frames"][n - 1];
            const Box box = info->box(n, 1);
            // An untrimmed frame is stored as its whole box and has no source fields. A trimmed
            // one stores just the cropped rectangle, with the full box in sourceWidth and
            // sourceHeight and the crop's offset in sourceX and sourceY.
            if (!info->trimmed(n)) {
                EXPECT_FALSE(frame.contains("sourceWidth")) << info->sheet.image << " frame " << n;
                EXPECT_EQ(Box(frame["width"], frame["height"]), box) << info->sheet.image << " frame " << n;
                continue;
            }
            EXPECT_EQ(Box(frame["sourceWidth"], frame["sourceHeight"]), box) << info->sheet.image << " frame " << n;
            // The crop has to lie within its box: 4 wide at offset 3 ends at 7 and fits a box 10
            // wide.
            EXPECT_LE(int(frame["sourceX"]) + int(frame["width"]), box.width) << info->sheet.image << " frame " << n;
            EXPECT_LE(int(frame["sourceY"]) + int(frame["height"]), box.height) << info->sheet.image << " frame " << n;
        }
    }
}

TEST(BakedSheets, StoreEachRectangleApartFromTheOthersSoThatNoneBleedsIntoAnother) {
    for (const SheetInfo* info : TBL_SHEETS) {
        const auto frames = definition(*info, 1);
        if (!frames) {
            ADD_FAILURE() << info->sheet.image << " is not baked";
            continue;
        }
        const auto& list = (*frames)["frames"];
        for (std::size_t a = 0; a < list.size(); ++a)
            for (std::size_t b = a + 1; b < list.size(); ++b) {
                const auto &p = list[a], &q = list[b];
                // Frames may share one stored picture, so an identical rectangle is no overlap.
                const bool same =
                    p["x"] == q["x"] && p["y"] == q["y"] && p["width"] == q["width"] && p["height"] == q["height"];
                // Apart means a gutter of at least one pixel in x or in y.
                const bool apart =
                    int(p["x"]) + int(p["width"]) < int(q["x"]) || int(q["x"]) + int(q["width"]) < int(p["x"]) ||
                    int(p["y"]) + int(p["height"]) < int(q["y"]) || int(q["y"]) + int(q["height"]) < int(p["y"]);
                // The strict comparisons demand the gutter: beside a frame at x 0 and 10 wide, a
                // neighbour at x 11 passes, but one at x 10 fails unless y separates them.
                EXPECT_TRUE(same || apart) << info->sheet.image << " frames " << a + 1 << " and " << b + 1;
            }
    }
}

TEST(BakedSheets, AtTwiceAndFourTimesMultiplyEveryRectangleAndStayUnder4096Pixels) {
    for (const SheetInfo* info : TBL_SHEETS) {
        const auto base = definition(*info, 1);
        if (!base) {
            ADD_FAILURE() << info->sheet.image << " is not baked";
            continue;
        }
        for (int scale : {2, 4}) {
            const auto frames = definition(*info, scale);
            const auto atlas = picture(*info, scale);
            if (!frames || !atlas) {
                ADD_FAILURE() << info->sheet.image << " at " << scale << " is not baked";
                continue;
            }
            EXPECT_EQ(atlas->width, int((*base)["sheetContentWidth"]) * scale) << info->sheet.image;
            EXPECT_EQ(atlas->height, int((*base)["sheetContentHeight"]) * scale) << info->sheet.image;
            // With the exact multiples checked above, this limits an atlas to 1024 pixels a side
            // at scale 1, since 1024 * 4 = 4096.
            EXPECT_LE(std::max(atlas->width, atlas->height), 4096) << info->sheet.image;
            for (int n = 1; n <= info->frameCount(); ++n) {
                const auto& small = (*base)["frames"][n - 1];
                const auto& large = (*frames)["frames"][n - 1];
                for (const char* field : {"x", "y", "width", "height"})
                    EXPECT_EQ(int(large[field]), int(small[field]) * scale)
                        << info->sheet.image << " at " << scale << " frame " << n << " " << field;
                // Stored rectangles multiply exactly, but the full box is asked of the catalogue
                // at this scale, because its rounding can differ: a box of 13 at scale 1 can be 51
                // at scale 4, not 52.
                if (info->trimmed(n)) {
                    EXPECT_EQ(Box(large["sourceWidth"], large["sourceHeight"]), info->box(n, scale))
                        << info->sheet.image << " at " << scale << " frame " << n;
                }
            }
        }
    }
}

TEST(BakedSheets, HaveAFlagForEveryRowOfTheCountryTable) {
    const auto frames = definition(infoFlags::INFO, 1);
    // Stops here when the file is absent, because the next line dereferences the optional.
    ASSERT_TRUE(frames) << "the flags are not baked";
    EXPECT_EQ((*frames)["frames"].size(), TBL_COUNTRIES.size());
}

}  // namespace
}  // namespace vorlan
