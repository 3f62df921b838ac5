// A fighter walking over a gun on the floor takes it on the way, whatever
// its speed and side. While walking, the empty hand's limp forearm swings
// up, so the hand's reach must not depend on where the forearm points.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

constexpr float kFloorY = 0.3f;  // a gun dropped here lies on the Sandbox floor

class SandboxWalk {
public:
    SandboxWalk() {
        opened = w.open("Sandbox");
        if (!opened) return;
        w.find("Step")->setActive(false);  // flat floor both ways
        w.run(1.0);                         // standing, the empty hand hanging
    }

    // A gun of the template lying at rest, `ahead` units from the fighter.
    engine::GameObject* gunOnFloor(const std::string& gunTemplate, float ahead, float rotation = 0.0f) {
        engine::GameObject* gun = w.clone(gunTemplate, {bodyX() + ahead, kFloorY}, rotation);
        w.run(1.0);
        return gun;
    }
    // Walks with the input until the body is two units past x (at most 3 s).
    void walkPast(float input, float x) {
        w.input.setActionValue(1, "move", {input, 0.0f});
        const float side = input > 0.0f ? 1.0f : -1.0f;
        w.runUntil([&] { return side * (bodyX() - x) > 2.0f; }, 3.0);
        w.input.setActionValue(1, "move", {0.0f, 0.0f});
    }
    float bodyX() const { return w.body("Player1").transform().position().x; }
    Interact& hand() const { return w.hand("Player1"); }

    WeaponsWorld w;
    bool opened = false;
};

struct WalkCase {
    const char* name;
    float input;  // move input; full input walks at 18 units/s
    float ahead;  // where the gun lies, from the fighter, on the side it walks to
    float rotation;
};

class WalkOverGunTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkOverGunTest, TakesTheGunOnTheWay) {
    const WalkCase& c = GetParam();
    SandboxWalk s;
    ASSERT_TRUE(s.opened);
    const float side = c.input > 0.0f ? 1.0f : -1.0f;
    engine::GameObject* gun = s.gunOnFloor("gun_rifle", side * c.ahead, c.rotation);
    ASSERT_NE(gun, nullptr);
    const float gunX = gun->transform().position().x;
    s.walkPast(c.input, gunX);
    EXPECT_EQ(s.hand().currentInteractable, gun) << "gun lay at x " << gunX << ", fighter ended at " << s.bodyX();
    EXPECT_EQ(gun->transform().parent(), &s.w.anchor("Player1").transform());
}

// Distances vary where the swinging forearm is as the fighter reaches the gun.
INSTANTIATE_TEST_SUITE_P(
    Walks, WalkOverGunTest,
    ::testing::Values(WalkCase{"FullRight2", 1.0f, 2.0f, 0.0f}, WalkCase{"FullRight3", 1.0f, 3.0f, 0.0f},
                      WalkCase{"FullRight4_5", 1.0f, 4.5f, 0.0f}, WalkCase{"FullRight3Flipped", 1.0f, 3.0f, 180.0f},
                      WalkCase{"FullLeft2", -1.0f, 2.0f, 0.0f}, WalkCase{"FullLeft3", -1.0f, 3.0f, 0.0f},
                      WalkCase{"FullLeft4_5", -1.0f, 4.5f, 0.0f}, WalkCase{"FullLeft3Flipped", -1.0f, 3.0f, 180.0f},
                      WalkCase{"TwoThirdsRight3", 0.67f, 3.0f, 0.0f},
                      WalkCase{"TwoThirdsLeft3Flipped", -0.67f, 3.0f, 180.0f},
                      WalkCase{"ThirdRight3", 0.33f, 3.0f, 0.0f}, WalkCase{"ThirdLeft2_5", -0.33f, 2.5f, 0.0f}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// Walking over still takes only into an empty hand and never a gun taken before.
TEST(WalkOverGun, TakesNothingIntoAFullHandNorAGunTakenBefore) {
    struct Case {
        const char* name;
        bool holding;
        bool takenBefore;
    } cases[] = {{"hand already holds a pistol", true, false}, {"the floor gun was taken before", false, true}};
    for (const Case& c : cases) {
        SandboxWalk s;
        ASSERT_TRUE(s.opened);
        Gun* pistol = nullptr;
        if (c.holding) {
            pistol = s.w.arm("Player1", "gun_pistol");
            ASSERT_NE(pistol, nullptr) << c.name;
        }
        engine::GameObject* gun = s.gunOnFloor("gun_rifle", 3.0f);
        ASSERT_NE(gun, nullptr);
        gun->getComponent<Gun>()->alreadyequipped = c.takenBefore;
        s.walkPast(1.0f, gun->transform().position().x);
        EXPECT_EQ(s.hand().currentInteractable.get(), pistol ? &pistol->gameObject() : nullptr) << c.name;
        EXPECT_EQ(gun->transform().parent(), nullptr) << c.name;
        EXPECT_EQ(gun->getComponent<Gun>()->alreadyequipped, c.takenBefore) << c.name;
    }
}

// The reach covers the floor under the fighter, not the floor a stride away.
TEST(WalkOverGun, AStandingHandTakesAGunAtItsFeetButNotOneAStrideAway) {
    struct Case {
        float offset;  // gun centre from the fighter's body
        bool taken;
    } cases[] = {{0.0f, true}, {0.5f, true}, {-0.5f, true}, {2.0f, false}, {-2.0f, false}};
    for (const Case& c : cases) {
        SandboxWalk s;
        ASSERT_TRUE(s.opened);
        engine::GameObject* gun = s.gunOnFloor("gun_rifle", c.offset);
        ASSERT_NE(gun, nullptr);
        s.w.run(1.0);
        EXPECT_EQ(s.hand().currentInteractable == gun, c.taken) << "gun " << c.offset << " from the fighter";
    }
}

}  // namespace
