/*
 * Fills small paths into an 8 x 8 grid and compares the coverage reported for single pixels. A
 * full pixel counts 256 and a partly covered one its share of that, which lets the expected values
 * be worked out from the geometry by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/Path.h"
#include "engine/render/Rasterizer.h"

using namespace engine;

namespace {

// Coverage per pixel (0..256) of a path in an 8x8 frame.
struct Coverage {
    int values[8][8] = {};
    int at(int x, int y) const { return values[y][x]; }
    int pixels() const {
        int n = 0;
        for (const auto& row : values)
            for (int v : row) n += v > 0 ? 1 : 0;
        return n;
    }
};

Coverage coverageOf(const Path& path) {
    Rasterizer r;
    Coverage cov;
    r.fill(path, 8, 8, [&](int x, int y, int length, int c) {
        // Adding instead of assigning makes a pixel reported twice stand out, as 512 instead of
        // 256.
        for (int i = 0; i < length; ++i) cov.values[y][x + i] += c;
    });
    return cov;
}

void addBox(Path& p, float x0, float y0, float x1, float y1) {
    // Boxes built with ordered corners all turn the same way, which the overlap and hole tests
    // depend on.
    p.add({x0, y0});
    p.add({x1, y0});
    p.add({x1, y1});
    p.add({x0, y1});
    p.close();
}

}  // namespace

TEST(Rasterizer, CoverageIsTheAreaInsideEachPixel) {
    Path p;
    addBox(p, 1.5f, 1.25f, 4.0f, 3.0f);
    auto cov = coverageOf(p);
    // The box covers x from 1.5 to 2 and y from 1.25 to 2 here: 0.5 * 0.75 * 256 = 96.
    EXPECT_EQ(cov.at(1, 1), 96) << "half wide, three quarters high";
    EXPECT_EQ(cov.at(2, 1), 192);
    EXPECT_EQ(cov.at(2, 2), 256);
    EXPECT_EQ(cov.at(1, 2), 128);
    EXPECT_EQ(cov.at(4, 2), 0);
    EXPECT_EQ(cov.at(2, 3), 0);
}

TEST(Rasterizer, ADiagonalEdgeSplitsPixelsInHalf) {
    Path p;
    p.add({0, 0});
    p.add({4, 0});
    p.add({0, 4});
    p.close();
    auto cov = coverageOf(p);
    EXPECT_EQ(cov.at(0, 0), 256);
    // The edge x + y = 4 runs from corner to corner of this pixel.
    EXPECT_NEAR(cov.at(1, 2), 128, 1);
    EXPECT_NEAR(cov.at(3, 0), 128, 1);
    EXPECT_EQ(cov.at(3, 3), 0);
}

TEST(Rasterizer, OverlapsOfOneWindingCountOnceOppositeOnesCutHoles) {
    Path both;
    addBox(both, 0, 0, 4, 4);
    addBox(both, 2, 0, 6, 4);
    auto cov = coverageOf(both);
    EXPECT_EQ(cov.at(3, 1), 256) << "not 512";
    Path hole;
    addBox(hole, 0, 0, 6, 6);
    // These corners go down before they go right, opposite to addBox, so the windings cancel
    // inside.
    hole.add({2, 2});
    hole.add({2, 4});
    hole.add({4, 4});
    hole.add({4, 2});
    hole.close();
    cov = coverageOf(hole);
    EXPECT_EQ(cov.at(3, 3), 0);
    EXPECT_EQ(cov.at(1, 3), 256);
}

TEST(Rasterizer, PathsBeyondTheFrameAreClippedNotWrapped) {
    Path p;
    addBox(p, -100.0f, -50.0f, 3.0f, 1e9f);
    auto cov = coverageOf(p);
    EXPECT_EQ(cov.at(0, 7), 256);
    EXPECT_EQ(cov.at(2, 0), 256);
    EXPECT_EQ(cov.at(3, 0), 0);
    // Three columns of eight rows remain.
    EXPECT_EQ(cov.pixels(), 24);
}
