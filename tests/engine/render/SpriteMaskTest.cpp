#include <gtest/gtest.h>

#include "engine/render/SpriteMask.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using test::kBackground;
using test::kBlue;
using test::kRed;
using test::sameColor;

namespace {

// A wide red splat crossing a masked wall on the left half of the view.
class Masks : public test::HeadlessScene {
protected:
    SpriteRenderer* splat(MaskInteraction interaction) {
        SpriteRenderer* s = sprite("Splat", ShapeKind::Rectangle, {}, {16.0f, 2.0f}, kRed);
        s->maskInteraction = interaction;
        return s;
    }
    void addWallMask() {
        GameObject* wall = runtime.createObject("Wall");
        wall->transform().setLocalPosition({-4.0f, 0.0f});
        auto* mask = wall->addComponent<SpriteMask>();
        mask->size = {8.0f, 8.0f};
    }
};

}  // namespace

TEST_F(Masks, InsideShowsOnlyWhereAMaskIs) {
    addWallMask();
    splat(MaskInteraction::VisibleInsideMask);
    frame();
    EXPECT_TRUE(sameColor(at({-4.0f, 0.0f}), kRed));
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kBackground));
    EXPECT_TRUE(sameColor(at({-4.0f, 3.0f}), kBackground)) << "the mask itself is invisible";
}

TEST_F(Masks, OutsideShowsOnlyWhereNoMaskIs) {
    addWallMask();
    splat(MaskInteraction::VisibleOutsideMask);
    frame();
    EXPECT_TRUE(sameColor(at({-4.0f, 0.0f}), kBackground));
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kRed));
}

TEST_F(Masks, WithoutMasksInsideHidesAndOutsideShows) {
    splat(MaskInteraction::VisibleInsideMask);
    SpriteRenderer* plain = sprite("Outside", ShapeKind::Rectangle, {0.0f, 3.0f}, {4.0f, 1.0f}, kBlue);
    plain->maskInteraction = MaskInteraction::VisibleOutsideMask;
    frame();
    EXPECT_TRUE(sameColor(at({-4.0f, 0.0f}), kBackground));
    EXPECT_TRUE(sameColor(at({0.0f, 3.0f}), kBlue));
}

TEST_F(Masks, SpritesWithoutInteractionIgnoreMasks) {
    addWallMask();
    splat(MaskInteraction::None);
    frame();
    EXPECT_TRUE(sameColor(at({-4.0f, 0.0f}), kRed));
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kRed));
}

TEST_F(Masks, EachFrameShowsTheMasksAsTheyAreNow) {
    addWallMask();
    GameObject* wall = runtime.find("Wall");
    splat(MaskInteraction::VisibleInsideMask);
    frame();
    ASSERT_TRUE(sameColor(at({-4.0f, 0.0f}), kRed));
    wall->transform().setLocalPosition({4.0f, 0.0f});
    frame();
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kRed)) << "the window moved with its mask";
    EXPECT_TRUE(sameColor(at({-4.0f, 0.0f}), kBackground));
    wall->getComponent<SpriteMask>()->size = {2.0f, 8.0f};
    frame();
    EXPECT_TRUE(sameColor(at({2.0f, 0.0f}), kBackground)) << "and shrank with it";
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kRed));
    wall->setActive(false);
    frame();
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kBackground)) << "and went with it";
}
