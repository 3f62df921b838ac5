/*
 * Draws lines through a headless scene and probes single pixels to check their space, width,
 * joints and point list. The object sits at y = 2, away from the origin, so the same points land
 * in different places depending on whether they are read as world or local.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using test::kBackground;
using test::kRed;
using test::sameColor;

namespace {

class Lines : public test::HeadlessScene {
protected:
    LineRenderer* line(std::vector<Vec2> points, bool worldSpace) {
        GameObject* go = runtime.createObject("Laser");
        go->transform().setLocalPosition({0.0f, 2.0f});
        auto* l = go->addComponent<LineRenderer>();
        l->points = std::move(points);
        l->useWorldSpace = worldSpace;
        l->width = 0.6f;
        l->color = kRed;
        return l;
    }
};

}  // namespace

TEST_F(Lines, WorldSpacePointsIgnoreTheObject) {
    line({{-6.0f, -2.0f}, {6.0f, -2.0f}}, true);
    frame();
    EXPECT_TRUE(sameColor(at({0.0f, -2.0f}), kRed));
    EXPECT_TRUE(sameColor(at({0.0f, 0.0f}), kBackground));
    // A width of 0.6 reaches 0.3 to each side, so the line spans y from -2.3 to -1.7 and this
    // point is outside.
    EXPECT_TRUE(sameColor(at({0.0f, -2.5f}), kBackground)) << "wider than its width";
}

TEST_F(Lines, LocalSpacePointsFollowTheObject) {
    line({{-6.0f, -2.0f}, {6.0f, -2.0f}}, false);
    frame();
    // Local y = -2 plus the object's y = 2 puts the line at 0.
    EXPECT_TRUE(sameColor(at({0.0f, 0.0f}), kRed));
    EXPECT_TRUE(sameColor(at({0.0f, -2.0f}), kBackground));
}

TEST_F(Lines, BendsHaveRoundJointsAndOverlapsDoNotDarken) {
    LineRenderer* l = line({{-4.0f, -3.0f}, {0.0f, 1.0f}, {4.0f, -3.0f}}, true);
    l->color = {kRed.r, kRed.g, kRed.b, 0.5f};
    frame();
    const Color half = Color::lerp(kBackground, kRed, 0.5f);
    // Both segments end at (0, 1) with square ends that leave a notch above the bend. Only a joint
    // of radius 0.3, reaching y = 1.3, covers this point.
    EXPECT_TRUE(sameColor(at({0.0f, 1.2f}), half, 0.03f)) << "the round joint";
    EXPECT_TRUE(sameColor(at({0.0f, 0.85f}), half, 0.03f)) << "both segments and the joint, filled once";
    EXPECT_TRUE(sameColor(at({-2.0f, -1.0f}), half, 0.03f));
}

TEST_F(Lines, SetPositionGrowsTheLineAndRefusesBadIndices) {
    test::ErrorLog log;
    LineRenderer* l = line({}, true);
    // Index 1 on an empty line must create point 0 as well, hence the count of 2.
    l->setPosition(1, {6.0f, 0.0f});
    EXPECT_EQ(l->positionCount(), 2);
    l->setPosition(-1, {});
    EXPECT_TRUE(log.contains("no point -1"));
    frame();
    EXPECT_TRUE(sameColor(at({3.0f, 0.0f}), kRed));
}
