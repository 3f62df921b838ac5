// The armed bot against an opponent's body in sight: the distance band,
// firing, and following.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ProjectSettings.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Interact.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;
using engine::Vec2;

namespace {

// Player one reduced to what the bot looks at: the body at
// "Player1/Root/Body", a trigger so the bot can walk through it.
engine::GameObject* opponentBody(BotWorld& w, Vec2 at) {
    engine::GameObject* top = w.runtime.createObject("Player1");
    engine::GameObject* root = w.runtime.createObject("Root", top);
    engine::GameObject* body = w.runtime.createObject("Body", root);
    body->setTag("BodyPlayer");
    body->setLayer(engine::ProjectSettings::current().layerOf("Player"));
    body->transform().setPosition(at);
    auto* shape = body->addComponent<engine::CapsuleCollider2D>();
    shape->setTrigger(true);
    return body;
}

class Fight : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.projectLoaded);
        w.box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f});
        body = opponentBody(w, {0.0f, 1.875f});
    }
    // The bot at x holding a rifle it walked to, once its checker has seen
    // it. The rifle hangs still at hand height, where walking cannot kick it.
    aiControl* armedBot(float x) {
        aiControl* brain = w.bot({x, 0.0f});
        gun = w.clone("gun_rifle", {x + 1.2f, 1.1f});
        gun->getComponent<engine::Rigidbody2D>()->setKinematic(true);
        const bool armed = w.runUntil(
            [&] { return brain->hasWeapon && brain->targetGunScript.get() == gun->getComponent<Gun>(); }, 3.0);
        return armed ? brain : nullptr;
    }

    BotWorld w;
    engine::GameObject* body = nullptr;
    engine::GameObject* gun = nullptr;
};

}  // namespace

TEST_F(Fight, StandsAndFiresInsideTheBandEdgesIncludedBacksAwayBelowFollowsAbove) {
    aiControl* brain = armedBot(6.0f);
    ASSERT_NE(brain, nullptr);
    Gun& rifle = *gun->getComponent<Gun>();
    // Long enough in sight to fire, its arm settled on the body.
    w.run(1.0);
    struct Case {
        const char* name;
        float minOffset, maxOffset;  // band edges relative to the sight distance
        float x;
        bool keepAway;
    };
    const Case cases[] = {
        {"at the far edge", -2.0f, 0.0f, 0.0f, false},
        {"at the near edge", 0.0f, 2.0f, 0.0f, false},
        {"too far", -3.0f, -0.01f, -brain->followMultiplier * brain->movefloat, false},
        {"too near", 0.01f, 3.0f, brain->movefloat, true},
    };
    for (const Case& c : cases) {
        const Vec2 muzzle = rifle.startPosition->transform().position();
        const engine::RaycastHit2D sight =
            engine::Physics2D::linecast(muzzle, body->transform().position(), brain->enemySightLayerMask);
        ASSERT_TRUE(sight && sight.collider->gameObject().compareTag("BodyPlayer")) << c.name;
        brain->minGunDistance = sight.distance + c.minOffset;
        brain->maxGunDistance = sight.distance + c.maxOffset;
        brain->moveVector.x = 0.5f;
        rifle.shootfrequency = 0.0f;
        const int before = rifle.bulletcounter;
        brain->FireAtSight();
        EXPECT_FLOAT_EQ(brain->moveVector.x, c.x) << c.name;
        EXPECT_EQ(brain->keepAway, c.keepAway) << c.name;
        EXPECT_EQ(rifle.bulletcounter, before - 1) << c.name << ": fires while its gun points at the body in sight";
    }
}

TEST_F(Fight, AFollowingBotWalksPastAStillOpponentAndSettlesThreeUnitsRight) {
    aiControl* brain = armedBot(-5.0f);
    ASSERT_NE(brain, nullptr);
    brain->maxGunDistance = 0.0f;
    brain->minGunDistance = 0.0f;
    gun->getComponent<Gun>()->bulletcounter = 1000;  // it shoots all the while
    engine::GameObject* botBody = brain->bodyTransform.get();
    w.run(5.0);
    EXPECT_NEAR(botBody->transform().position().x, body->transform().position().x + 3.0f, 0.4f);
}

TEST_F(Fight, AUsedUpGunSendsTheBotBackToSearching) {
    aiControl* brain = armedBot(6.0f);
    ASSERT_NE(brain, nullptr);
    gun->getComponent<Gun>()->bulletcounter = 0;
    gun->getComponent<Gun>()->interact();
    EXPECT_FALSE(brain->hasWeapon);
    EXPECT_FALSE(brain->targetGunScript);
    engine::GameObject* next = w.clone("gun_rifle", {-8.0f, 0.3f});
    EXPECT_TRUE(w.runUntil([&] { return brain->targetWeapon.get() == next; }, 0.5));
}
