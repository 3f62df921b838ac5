// A fighter's limbs never collide with each other, and its wall sensors see
// only shapes the fighter can touch.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/ProjectSettings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "game/ragdoll/DisableCollider2D.h"
#include "game/ragdoll/wallControl.h"
#include "tests/game/ragdoll/RagdollWorld.h"

using namespace ragdoll_test;
using engine::Collider2D;
using engine::Physics2D;

namespace {

// The path must exist, since the found object is used without a check.
std::vector<Collider2D*> shapesBelow(const RagdollWorld& w, const char* path) {
    std::vector<Collider2D*> shapes;
    w.find(path)->getComponentsInChildren(shapes);
    return shapes;
}

engine::LayerMask layers(std::initializer_list<std::string_view> names) {
    return {engine::ProjectSettings::current().maskOf(names)};
}

}  // namespace

// Checks the filter twice: first by asking the physics world about pairs, then by walking and
// counting real contacts.
TEST(CollisionFilter, NoTwoShapesOfOneFighterCollide) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    // The second fighter supplies a limb that is not the player's own, to show that the filter
    // stops at one fighter.
    w.spawnFighter({3.0f, 0.0f})->setName("Other");
    const std::vector<Collider2D*> own = shapesBelow(w, "Player1/Root");
    // Guards the loops below, which would pass without checking anything if the list were empty.
    ASSERT_GE(own.size(), 12u);
    const Collider2D& ground = *w.find("Ground")->getComponent<Collider2D>();
    const Collider2D& stranger = *w.find("Other/Root/Head")->getComponent<Collider2D>();
    for (const Collider2D* a : own) {
        // The inner loop also pairs each shape with itself, and that pair must read as ignored
        // too.
        for (const Collider2D* b : own) EXPECT_TRUE(Physics2D::getIgnoreCollision(*a, *b));
        EXPECT_FALSE(Physics2D::getIgnoreCollision(*a, ground));
        EXPECT_FALSE(Physics2D::getIgnoreCollision(*a, stranger));
    }

    int ownContacts = 0;
    w.creature()->OnRagdollLimbCollisionEnter2D.addListener([&](RagdollLimb&, const engine::Collision2D& c) {
        // A contact counts as the fighter's own when the other shape hangs under the same root
        // object, so touching the ground adds nothing.
        if (&c.otherCollider->transform().root() == &w.find("Player1")->transform()) ++ownContacts;
    });
    w.input.setActionValue(1, "move", {-1.0f, 0.0f});
    w.run(1.5);
    EXPECT_EQ(ownContacts, 0) << "walking, no limb touched another of its fighter";
}

TEST(CollisionFilter, NewGroupsAddPairsAndKeepTheOldOnes) {
    RagdollWorld w;
    ASSERT_TRUE(w.load());
    engine::GameObject* top = w.find("Player1");
    // This shape is added to the top object after loading, so it belongs to no pair that was
    // switched off earlier.
    auto* own = top->addComponent<engine::BoxCollider2D>();
    const Collider2D& limb = *w.find("Player1/Root/Head")->getComponent<Collider2D>();
    const Collider2D& other = *w.find("Player1/Root/LowerLegL")->getComponent<Collider2D>();
    EXPECT_FALSE(Physics2D::getIgnoreCollision(*own, limb)) << "the root's own shape still collides with the limbs";

    // The group is changed while the game runs, and one frame must be enough for the component to
    // notice and add the new pairs.
    top->getComponent<DisableCollider2D>()->target2 = DisableCollider2D::Target::ThisColliders;
    w.frames(1);
    EXPECT_TRUE(Physics2D::getIgnoreCollision(*own, limb));
    EXPECT_TRUE(Physics2D::getIgnoreCollision(limb, other)) << "pairs switched off before stay off";
}

// Each case changes one condition around the same wall, then compares the sensor's flag and the
// creature's copy of it.
TEST(CollisionFilter, WallSensorSeesOnlyShapesItsFighterCanTouch) {
    struct Case {
        const char* name;
        std::function<void(RagdollWorld&, wallControl&, Collider2D& wall)> change;
        bool sticks;
    } cases[] = {
        {"a wall at the sensor", [](RagdollWorld&, wallControl&, Collider2D&) {}, true},
        {"that wall switched off for the sensor",
         [](RagdollWorld&, wallControl& sensor, Collider2D& wall) {
             // The wall stays in place and on its layer; only the ignored pair keeps the sensor
             // from sticking.
             Physics2D::ignoreCollision(*sensor.getComponent<Collider2D>(), wall);
         },
         false},
        {"only its own fighter on the wall layers",
         [](RagdollWorld&, wallControl& sensor, Collider2D& wall) {
             // With the wall inactive and the mask turned to the Player layer, the shapes known to
             // be in the circle are the fighter's own limbs, which must not count.
             wall.gameObject().setActive(false);
             sensor.wallLayer = layers({"Player"});
         },
         false},
        {"sensor off", [](RagdollWorld&, wallControl& sensor, Collider2D&) { sensor.isActiveGroundDetection = false; },
         false},
    };
    for (const Case& c : cases) {
        RagdollWorld w;
        ASSERT_TRUE(w.load());
        w.frames(2);
        wallControl* sensor = w.find("Player1/Root/Body/WallSensorR")->getComponent<wallControl>();
        std::vector<Collider2D*> around;
        // Proves that limbs really lie inside the circle. Otherwise the own-fighter case would
        // pass merely because nothing was there to find.
        Physics2D::overlapCircleAll(sensor->transform().position(), sensor->groundCheckRadius, layers({"Player"}), around);
        ASSERT_FALSE(around.empty()) << "the sensor's circle covers some of its own limbs";
        // The sensor must start out free, so a later true can only come from the wall.
        EXPECT_FALSE(sensor->isSticked);

        engine::GameObject* wall = w.runtime.createObject("Wall");
        wall->setLayer(engine::ProjectSettings::current().layerOf("Wall"));
        // The wall sits 0.1 to the right of the sensor's centre, so the sensor on the right side
        // is the one that should report it.
        wall->transform().setPosition(sensor->transform().position() + engine::Vec2{0.1f, 0.0f});
        auto* shape = wall->addComponent<engine::BoxCollider2D>();
        shape->setSize({0.1f, 0.1f});
        // Applied before any frame runs with the wall in place, so the sensor never sees the
        // unchanged setup.
        c.change(w, *sensor, *shape);
        w.frames(2);
        EXPECT_EQ(sensor->isSticked, c.sticks) << c.name;
        // The creature must pass on the right sensor's state, and the left flag must stay false in
        // every case.
        EXPECT_EQ(w.creature()->stickRight, c.sticks) << c.name;
        EXPECT_FALSE(w.creature()->stickLeft) << c.name;
    }
}
