// A human fighter, driven only by the move and jump actions a person
// presses, gets onto every ledge of the duel arenas that a gun can spawn on:
// one jump from the floor or from the lower ledge beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/bots/Autopilot.h"
#include "game/ragdoll/FlopkinController.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;

namespace {

struct Climb {
    const char* arena;    // template
    const char* ledge;    // child of the arena to end up on
    engine::Vec2 start;   // feet of the fighter, on the surface it jumps from
    float direction;      // toward the ledge
};

// The lower tier from the floor, the upper from the tier beside it; the
// left side only, the arenas being mirror images about x = 0.
const Climb kClimbs[] = {
    {"arena_basic_flat", "CrateL", {-6.0f, 0.0f}, 1.0f},
    {"arena_basic_flat", "Platform", {-4.2f, 1.5f}, 1.0f},
    {"arena_basic_platforms", "CrateL", {-10.5f, 0.0f}, 1.0f},
    {"arena_basic_platforms", "PlatformL", {-8.5f, 1.4f}, 1.0f},
    {"arena_basic_platforms", "PlatformMid", {-3.6f, 3.8f}, 1.0f},
    {"arena_basic_valley", "Platform", {-3.9f, 0.0f}, 1.0f},
    {"arena_bridge", "CrateL", {-11.3f, 0.0f}, 1.0f},
    {"arena_bridge", "LedgeL", {-9.2f, 1.5f}, 1.0f},
    {"arena_bridge", "LedgeTop", {-4.4f, 4.0f}, 1.0f},
    {"arena_steps", "TerraceL", {-10.4f, 0.0f}, -1.0f},
    {"arena_steps", "LedgeL", {-11.3f, 1.5f}, 1.0f},
    {"arena_steps", "Step3L", {-4.0f, 1.2f}, 1.0f},
    {"arena_steps", "LedgeTop", {-2.8f, 1.8f}, 1.0f},
    {"arena_towers", "TerraceL", {-10.3f, 0.0f}, -1.0f},
    {"arena_towers", "LedgeL", {-11.4f, 1.5f}, 1.0f},
    {"arena_towers", "Bridge", {-5.0f, 0.0f}, 1.0f},
    {"arena_medieval_yard", "CrateL", {-6.0f, 0.0f}, 1.0f},
    {"arena_medieval_yard", "Battlement", {-4.2f, 1.5f}, 1.0f},
};

void PrintTo(const Climb& c, std::ostream* os) {
    *os << c.arena << " " << c.ledge << " from (" << c.start.x << ", " << c.start.y << ")";
}

// The lowest point of the fighter's solid shapes.
float feetOf(engine::GameObject& fighter) {
    std::vector<engine::Collider2D*> shapes;
    fighter.getComponentsInChildren(shapes);
    float lowest = 1e9f;
    for (const engine::Collider2D* s : shapes) {
        if (!s->isTrigger()) lowest = std::min(lowest, s->bounds().min.y);
    }
    return lowest;
}

class LedgeReach : public ::testing::TestWithParam<Climb> {};

}  // namespace

// Walk toward the ledge at the autopilot's stick, press jump once, and let
// go of the stick once the feet are over the ledge: what a person does.
TEST_P(LedgeReach, OneJumpLandsTheFighterOnTheLedge) {
    const Climb& c = GetParam();
    BotWorld w;
    ASSERT_TRUE(w.projectLoaded);
    engine::GameObject* arena = w.clone(c.arena, {0.0f, 0.0f});
    ASSERT_NE(arena, nullptr);
    const engine::Transform* ledgeObject = arena->transform().find(c.ledge);
    ASSERT_NE(ledgeObject, nullptr) << c.ledge;
    const engine::Bounds2D ledge = ledgeObject->gameObject().getComponent<engine::Collider2D>()->bounds();
    engine::GameObject* fighter = w.fighter("Climber", c.start);
    ASSERT_NE(fighter, nullptr);
    fighter->getComponent<Flopkins::FlopkinController>()->startFight = true;
    w.run(1.0);

    const float walk = Autopilot::Style{}.walk * c.direction;
    const engine::GameObject* body = &fighter->transform().find("Root/Body")->gameObject();
    auto over = [&] {
        const float x = body->transform().position().x;
        return x > ledge.min.x + 0.2f && x < ledge.max.x - 0.2f && feetOf(*fighter) > ledge.max.y;
    };
    w.input.setActionValue(1, "move", {walk, 1.0f});
    w.frames(3);
    w.input.setActionValue(1, "move", {walk, 0.0f});
    w.runUntil(over, 2.0);
    w.input.setActionValue(1, "move", {0.0f, 0.0f});
    w.run(1.5);

    const float x = body->transform().position().x;
    EXPECT_NEAR(feetOf(*fighter), ledge.max.y, 0.25f) << "feet rest on the ledge's top";
    EXPECT_GT(x, ledge.min.x);
    EXPECT_LT(x, ledge.max.x);
}

INSTANTIATE_TEST_SUITE_P(Arenas, LedgeReach, ::testing::ValuesIn(kClimbs),
                         [](const ::testing::TestParamInfo<Climb>& info) {
                             return std::string(info.param.arena).substr(6) + "_" + info.param.ledge;
                         });
