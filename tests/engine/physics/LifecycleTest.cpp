#include <gtest/gtest.h>

#include <memory>

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

struct ShotCase {
    bool bulletFlag;
    BodyType wall;
};

class FastShots : public WeightlessScene, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(FastShots, ShotAtSixtyUnitsPerSecondStopsAtAThinWall) {
    GameObject* wall = box("Wall", {3, 0}, {0.2f, 2}, GetParam().wall);
    if (auto* rb = wall->getComponent<Rigidbody2D>()) rb->setMass(1000.0f);
    GameObject* shot = ball("Shot", {0, 0}, 0.05f);
    auto* rb = shot->getComponent<Rigidbody2D>();
    rb->setBullet(GetParam().bulletFlag);
    rb->setVelocity({60.0f, 0.0f});
    auto* log = shot->addComponent<ContactLog>();
    step(10);
    EXPECT_LT(shot->transform().position().x, 2.9f);
    ASSERT_FALSE(log->entries.empty());
    EXPECT_EQ(log->entries.front().other, "Wall");
}

INSTANTIATE_TEST_SUITE_P(Walls, FastShots,
                         ::testing::Values(ShotCase{false, BodyType::Static}, ShotCase{true, BodyType::Dynamic}));

TEST_F(PhysicsScene, RigidbodyAddedLaterTakesOverTheShapesAndRemovingItLeavesThemStatic) {
    GameObject* crate = object("Crate", {0, 5});
    crate->addComponent<BoxCollider2D>();
    step(5);
    EXPECT_EQ(crate->getComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(crate->transform().position().y, 5.0f);

    auto* rb = crate->addComponent<Rigidbody2D>();
    EXPECT_EQ(crate->getComponent<BoxCollider2D>()->attachedRigidbody(), rb);
    EXPECT_NEAR(rb->inertia(), 1.0f / 6.0f, 1e-4f);
    step(5);
    EXPECT_LT(crate->transform().position().y, 5.0f);

    runtime_.destroy(rb);
    step(1);
    EXPECT_EQ(crate->getComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    const float y = crate->transform().position().y;
    step(5);
    EXPECT_FLOAT_EQ(crate->transform().position().y, y);
    EXPECT_TRUE(Physics2D::overlapCircle(crate->transform().position(), 0.1f));
}

// A shape whose own body goes away joins the nearest body above it.
TEST_F(PhysicsScene, AShapeWhoseBodyIsRemovedJoinsTheBodyAbove) {
    GameObject* cart = object("Cart", {0, 5});
    auto* cartBody = cart->addComponent<Rigidbody2D>();
    GameObject* crate = object("Crate", {0, 0}, cart);
    auto* shape = crate->addComponent<BoxCollider2D>();
    auto* crateBody = crate->addComponent<Rigidbody2D>();
    step(1);
    EXPECT_EQ(shape->attachedRigidbody(), crateBody);
    runtime_.destroy(crateBody);
    step(1);
    EXPECT_EQ(shape->attachedRigidbody(), cartBody);
}

// Reads the body's inertia when it wakes, as a ragdoll limb does.
class InertiaReader : public Component {
public:
    float seen = -1.0f;
    void awake() override { seen = getComponent<Rigidbody2D>()->inertia(); }
};

TEST_F(PhysicsScene, ComponentsWokenWithABuiltObjectSeeItsShapes) {
    GameObject* limb = runtime_.createUnbuiltObject("Limb", nullptr);
    auto* reader = limb->addComponent<InertiaReader>();
    limb->addComponent<Rigidbody2D>()->setMass(3.0f);
    limb->addComponent<BoxCollider2D>()->setSize({1, 2});
    runtime_.activateBuilt(limb);
    EXPECT_NEAR(reader->seen, 3.0f * 5.0f / 12.0f, 1e-4f);
}

TEST_F(PhysicsScene, EveryShapeKindCollides) {
    box("Ground", {0, 0}, {40, 1}, BodyType::Static);
    GameObject* capsule = object("Capsule", {-6, 2});
    capsule->addComponent<Rigidbody2D>();
    capsule->addComponent<CapsuleCollider2D>()->setSize({0.5f, 1.5f});
    GameObject* concave = object("Concave", {0, 2});
    concave->addComponent<Rigidbody2D>();
    // An L shape (not convex).
    concave->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}});
    GameObject* ramp = object("Ramp", {6, 0.5f});
    ramp->addComponent<EdgeCollider2D>()->setPoints({{-2, 1}, {2, 1}});
    GameObject* onRamp = ball("OnRamp", {6, 3}, 0.25f);
    step(100);
    EXPECT_NEAR(capsule->getComponent<CapsuleCollider2D>()->bounds().min.y, 0.5f, 0.03f);
    EXPECT_NEAR(concave->getComponent<PolygonCollider2D>()->bounds().min.y, 0.5f, 0.03f);
    EXPECT_NEAR(onRamp->transform().position().y, 1.75f, 0.03f);
}

TEST_F(PhysicsScene, DegenerateShapesAreLeftOutWithoutHarm) {
    GameObject* go = object("Odd", {0, 0});
    go->addComponent<Rigidbody2D>();
    go->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {1, 0}, {2, 0}});
    go->addComponent<BoxCollider2D>()->setSize({0, 0});
    go->addComponent<CircleCollider2D>()->setRadius(-1.0f);
    go->addComponent<EdgeCollider2D>()->setPoints({{1, 1}});
    go->transform().setLocalScale({0.0f, 1.0f});
    step(3);
    EXPECT_FALSE(Physics2D::overlapCircle({0, 0}, 0.5f));
}

TEST_F(PhysicsScene, SceneObjectsCanOutliveTheWorld) {
    auto rt = std::make_unique<Runtime>();
    auto world = std::make_unique<PhysicsWorld2D>(*rt);
    GameObject* hook = rt->createObject("Hook");
    hook->addComponent<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
    GameObject* link = rt->createObject("Link");
    link->addComponent<Rigidbody2D>();
    link->addComponent<CircleCollider2D>();
    link->addComponent<HingeJoint2D>()->setConnectedBody(hook->getComponent<Rigidbody2D>());
    rt->tick(kStep);
    world.reset();
    rt->tick(kStep);
    link->getComponent<Rigidbody2D>()->addForce({1, 0});
    link->setActive(false);
    link->setActive(true);
    rt.reset();
}

// Gives the scene source a scene of one falling crate.
class CrateScene : public SceneSource {
public:
    bool buildScene(Runtime& rt, const std::string&, std::vector<GameObject*>& roots) override {
        GameObject* go = rt.createUnbuiltObject("Crate", nullptr);
        go->addComponent<Rigidbody2D>();
        go->addComponent<BoxCollider2D>();
        roots.push_back(go);
        return true;
    }
    std::string sceneAt(int) const override { return "Crates"; }
    int buildIndexOf(const std::string&) const override { return 0; }
};

TEST_F(PhysicsScene, EveryLoadOfAScenePlaysTheSame) {
    CrateScene source;
    runtime_.setSceneSource(&source);
    Physics2D::ignoreLayerCollision(3, 4);
    auto play = [&] {
        EXPECT_TRUE(runtime_.loadSceneNow("Crates"));
        step(7);
        return runtime_.find("Crate")->transform().position();
    };
    const Vec2 first = play();
    EXPECT_EQ(play(), first);
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(3, 4));  // run-time switches last
}

}  // namespace
}  // namespace physics_test
