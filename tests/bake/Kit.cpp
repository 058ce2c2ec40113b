/*
 * Checks the drawing kit by measuring its results instead of comparing stored pictures. Noise is
 * judged by its statistics, filters and shapes by sums and distances that can be worked out by
 * hand, and ramps and the studio by a few known values. Fields are measured in pixels, so lengths
 * are multiplied or divided by the box's scale, and areas by its square.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "kit/Filters.h"
#include "kit/Noise.h"
#include "kit/Ramp.h"
#include "kit/Shape.h"
#include "kit/Shaping.h"
#include "kit/Studio.h"

namespace vorlan::bake {
namespace {

// Adds in double, so that rounding does not pile up over the many float pixels.
double sum(const Field& f) {
    double s = 0;
    for (float v : f.values()) s += v;
    return s;
}

TEST(Noise, HasMeanZeroAndDeviationOneAndDependsOnItsSeedAlone) {
    Noise noise;
    for (auto kind : {Noise::FBM, Noise::SOFT, Noise::PUFF, Noise::CELL}) {
        auto a = noise.sampler(kind, 10, 3), again = noise.sampler(kind, 10, 3), other = noise.sampler(kind, 10, 4);
        double total = 0, square = 0, apart = 0;
        int n = 0;
        // Takes about 154 by 154 samples. The deviation comes from the mean of the squares less
        // the square of the mean.
        for (float y = 0; y < 200; y += 1.3f)
            for (float x = 0; x < 200; x += 1.3f, ++n) {
                float v = a(x, y);
                total += v, square += double(v) * v;
                EXPECT_EQ(v, again(x, y));
                apart += std::abs(v - other(x, y));
            }
        double mean = total / n, deviation = std::sqrt(square / n - mean * mean);
        EXPECT_NEAR(mean, 0, .15) << "kind " << kind;
        EXPECT_NEAR(deviation, 1, .2) << "kind " << kind;
        EXPECT_GT(apart / n, .3) << "kind " << kind << ": another seed gives the same noise";
    }
}

TEST(Noise, HasNoSeamWhereItsTileWraps) {
    Noise noise;
    auto n = noise.sampler(Noise::FBM, 8, 1);
    // Neighbouring points differ about as much everywhere, also across the tile's edge.
    float worst = 0;
    // A seam would show as a jump between two points just .05 apart, so the largest step along the
    // line is what counts.
    for (float x = -500; x < 500; x += .05f) worst = std::max(worst, std::abs(n(x + .05f, 3) - n(x, 3)));
    EXPECT_LT(worst, .25f);
}

TEST(Filters, BlurKeepsTheLightAndSpreadsItAsAsked) {
    for (float sigma : {1.5f, 4.f, 9.f}) {
        // A single lit pixel blurs into the filter's own shape. Its sum must stay 1, so the sum of
        // squared column offsets is directly the variance, and its root is sigma. The edge lies 50
        // pixels away, over five times the largest sigma, so hardly any light is lost there.
        Field point(101, 101);
        point.at(50, 50) = 1;
        Field soft = blur(point, sigma);
        double spread = 0;
        for (int y = 0; y < 101; ++y)
            for (int x = 0; x < 101; ++x) spread += soft.at(x, y) * double((x - 50) * (x - 50));
        EXPECT_NEAR(sum(soft), 1, 1e-3) << "sigma " << sigma;
        EXPECT_NEAR(std::sqrt(spread), sigma, .2 * sigma) << "sigma " << sigma;
    }
}

TEST(Filters, MeasuresDistancesInsideAMask) {
    Box box{40, 40, 2};
    Field disc = box.map([](float x, float y) { return std::hypot(x, y) < 10 ? 1.f : 0.f; });
    Field inside = distanceInside(disc);
    EXPECT_NEAR(inside.at(40, 40) / box.scale, 10, .6);
    EXPECT_EQ(inside.at(2, 2), 0);
    // The disc's radius of 10 points grows by 4 to 14, which puts 13 points inside and 15 outside.
    // At scale 2 these are 26 and 30 pixels from the centre.
    Field wider = grow(disc, 4 * box.scale);
    EXPECT_GT(wider.at(40, 40 + 2 * 13), .99f);  // 13 points out, inside the widened edge
    EXPECT_EQ(wider.at(40, 40 + 2 * 15), 0);
}

TEST(Shape, FillsFoldsAndMirrorsPaths) {
    Box box{40, 40, 4};
    struct Case {
        const char* path;
        ShapeStyle style;
        float area;
    };
    for (auto [path, style, area] : {Case{"M-5 -5 L5 -5 5 5 -5 5Z", {}, 100},
                                     {"M2 -12 L6 -12 6 -8 2 -8Z", {.fold = 4}, 64},
                                     {"M2 -12 L6 -12 6 -8 2 -8Z", {.mirror = true}, 32},
                                     {"O0 0 8 O0 0 4", {}, PI * 48},
                                     {"M-10 0 L10 0", {.line = 2}, 40 + PI}}) {
        // At scale 4 one square point is 16 pixels.
        float covered = float(sum(shape(box, path, style))) / (box.scale * box.scale);
        EXPECT_NEAR(covered, area, area * .04f) << path;
    }
}

TEST(Shape, NamesThePathOfALetterItDoesNotKnow) {
    try {
        shape(Box{10, 10, 1}, "M0 0 Q1 1 2 2");
        FAIL() << "an unknown letter went through";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("M0 0 Q1 1 2 2"), std::string::npos) << error.what();
    }
}

TEST(Ramp, HoldsItsEndsAndMixesBetweenStops) {
    // .25 lies halfway from black to red, so red is .5; .75 lies halfway from red to white, so
    // green is .5 while red stays 1.
    Ramp ramp{{0, 0x000000}, {.5f, 0xff0000}, {1, 0xffffff}};
    EXPECT_FLOAT_EQ(ramp(-3).r, 0);
    EXPECT_FLOAT_EQ(ramp(7).b, 1);
    EXPECT_NEAR(ramp(.25f).r, .5f, 1e-5);
    EXPECT_NEAR(ramp(.75f).g, .5f, 1e-5);
    EXPECT_FLOAT_EQ(ramp(.75f).r, 1);
}

TEST(Studio, WorksFinerAndFinishesAtTheSizeAsked) {
    Noise noise;
    for (int scale : {1, 2, 4}) {
        Studio studio{noise, float(scale), 30, 20};
        Box box = studio.box();
        Image worked(box.columns(), box.rows());
        for (auto& p : worked.pixels()) p = {.5f, .5f, .5f, .5f};
        Image done = studio.finish(worked);
        EXPECT_EQ(done.width(), 30 * scale);
        EXPECT_EQ(done.height(), 20 * scale);
        EXPECT_GE(box.scale, 3.f) << "scale " << scale;
        // An even picture must keep its alpha when it is reduced to the final size.
        EXPECT_FLOAT_EQ(done.at(3, 3).a, .5f);
    }
}

}  // namespace
}  // namespace vorlan::bake
