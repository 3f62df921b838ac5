// The chaser, the path follower, its face, and the path requests they
// make through the engine's path service.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/PathMover.h"
#include "engine/nav/PathService.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bots/AIController.h"
#include "game/bots/BotGFX.h"
#include "game/bots/EnemyAI.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;
using engine::Vec2;

namespace {

class SimpleEnemies : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(w.projectLoaded); }
    // A floating body with a seeker, as the flyer template has.
    engine::GameObject* floater(Vec2 at) {
        engine::GameObject* o = w.runtime.createObject("Floater");
        o->transform().setPosition(at);
        auto* body = o->addComponent<engine::Rigidbody2D>();
        body->setGravityScale(0.0f);
        o->addComponent<engine::Seeker>();
        return o;
    }
    engine::PathService& paths() { return w.systems->paths(); }

    BotWorld w;
};

}  // namespace

// The x test is a strict greater-than: straight above is not to the right.
TEST_F(SimpleEnemies, AChaserWithItsTargetExactlyAboveWalksLeft) {
    ASSERT_TRUE(w.open("Bots"));
    w.frames(2);
    auto* chaser = w.find("Chaser")->getComponent<AIController>();
    ASSERT_NE(chaser, nullptr);
    engine::GameObject* target = w.runtime.createObject("Above");
    chaser->_targetEnemy = target;
    w.step();
    target->transform().setPosition(chaser->_bodyTransform->transform().position() + Vec2{0.0f, 3.0f});
    w.step();
    EXPECT_EQ(chaser->moveVector().x, -1.0f);
    target->transform().setPosition(chaser->_bodyTransform->transform().position() + Vec2{0.01f, 3.0f});
    w.step();
    EXPECT_EQ(chaser->moveVector().x, 1.0f);
}

// On its waypoint the direction is zero; the next waypoint is taken at once.
TEST_F(SimpleEnemies, AFollowerOnItsWaypointGetsNoPushAndMovesOnInTheSameFrame) {
    engine::GameObject* o = floater({3.0f, 4.0f});
    auto* enemy = o->addComponent<EnemyAI>();
    enemy->nextWaypointDistance = 0.5f;
    w.frames(1);
    enemy->OnPathComplete({false, {{3.0f, 4.0f}, {9.0f, 4.0f}}});
    w.frames(1);
    EXPECT_EQ(enemy->currentWaypoint(), 1);
    EXPECT_EQ(o->getComponent<engine::Rigidbody2D>()->velocity(), Vec2{});
    w.frames(3);
    EXPECT_GT(o->getComponent<engine::Rigidbody2D>()->velocity().x, 0.0f);
    // A failed path leaves the one in use.
    enemy->OnPathComplete({true, {}});
    EXPECT_EQ(enemy->currentWaypoint(), 1);
}

// One search at a time; its path arrives at a frame start, never inside
// the call that asked for it.
TEST_F(SimpleEnemies, ARequestWhilePendingIsSkippedAndThePathArrivesAtAFrameStart) {
    ASSERT_TRUE(w.open("Bots"));
    w.frames(1);
    auto* seeker = floater({8.0f, 7.0f})->getComponent<engine::Seeker>();
    int delivered = 0;
    engine::NavPath got;
    ASSERT_TRUE(seeker->StartPath({8.0f, 7.0f}, {-8.0f, 1.5f}, [&](const engine::NavPath& p) {
        ++delivered;
        got = p;
    }));
    EXPECT_FALSE(seeker->IsDone());
    EXPECT_FALSE(seeker->StartPath({8.0f, 7.0f}, {0.0f, 1.0f}, [&](const engine::NavPath&) { ++delivered; }));
    paths().waitIdle();
    EXPECT_EQ(delivered, 0);
    w.frames(1);
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(seeker->IsDone());
    ASSERT_FALSE(got.error);
    // Round the pillar (x = 2, up to y = 6): some waypoint is above it.
    bool over = false;
    for (Vec2 p : got.vectorPath) over |= p.y > 6.0f && p.x > 0.5f && p.x < 3.5f;
    EXPECT_TRUE(over);
    EXPECT_EQ(got.vectorPath.back(), (Vec2{-8.0f, 1.5f}));
}

TEST_F(SimpleEnemies, APathIntoAWalledRoomIsAnErrorAndASeekerGoneGetsNoCallback) {
    ASSERT_TRUE(w.open("Bots"));
    // A closed box far from free space round its middle.
    w.box("RoomTop", {-6.0f, 8.0f}, {5.0f, 0.5f}, "Wall");
    w.box("RoomBottom", {-6.0f, 3.0f}, {5.0f, 0.5f}, "Wall");
    w.box("RoomLeft", {-8.5f, 5.5f}, {0.5f, 5.5f}, "Wall");
    w.box("RoomRight", {-3.5f, 5.5f}, {0.5f, 5.5f}, "Wall");
    w.frames(1);
    engine::GameObject* o = floater({8.0f, 7.0f});
    auto* seeker = o->getComponent<engine::Seeker>();
    bool error = false;
    seeker->StartPath({8.0f, 7.0f}, {-6.0f, 5.5f}, [&](const engine::NavPath& p) { error = p.error; });
    paths().waitIdle();
    w.frames(1);
    EXPECT_TRUE(error);
    bool called = false;
    seeker->StartPath({8.0f, 7.0f}, {8.0f, 2.0f}, [&](const engine::NavPath&) { called = true; });
    w.runtime.destroyImmediate(o);
    paths().waitIdle();
    w.frames(1);
    EXPECT_FALSE(called);
}

// Mirrored at 0.01 or more (heading right), plain at -0.01 or less,
// unchanged in between.
TEST_F(SimpleEnemies, TheFaceKeepsItsSideInsideTheDeadBand) {
    ASSERT_TRUE(w.open("Bots"));
    w.frames(1);
    struct Case {
        float speed;  // desired speed toward a point on the right
        float before, after;
    };
    const Case cases[] = {{0.02f, 1.0f, -1.0f}, {0.005f, 1.0f, 1.0f}, {0.005f, -1.0f, -1.0f}, {-0.02f, -1.0f, 1.0f}};
    for (const Case& c : cases) {
        engine::GameObject* o = floater({8.0f, 7.0f});
        auto* mover = o->addComponent<engine::PathMover>();
        mover->maxSpeed = std::fabs(c.speed);
        mover->pickNextWaypointDist = 0.1f;
        engine::GameObject* face = w.runtime.createObject("GFX");
        face->transform().setParent(&o->transform());
        auto* gfx = face->addComponent<BotGFX>();
        gfx->aiPAth = mover;
        face->transform().setLocalScale({c.before, 1.0f});
        const Vec2 to = c.speed > 0.0f ? Vec2{10.0f, 7.0f} : Vec2{6.0f, 7.0f};
        o->getComponent<engine::Seeker>()->StartPath({8.0f, 7.0f}, to, nullptr);
        paths().waitIdle();
        w.frames(2);
        EXPECT_EQ(face->transform().localScale().x, c.after) << c.speed << " from " << c.before;
        w.runtime.destroy(o);
        w.frames(1);
    }
}
