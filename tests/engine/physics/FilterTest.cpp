/*
 * Tries the different ways to switch collisions off between shapes, judged by whether a crate
 * falls through the ground and by what the query functions report. The fixture puts the ground on
 * layer 14 and the crate on layer 17, numbers the tests rely on. One parameterised test sends each
 * kind of switch through the same rest, fall and rest again, so they must all have the same
 * effect. The others check symmetry, groups, lifetime and the layer matrix from the project
 * settings.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/Physics2D.h"

namespace physics_test {
namespace {

class Switches : public PhysicsScene {
protected:
    Switches() {
        ground = box("Ground", {0, 0}, {10, 1}, BodyType::Static);
        ground->setLayer(14);
        crate = box("Crate", {0, 0.9f}, {0.5f, 0.5f});
        crate->setLayer(17);
    }
    Collider2D& groundShape() { return *ground->getComponent<BoxCollider2D>(); }
    Collider2D& crateShape() { return *crate->getComponent<BoxCollider2D>(); }
    float crateY() const { return crate->transform().position().y; }
    // Clears the velocity too, or the crate would start its second drop with the speed gained
    // while falling through.
    void dropCrateFrom(float y) {
        crate->getComponent<Rigidbody2D>()->setPosition({0, y});
        crate->getComponent<Rigidbody2D>()->setVelocity({});
    }
    GameObject* ground;
    GameObject* crate;
};

enum class Switch { Pair, Group, Layers, ObjectLayer, ExcludeLayers };

class SwitchKinds : public Switches, public ::testing::WithParamInterface<Switch> {
protected:
    // The ignore functions take the opposite sense, hence the !on.
    void collide(bool on) {
        switch (GetParam()) {
            case Switch::Pair: Physics2D::ignoreCollision(groundShape(), crateShape(), !on); break;
            case Switch::Group: {
                Collider2D* ground[] = {&groundShape()};
                Collider2D* crate[] = {&crateShape()};
                Physics2D::ignoreCollisions(ground, crate, !on);
                break;
            }
            case Switch::Layers: Physics2D::ignoreLayerCollision(14, 17, !on); break;
            case Switch::ObjectLayer:
                // Layers 14 and 20 stay apart for the whole test, and moving the crate between
                // layers 17 and 20 does the switching. This checks that a layer change takes
                // effect on a shape already in the scene.
                Physics2D::ignoreLayerCollision(14, 20, true);
                crate->setLayer(on ? 17 : 20);
                break;
            // Only the ground excludes the crate's layer; exclusion on one side is enough to stop
            // the contact.
            case Switch::ExcludeLayers: groundShape().setExcludeLayers(on ? LayerMask{} : LayerMask{1u << 17}); break;
        }
    }
};

TEST_P(SwitchKinds, OffLetsTheCrateFallThroughAndOnAgainHoldsIt) {
    step(20);
    // Ground top 0.5 plus half the crate's height, 0.25. The crate is resting here, so the switch
    // also has to release a contact already under way.
    EXPECT_NEAR(crateY(), 0.75f, 0.02f);
    collide(false);
    step(30);
    EXPECT_LT(crateY(), -0.5f);
    // Back above the ground before the next step, since a crate still below it could not come to
    // rest on top.
    dropCrateFrom(1.0f);
    collide(true);
    step(30);
    EXPECT_NEAR(crateY(), 0.75f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SwitchKinds, ::testing::Values(Switch::Pair, Switch::Group, Switch::Layers, Switch::ObjectLayer,
                                                           Switch::ExcludeLayers));

TEST_F(Switches, QueriesReportTheSwitches) {
    EXPECT_FALSE(Physics2D::getIgnoreCollision(groundShape(), crateShape()));
    Physics2D::ignoreCollision(groundShape(), crateShape());
    // Asked in the opposite order to the one it was set in: a pair has no direction.
    EXPECT_TRUE(Physics2D::getIgnoreCollision(crateShape(), groundShape()));
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(17, 14));
    Physics2D::ignoreLayerCollision(14, 17);
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(17, 14));
    Physics2D::ignoreLayerCollision(14, 17, false);
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(14, 17));
}

TEST_F(Switches, GroupSwitchCoversEveryPairAcrossTheGroupsOnly) {
    Collider2D* crates[] = {&crateShape(), box("Crate2", {3, 3}, {1, 1})->getComponent<BoxCollider2D>()};
    Collider2D* grounds[] = {&groundShape(), box("Ground2", {0, -5}, {10, 1}, BodyType::Static)->getComponent<BoxCollider2D>()};
    // Switches one of the four pairs off beforehand, so the group call meets it a second time. The
    // single call with false below must still clear it: repeated ignores do not add up.
    Physics2D::ignoreCollision(*grounds[1], *crates[0]);
    Physics2D::ignoreCollisions(grounds, crates);
    for (Collider2D* g : grounds) {
        for (Collider2D* c : crates) EXPECT_TRUE(Physics2D::getIgnoreCollision(*c, *g));
    }
    EXPECT_FALSE(Physics2D::getIgnoreCollision(*crates[0], *crates[1]));
    EXPECT_FALSE(Physics2D::getIgnoreCollision(*grounds[0], *grounds[1]));
    // The groups are swapped here, which must make no difference.
    Physics2D::ignoreCollisions(crates, grounds, false);
    for (Collider2D* g : grounds) {
        for (Collider2D* c : crates) EXPECT_FALSE(Physics2D::getIgnoreCollision(*g, *c));
    }
}

TEST_F(Switches, PairSwitchOutlivesAShapeThatIsSwitchedOffAndOnButNotItsDestruction) {
    Physics2D::ignoreCollision(groundShape(), crateShape());
    crate->setActive(false);
    crate->setActive(true);
    EXPECT_TRUE(Physics2D::getIgnoreCollision(groundShape(), crateShape()));
    GameObject* other = box("Other", {3, 3}, {1, 1});
    Physics2D::ignoreCollision(groundShape(), *other->getComponent<BoxCollider2D>());
    // Destroys the shape while a pair still names it. The step then runs with that pair's partner
    // gone, and only the surviving pair is queried afterwards.
    runtime_.destroyImmediate(other);
    step();  // nothing dangles
    EXPECT_TRUE(Physics2D::getIgnoreCollision(groundShape(), crateShape()));
}

TEST_F(PhysicsScene, LayerMatrixFromProjectSettingsIsUsed) {
    // Set before the world below is made, so that world must start out with layers 3 and 4 apart.
    // A separate runtime is needed because the fixture's own already exists.
    ProjectSettings::current().matrix2d.set(3, 4, false);
    Runtime rt;
    PhysicsWorld2D world(rt);
    rt.setFixedDeltaTime(kStep);
    GameObject* ground = rt.createObject("Ground");
    ground->setLayer(3);
    ground->addComponent<BoxCollider2D>()->setSize({10, 1});
    GameObject* crate = rt.createObject("Crate");
    crate->setLayer(4);
    crate->transform().setPosition({0, 1});
    crate->addComponent<Rigidbody2D>();
    crate->addComponent<BoxCollider2D>();
    for (int i = 0; i < 30; ++i) rt.tick(kStep);
    // Below the underside of the ground, so the crate has gone right through.
    EXPECT_LT(crate->transform().position().y, -0.5f);
}

}  // namespace
}  // namespace physics_test
