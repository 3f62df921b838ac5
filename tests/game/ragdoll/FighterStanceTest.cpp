// The fighter of the real template standing, going limp and getting up
// again, in the Sandbox scene.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/game/ragdoll/RagdollWorld.h"

using namespace ragdoll_test;

namespace {

// The sign is dropped, so leaning left and leaning right count alike.
float tilt(const engine::Rigidbody2D& body) { return std::fabs(engine::math::deltaAngle(0.0f, body.rotation())); }

bool upright(const RagdollWorld& w) {
    const engine::Rigidbody2D& torso = *w.body("Body");
    // Both tests are needed: a torso within 10 degrees of straight does not by itself show that
    // the head is above it.
    return tilt(torso) < 10.0f && w.body("Head")->position().y > torso.position().y;
}

// Every limb's muscle but the hand's, which an empty hand keeps limp.
bool allMuscles(const RagdollWorld& w, const char* fighter, bool active) {
    // The hand is skipped in the loop and checked at the end, where it must be limp for either
    // value of active. So asking for false means every limb is limp, and asking for true means
    // every limb but this one is tense.
    const RagdollLimb* hand = w.limb("LowerArmR", fighter);
    for (const auto& limb : w.creature(fighter)->ragdollLimbs) {
        if (limb.get() != hand && limb->isMuscleActive != active) return false;
    }
    return !hand->isMuscleActive;
}

}  // namespace

TEST(FighterStance, StandsStillOnFlatGround) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    w.frames(2);  // the creature reads its legs' ground tests of the frame before
    // Taken after the first frames, so the drift limit of 0.1 measures standing and not the
    // start-up.
    const engine::Vec2 start = w.body("Body")->position();
    for (int frame = 0; frame < 600; ++frame) {
        w.frames(1);
        // ASSERT ends the test at the first bad frame, so the message names the moment the fighter
        // began to fall.
        ASSERT_TRUE(upright(w)) << "frame " << frame;
        ASSERT_TRUE(w.creature()->isGrounded) << "frame " << frame;
    }
    EXPECT_LT(std::fabs(w.body("Body")->position().x - start.x), 0.1f);
}

TEST(FighterStance, LimpSwitchDropsEveryFighterAndTheyStandUpAgain) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    // A second fighter shows that one key press reaches all of them and not just the player.
    w.spawnFighter({-5.0f, 0.0f})->setName("Second");
    w.run(0.5);
    // The reference height for both later checks: limp must end more than 0.4 below it, and
    // standing again within 0.2 of it.
    const float standingHead = w.body("Head")->position().y;

    w.press("R");
    // Read without running further frames, so the switch must have taken effect by the time press
    // returns.
    EXPECT_TRUE(allMuscles(w, "Player1", false));
    EXPECT_TRUE(allMuscles(w, "Second", false));
    w.run(2.0);
    EXPECT_LT(w.body("Head")->position().y, standingHead - 0.4f) << "a limp fighter sinks";

    w.press("R");
    EXPECT_TRUE(allMuscles(w, "Player1", true));
    EXPECT_TRUE(allMuscles(w, "Second", true));
    double waited = 0.0;
    // Stops as soon as the fighter is upright; if it never is, waited reaches 2.0 and the check
    // below fails.
    while (!upright(w) && waited < 2.0) {
        w.frames(1);
        waited += kFrame;
    }
    EXPECT_LT(waited, 2.0) << "stands up within 2 s";
    // Another second tells a fighter that stays up from one that merely swung through the upright
    // position.
    w.run(1.0);
    EXPECT_TRUE(upright(w)) << "and stays up";
    EXPECT_NEAR(w.body("Head")->position().y, standingHead, 0.2f);
}

TEST(FighterStance, ScreenshotShowsTheRedFigureWhereItsBodyIs) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    w.run(0.5);
    const engine::Framebuffer& frame = w.render->frame();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Built for the size of this frame, so a world position maps to the pixel where the camera
    // drew it.
    const engine::Affine2 toPixels = camera->worldToPixels(frame.width(), frame.height());
    auto colourAt = [&](engine::Vec2 world) {
        const engine::Vec2 p = toPixels.apply(world);
        return frame.pixel(int(p.x), int(p.y));
    };
    const engine::Color torso = colourAt(w.body("Body")->position());
    const engine::Color head = colourAt(w.body("Head")->position());
    // Strong red with little green and blue; the sky check below wants blue above 0.8, so no
    // colour can pass both.
    for (const engine::Color& c : {torso, head}) {
        EXPECT_GT(c.r, 0.7f);
        EXPECT_LT(c.g, 0.4f);
        EXPECT_LT(c.b, 0.4f);
    }
    const engine::Color sky = colourAt(w.body("Head")->position() + engine::Vec2{0.0f, 2.0f});
    EXPECT_GT(sky.b, 0.8f) << "no red above the head";
}
