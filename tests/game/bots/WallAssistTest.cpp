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

// However the weapon goes (carried out, used up and destroyed, switched
// off), the lift works again; while a second weapon still lies there, not.
TEST(WallAssists, AWeaponLyingInTheLiftStopsItUntilTheWeaponGoes) {
    struct Case {
        const char* name;
        std::function<void(BotWorld&, engine::GameObject&)> removeWeapon;
        bool secondWeapon;
    };
    const Case cases[] = {
        {"moved out", [](BotWorld&, engine::GameObject& gun) { gun.transform().setPosition({20.0f, 0.3f}); }, false},
        {"destroyed", [](BotWorld& w, engine::GameObject& gun) { w.runtime.destroy(&gun); }, false},
        {"destroyed at once", [](BotWorld& w, engine::GameObject& gun) { w.runtime.destroyImmediate(&gun); }, false},
        {"switched off", [](BotWorld&, engine::GameObject& gun) { gun.setActive(false); }, false},
        {"one of two moved out", [](BotWorld&, engine::GameObject& gun) { gun.transform().setPosition({20.0f, 0.3f}); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotWorld w;
        w.box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f});
        engine::GameObject* zone = w.box("Zone", {0.0f, 1.5f}, {6.0f, 3.0f}, "Ignore Raycast", true);
        auto* lift = zone->addComponent<WallForceIn>();
        lift->force = 60.0f;
        lift->isProblem = true;
        engine::GameObject* gun = w.clone("gun_rifle", {2.2f, 0.3f});
        if (c.secondWeapon) w.clone("gun_rifle", {-2.4f, 0.3f});
        aiControl* brain = w.bot({-1.0f, 0.0f});
        w.frames(2);
        brain->Dead();  // stands where it is instead of fetching the gun
        const engine::GameObject* body = brain->bodyTransform.get();
        const float standing = body->transform().position().y;
        w.run(1.0);
        EXPECT_TRUE(lift->gun);
        EXPECT_NEAR(body->transform().position().y, standing, 0.3f) << "no lift while the weapon lies inside";
        c.removeWeapon(w, *gun);
        w.run(0.5);
        EXPECT_EQ(lift->gun, c.secondWeapon);
        if (c.secondWeapon) EXPECT_NEAR(body->transform().position().y, standing, 0.3f);
        else EXPECT_GT(body->transform().position().y, standing + 0.5f);
    }
}

// The bot writes its walking command every frame, and the lift acts after
// each physics step: it still carries a bot that wants up straight up, not
// sideways. A hook (a zone that orders the bot up itself) lets it walk on,
// so a bot that only passes its lip is not held in it.
TEST(WallAssists, TheLiftHoldsTheWalkingOfABotThatWantsUp) {
    struct Case {
        const char* name;
        bool zone;
        bool isProblem;
        bool walks;
    };
    const Case cases[] = {
        {"without a zone", false, false, true},
        {"in a lift", true, false, false},
        {"in a hook", true, true, true},
    };
    for (const Case& c : cases) {
        BotWorld w;
        w.box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f});
        engine::GameObject* zone = w.box("Zone", {0.0f, 5.0f}, {8.0f, 10.0f}, "Ignore Raycast", true);
        if (c.zone) {
            auto* in = zone->addComponent<WallForceIn>();
            in->force = 40.0f;
            in->isProblem = c.isProblem;
        }
        aiControl* brain = w.bot({0.0f, 0.0f});
        const engine::GameObject* body = brain->bodyTransform.get();
        w.frames(2);
        const engine::Vec2 start = body->transform().position();
        for (int frame = 0; frame < 40; ++frame) {
            brain->Move(brain->movefloat);
            brain->setWantsUp(true);
            w.frames(1);
        }
        const engine::Vec2 moved = body->transform().position() - start;
        if (c.walks) {
            EXPECT_GT(moved.x, 1.0f) << c.name << ": the command walks the bot";
        } else {
            EXPECT_NEAR(moved.x, 0.0f, 0.3f) << c.name;
        }
        if (c.zone) {
            EXPECT_GT(moved.y, 0.5f) << c.name << ": the zone lifts the bot";
        }
    }
}

// A hook orders the bot up unless what it is after lies well below it: an
// armed bot dropping off a ledge toward its opponent, or one going for a
// weapon on the ground, falls through the hook at the ledge's end instead
// of being carried back up.
TEST(WallAssists, AHookLiftsNoBotWhoseTargetLiesBelow) {
    struct Case {
        const char* name;
        bool armed;
        float targetHeight;  // above the ledge's top
        bool lifted;
    };
    const Case cases[] = {
        {"its weapon up on a shelf", false, 6.0f, true},
        {"its weapon level with its body", false, 1.8f, true},
        {"its weapon on the ground below", false, -4.0f, false},
        {"armed, its opponent up on a shelf", true, 6.0f, true},
        {"armed, its opponent on the ground below", true, -4.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotWorld w;
        w.box("Ledge", {0.0f, 3.5f}, {6.0f, 1.0f});
        engine::GameObject* zone = w.box("Hook", {0.0f, 5.5f}, {4.0f, 3.0f}, "Ignore Raycast", true);
        auto* hook = zone->addComponent<WallForceIn>();
        hook->force = 60.0f;
        hook->isProblem = true;
        aiControl* brain = w.stillBotWithTarget(c.armed, c.targetHeight);
        const engine::GameObject* body = brain->bodyTransform.get();
        const float standing = body->transform().position().y;
        w.run(1.0);
        const float rise = body->transform().position().y - standing;
        if (c.lifted) EXPECT_GT(rise, 0.5f);
        else EXPECT_NEAR(rise, 0.0f, 0.3f);
    }
}
