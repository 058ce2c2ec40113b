/*
 * Checks the sheet catalogue against literal values: frame names, boxes at three scales, the runs
 * of drawn frames and the lookups that turn a rule into a frame. The frame numbers count from 1
 * and run on through a sheet's groups, so adding or removing a frame early in a sheet shifts the
 * later ones and shows up here.
 */
#include "sheets/Catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace vorlan {
namespace {

TEST(Catalogue, NamesFramesAsTheSheetsIndexThem) {
    struct Case {
        // A reference, so the Case copied in each turn of the loop still refers to the catalogue's
        // own object.
        const SheetInfo& info;
        int frame;
        const char* name;
    };
    // The cases cover several naming styles. A four-digit suffix counts from 0, so frame 16 ends
    // in 0015, while scnBuy0 to scnBuy4 are plain names and scnBuy5 carries a suffix again.
    for (auto [info, frame, name] : {Case{infoAchievements::INFO, 16, "scnAchievements/0015"},
                                     {infoButtons::INFO, 1, "scnButtons/0000"},
                                     {infoButtons::INFO, 56, "scnButtons/0055"},
                                     {infoButtons::INFO, 58, "spt92.2.United States"},
                                     {infoNebula::INFO, 12, "bkg_bkgComon1.4.5"},
                                     {infoNebula::INFO, 19, "bkg_bkgNebula1.1.1"},
                                     {infoNebula::INFO, 33, "bkg_bkgNebula5.2.2"},
                                     {infoNebulaIntro::INFO, 1, "bkgSceneario1 (4)"},
                                     {infoUtilUi::INFO, 11, "spt4.1/0000"},
                                     {infoUtilUi::INFO, 45, "spt9.scnBuy0"},
                                     {infoUtilUi::INFO, 49, "spt9.scnBuy4"},
                                     {infoUtilUi::INFO, 50, "spt9.scnBuy5/0000"},
                                     {infoUtilUi::INFO, 51, "spt91"}})
        EXPECT_EQ(info.frameName(frame), name) << info.sheet.image << " frame " << frame;
}

TEST(Catalogue, RoundsTheFewOddBoxesHalfUpAtSmallerScales) {
    struct Case {
        const SheetInfo& info;
        int frame;
        Box base, twice, four;
    };
    // The smaller sizes each follow from the four-times box in one division, rounded half up: 513
    // / 2 = 256.5 gives 257, and 513 / 4 = 128.25 gives 128. Halving the rounded 257 again would
    // give 128.5 and so a wrong 129.
    for (auto [info, frame, base, twice, four] : {Case{infoNebula::INFO, 8, {128, 128}, {257, 257}, {513, 513}},
                                                  {infoNebula::INFO, 21, {128, 128}, {256, 256}, {512, 512}},
                                                  {infoUtilUi::INFO, 10, {13, 13}, {26, 26}, {51, 51}},
                                                  {infoUtilUi::INFO, 43, {188, 188}, {375, 375}, {750, 750}},
                                                  {infoUtilUi::INFO, 44, {2, 8}, {4, 15}, {8, 30}},
                                                  {infoHelp::INFO, 1, {480, 320}, {960, 640}, {1920, 1280}}}) {
        EXPECT_EQ(info.box(frame, 1), base) << info.sheet.image << " frame " << frame;
        EXPECT_EQ(info.box(frame, 2), twice) << info.sheet.image << " frame " << frame;
        EXPECT_EQ(info.box(frame, 4), four) << info.sheet.image << " frame " << frame;
    }
}

TEST(Catalogue, GivesTheInterfacePiecesTheBoxesTheirArtIsMadeFor) {
    struct Case {
        int first, last;
        Box box;
    };
    // The ranges include both ends and run from 1 to 51 without a gap, so every frame between them
    // is checked.
    for (auto [first, last, box] : {Case{1, 1, {230, 64}},
                                    {2, 2, {256, 256}},
                                    {3, 6, {25, 25}},
                                    {7, 7, {32, 32}},
                                    {8, 8, {16, 16}},
                                    {9, 9, {32, 32}},
                                    {10, 10, {13, 13}},
                                    {11, 11, {64, 64}},
                                    {12, 13, {16, 16}},
                                    {14, 16, {100, 100}},
                                    {17, 17, {256, 256}},
                                    {18, 27, {185, 60}},
                                    {28, 43, {188, 188}},
                                    {44, 44, {2, 8}},
                                    {45, 50, {35, 35}},
                                    {51, 51, {64, 64}}}) {
        for (int frame = first; frame <= last; ++frame) EXPECT_EQ(infoUtilUi::INFO.box(frame, 1), box) << frame;
    }
}

TEST(Catalogue, EverySheetHasAtLeastThePartsFrameCountAndItsOwnImage) {
    std::set<std::string_view> images;
    for (const SheetInfo* info : TBL_SHEETS) {
        // insert reports false for a value already in the set, so a second sheet with the same
        // image fails here.
        EXPECT_TRUE(images.insert(info->sheet.image).second) << info->sheet.image;
        for (const FrameRun& run : info->drawn) {
            // Compared by address: the run has to point at this very Sheet, and an equal copy
            // would not do.
            EXPECT_EQ(run.sheet, &info->sheet) << info->sheet.image;
            // The last frame of a run is start + count - 1, so a run of 3 from frame 58 ends at
            // 60.
            EXPECT_LE(run.start + run.count - 1, info->frameCount()) << info->sheet.image;
        }
    }
    // Lower bounds, so these sheets may grow without breaking the test.
    EXPECT_GE(infoObstacles::INFO.frameCount(), 145);
    EXPECT_GE(infoStar::INFO.frameCount(), 156);
    EXPECT_GE(infoUtilGameplay::INFO.frameCount(), 101);
}

TEST(Catalogue, AsksForAFrameThatIsNotThereWithOneClearLine) {
    try {
        (void)infoScenario::INFO.frameName(3);
        // Reached only when frameName returns for a frame past the end; an exception of another
        // type is not caught here and fails the test as well.
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "vorlan: images/ui/bkgScenario.jpg: there is no frame 3; the sheet has 2");
    }
}

TEST(Catalogue, LooksUpTheFramesThatScreensComputeFromARule) {
    EXPECT_EQ(infoButtons::storeItemIcon(8).number, 21);
    // Icons don't advance one frame per item: 10 items after item 8, the frame number has grown by
    // 22.
    EXPECT_EQ(infoButtons::storeItemIcon(18).number, 43);
    EXPECT_EQ(infoButtons::TBL_RANK_ICONS[0].number, 32);
    // The ring lies in falling order: 50 is at frame 73 and 0 comes later, at frame 97.
    EXPECT_EQ(infoUtilGameplay::RING.at(infoUtilGameplay::ringPosition(50)).number, 73);
    EXPECT_EQ(infoUtilGameplay::RING.at(infoUtilGameplay::ringPosition(0)).number, 97);
    EXPECT_EQ(infoUtilGameplay::comboBadge(4).start, 26);
    // The same frame 33 that the naming test knows as bkg_bkgNebula5.2.2.
    EXPECT_EQ(infoNebula::kindPicture(5, 5).number, 33);
    EXPECT_EQ(infoObstacles::ices(3).start, 58);
}

}  // namespace
}  // namespace vorlan
