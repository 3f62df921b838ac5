// The bot's wall assists act on a bot's limbs and on nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "game/hazards/WallForceIn.h"
#include "game/hazards/wallForce.h"
#include "game/hazards/wallL_R.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;
using engine::Vec2;

namespace {

enum class Assist { None, Force, In, LeftRight };

// Where a fighter's body is after standing a second in (or, for the wall
// that acts on contact, landing on) a zone of the given assist. The zone's
// shape is there in every run; only the assist component differs.
Vec2 bodyAfter(Assist assist, bool bot) {
    BotWorld w;
    engine::GameObject* zone = nullptr;
    if (assist == Assist::Force) {
        zone = w.box("Wall", {0.0f, -1.0f}, {60.0f, 2.0f});
    } else {
        w.box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f});
        zone = w.box("Zone", {0.0f, 1.5f}, {4.0f, 3.0f}, "Ignore Raycast", true);
    }
    switch (assist) {
        case Assist::None: break;
        case Assist::Force: zone->addComponent<wallForce>()->force = 20000.0f; break;
        case Assist::In: {
            auto* in = zone->addComponent<WallForceIn>();
            in->force = 60.0f;
            in->isProblem = true;
            break;
        }
        case Assist::LeftRight: zone->addComponent<wallL_R>()->force = 60.0f; break;
    }
    engine::GameObject* fighter = bot ? &w.bot({0.0f, 0.2f})->gameObject() : w.fighter("Player1", {0.0f, 0.2f});
    w.run(1.0);
    return fighter->transform().find("Root/Body")->position();
}

}  // namespace

TEST(WallAssists, AHumanFeelsNothingWhileABotIsPushedUpOrLeft) {
    struct Case {
        const char* name;
        Assist assist;
        Vec2 push;  // the direction the bot is moved
    };
    const Case cases[] = {
        {"wallForce", Assist::Force, {0.0f, 1.0f}},
        {"WallForceIn", Assist::In, {0.0f, 1.0f}},
        {"wallL_R", Assist::LeftRight, {-1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        for (bool bot : {false, true}) {
            const Vec2 plain = bodyAfter(Assist::None, bot);
            const Vec2 assisted = bodyAfter(c.assist, bot);
            const float moved = Vec2::dot(assisted - plain, c.push);
            if (bot) EXPECT_GT(moved, 0.3f) << c.name << " pushes the bot";
            else EXPECT_EQ(assisted, plain) << c.name << " leaves a human exactly as it was";
        }
    }
}

TEST(WallAssists, AWeaponLyingInTheLiftStopsItUntilTheWeaponLeaves) {
    BotWorld w;
    w.box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f});
    engine::GameObject* zone = w.box("Zone", {0.0f, 1.5f}, {6.0f, 3.0f}, "Ignore Raycast", true);
    auto* lift = zone->addComponent<WallForceIn>();
    lift->force = 60.0f;
    lift->isProblem = true;
    engine::GameObject* gun = w.clone("gun_rifle", {2.2f, 0.3f});
    aiControl* brain = w.bot({-1.0f, 0.0f});
    w.frames(2);
    brain->Dead();  // stands where it is instead of fetching the gun
    const engine::GameObject* body = brain->bodyTransform.get();
    const float standing = body->transform().position().y;
    w.run(1.0);
    EXPECT_TRUE(lift->gun);
    EXPECT_NEAR(body->transform().position().y, standing, 0.3f) << "no lift while the weapon lies inside";
    gun->transform().setPosition({20.0f, 0.3f});
    w.run(0.5);
    EXPECT_FALSE(lift->gun);
    EXPECT_GT(body->transform().position().y, standing + 0.5f);
}
