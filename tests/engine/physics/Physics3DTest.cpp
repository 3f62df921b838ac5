/*
 * Checks the 3D contact layer, which reports touching shapes but does not push them apart. Each
 * test places walls without a body and shots with one, steps the runtime and reads what the Log3D
 * on each object recorded. The logs are found by object name through a map that wall and shot
 * fill, so names within a test must differ.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Collision3D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/physics/SphereCollider3D.h"

namespace physics_test {
namespace {

class Log3D : public Component {
public:
    struct Entry {
        std::string kind;
        std::string other;
        int points;
        ContactPoint3D point;
    };
    std::vector<Entry> entries;
    void onCollisionEnter3D(const Collision3D& c) override {
        entries.push_back({"enter", c.gameObject().name(), c.contactCount(), c.point});
    }
    void onCollisionExit3D(const Collision3D& c) override {
        // An exit stores an empty point, so only enter entries carry a usable one.
        entries.push_back({"exit", c.gameObject().name(), c.contactCount(), {}});
    }
    void onTriggerEnter3D(Collider3D& other) override { entries.push_back({"trigger-enter", other.gameObject().name(), 0, {}}); }
    void onTriggerExit3D(Collider3D& other) override { entries.push_back({"trigger-exit", other.gameObject().name(), 0, {}}); }
};

class Scene3D : public PhysicsScene {
protected:
    // Gravity is set although shots fly straight: a Rigidbody3D feels it only after
    // setUseGravity(true).
    Scene3D() : PhysicsScene({0.0f, -10.0f}) {}

    GameObject* wall(const std::string& name, Vec2 position, float turn = 0.0f) {
        GameObject* go = object(name, position);
        go->transform().setRotation(turn);
        go->addComponent<BoxCollider3D>()->setSize({0.4f, 4.0f, 1.0f});
        log[name] = go->addComponent<Log3D>();
        return go;
    }
    GameObject* shot(const std::string& name, Vec2 position, Vec3 velocity) {
        GameObject* go = object(name, position);
        auto* rb = go->addComponent<Rigidbody3D>();
        rb->setVelocity(velocity);
        go->addComponent<SphereCollider3D>()->setRadius(0.1f);
        log[name] = go->addComponent<Log3D>();
        return go;
    }

    PhysicsWorld3D world3d_{runtime_};
    std::map<std::string, Log3D*> log;
};

TEST_F(Scene3D, ShotMovedByVelocityReportsItsHitOnceWithThePointOnBothSides) {
    wall("Saw", {2, 0});
    GameObject* s = shot("Mermi", {0, 0.5f}, {10, 0, 0});
    // The shot covers 10 * 0.02 = 0.2 units a step, 6 in all. The wall spans x 1.8 to 2.2, so with
    // radius 0.1 the contact lasts from about 1.7 to 2.3, and the hit point lies on the near face
    // at 1.8.
    step(30);
    // It flies on through (the 3D layer pushes nothing) and the contact ends.
    ASSERT_EQ(log["Mermi"]->entries.size(), 2u);
    EXPECT_EQ(log["Mermi"]->entries[1].kind, "exit");
    const auto& hit = log["Mermi"]->entries[0];
    EXPECT_EQ(hit.kind, "enter");
    EXPECT_EQ(hit.other, "Saw");
    EXPECT_EQ(hit.points, 1);
    EXPECT_NEAR(hit.point.point.x, 1.8f, 0.01f);
    EXPECT_NEAR(hit.point.point.y, 0.5f, 0.01f);
    EXPECT_NEAR(hit.point.normal.x, -1.0f, 1e-4f);  // from the wall toward the shot
    ASSERT_EQ(log["Saw"]->entries.size(), 2u);
    EXPECT_NEAR(log["Saw"]->entries[0].point.normal.x, 1.0f, 1e-4f);
    // No gravity unless asked for: it flew straight.
    EXPECT_NEAR(s->transform().position().y, 0.5f, 1e-5f);
}

TEST_F(Scene3D, TurnedBoxAndDepthDecideTheContact) {
    GameObject* saw = wall("Saw", {2, 0}, 90.0f);  // now a bar lying along x at y = 0
    (void)saw;
    shot("High", {0, 1.0f}, {10, 0, 0});
    GameObject* deep = shot("Deep", {0, 0.0f}, {10, 0, 0});
    deep->getComponent<Rigidbody3D>()->setDepth(2.0f);
    shot("Level", {0, 0.1f}, {10, 0, 0});
    // The turned bar covers x 0 to 4, y -0.2 to 0.2 and z -0.5 to 0.5. High has its underside at y
    // 0.9 and Deep its nearest point at z 1.9, so both miss. Level, after one step, is 0.2 from
    // the bar's end but 0.1 below its top, so the normal points up.
    step(30);
    EXPECT_TRUE(log["High"]->entries.empty());
    EXPECT_TRUE(log["Deep"]->entries.empty());
    ASSERT_FALSE(log["Level"]->entries.empty());
    EXPECT_NEAR(log["Level"]->entries[0].point.normal.y, 1.0f, 1e-4f);
}

TEST_F(Scene3D, LayerSwitchByNumberWorksBothWays) {
    GameObject* hazard = wall("Hazard", {1, 0});
    hazard->setLayer(14);
    GameObject* s = shot("Rock", {0, 0}, {0, 0, 0});
    s->setLayer(17);
    auto* rb = s->getComponent<Rigidbody3D>();
    Physics3D::ignoreLayerCollision(14, 17);
    EXPECT_TRUE(Physics3D::getIgnoreLayerCollision(17, 14));
    s->transform().setPosition({1, 0});
    step(3);
    EXPECT_TRUE(log["Rock"]->entries.empty());
    Physics3D::ignoreLayerCollision(14, 17, false);
    // Nothing has moved since the shapes were first allowed to touch, so switching the layers back
    // on must by itself bring the enter.
    step(1);
    ASSERT_EQ(log["Rock"]->entries.size(), 1u);
    EXPECT_EQ(log["Rock"]->entries[0].kind, "enter");
    rb->setVelocity({0, 50, 0});
    // At 50 units a second the shot rises 1 unit a step. The wall's top is at y 2, so after two
    // steps the shot's underside, at 1.9, still touches; the third step clears it.
    step(3);
    EXPECT_EQ(log["Rock"]->entries.back().kind, "exit");
}

TEST_F(Scene3D, TriggersAndSwitchingAShapeOffEndTheContact) {
    GameObject* zone = wall("Zone", {0, 0});
    zone->getComponent<BoxCollider3D>()->setTrigger(true);
    GameObject* s = shot("Bullet", {0, 0}, {0, 0, 0});
    step(1);
    EXPECT_EQ(log["Zone"]->entries.at(0).kind, "trigger-enter");
    EXPECT_EQ(log["Bullet"]->entries.at(0).other, "Zone");
    // Switching the object off must report the exit at once, with no step in between, and the
    // steps that follow must not report it a second time.
    s->setActive(false);
    EXPECT_EQ(log["Zone"]->entries.back().kind, "trigger-exit");
    step(2);
    EXPECT_EQ(log["Zone"]->entries.size(), 2u);
}

TEST_F(Scene3D, SleepingBodyStaysPutUntilWoken) {
    GameObject* s = shot("Bullet", {0, 0}, {5, 0, 0});
    auto* rb = s->getComponent<Rigidbody3D>();
    rb->sleep();
    step(5);
    EXPECT_FLOAT_EQ(s->transform().position().x, 0.0f);
    rb->wakeUp();
    rb->setUseGravity(true);
    step(5);
    // The velocity set before sleep is kept: 5 * 0.02 * 5 steps = 0.5.
    EXPECT_NEAR(s->transform().position().x, 0.5f, 1e-4f);
    EXPECT_LT(s->transform().position().y, 0.0f);
}

}  // namespace
}  // namespace physics_test
