/*
 * Checks rays, lines and circle overlaps against a row of thin walls whose places and layers are
 * known. The Walls fixture sets up the row, and each test compares the names and distances found
 * with values that follow from a wall's half width of 0.1. A last test makes queries with a
 * runtime but no world, where they must find nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "PhysicsTestScene.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Physics2D.h"

namespace physics_test {
namespace {

// Walls along +x: layer 0 at x=2, layer 2 ("Ignore Raycast") at x=1, a
// trigger on layer 5 at x=4, layer 5 at x=6, and one far away at x=5000.
class Walls : public PhysicsScene {
protected:
    Walls() {
        wall("Plain", 2.0f, 0);
        wall("Ignored", 1.0f, 2);
        wall("Zone", 4.0f, 5)->getComponent<BoxCollider2D>()->setTrigger(true);
        wall("Five", 6.0f, 5);
        wall("Far", 5000.0f, 7);
    }
    GameObject* wall(const std::string& name, float x, int layer) {
        GameObject* go = box(name, {x, 0}, {0.2f, 2}, BodyType::Static);
        go->setLayer(layer);
        return go;
    }
    // A miss has no collider to ask for a name, so it becomes "-".
    static std::string name(const RaycastHit2D& hit) { return hit ? hit.collider->gameObject().name() : "-"; }
};

TEST_F(Walls, RaysAndLinesStopAtTheFirstShapeTheirMaskAllows) {
    struct Case {
        const char* what;
        RaycastHit2D hit;
        std::string expected;
        float distance;
    };
    const LayerMask five{1u << 5};
    const LayerMask farOnly{1u << 7};
    // The casts run while this table is filled. Plain's near face is at 2 - 0.1 = 1.9; a line from
    // x 3 going back meets its far face at 2.1, so 0.9. Direction (3, 0) with limit 2 reaches 2
    // units and not 6. A start inside an allowed shape gives distance 0, and a zero direction hits
    // only from inside.
    const Case cases[] = {
        {"default mask skips layer 2", Physics2D::raycast({0, 0}, {1, 0}), "Plain", 1.9f},
        {"all layers", Physics2D::raycast({0, 0}, {1, 0}, 100.0f, LayerMask::all()), "Ignored", 0.9f},
        {"triggers are hit", Physics2D::raycast({0, 0}, {1, 0}, 100.0f, five), "Zone", 3.9f},
        {"too short", Physics2D::raycast({0, 0}, {1, 0}, 1.5f), "-", 0.0f},
        {"unlimited", Physics2D::raycast({0, 0}, {1, 0}, math::kInfinity, farOnly), "Far", 4999.9f},
        {"unnormalised direction", Physics2D::raycast({0, 0}, {3, 0}, 2.0f), "Plain", 1.9f},
        {"line ends short", Physics2D::linecast({0, 0}, {1.5f, 0}), "-", 0.0f},
        {"line reaches", Physics2D::linecast({0, 0}, {3, 0}), "Plain", 1.9f},
        {"line backwards", Physics2D::linecast({3, 0}, {0, 0}), "Plain", 0.9f},
        {"starts inside", Physics2D::raycast({2, 0}, {1, 0}), "Plain", 0.0f},
        {"starts inside a trigger", Physics2D::raycast({4, 0}, {1, 0}, 100.0f, five), "Zone", 0.0f},
        {"starts inside a shape the mask skips", Physics2D::raycast({1, 0}, {1, 0}), "Plain", 0.9f},
        {"no direction, inside", Physics2D::raycast({2, 0}, {0, 0}), "Plain", 0.0f},
        {"no direction, outside", Physics2D::raycast({0, 0}, {0, 0}), "-", 0.0f},
        {"backwards from inside", Physics2D::raycast({6, 0}, {-1, 0}, 100.0f, five), "Five", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(name(c.hit), c.expected) << c.what;
        // In the rows that expect a miss the distance is a filler and is not compared.
        if (c.hit) {
            EXPECT_NEAR(c.hit.distance, c.distance, 1e-3f) << c.what;
        }
    }
}

TEST_F(Walls, HitCarriesPointNormalAndFraction) {
    RaycastHit2D hit = Physics2D::raycast({0, 0.5f}, {1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 1.9f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    // The fraction is the distance over the ray's limit: 1.9 / 10.
    EXPECT_NEAR(hit.fraction, 0.19f, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(Walls, CircleOverlapListsEveryShapeInReachOnce) {
    std::vector<Collider2D*> found;
    auto names = [&] {
        std::vector<std::string> n;
        for (Collider2D* c : found) n.push_back(c->gameObject().name());
        std::sort(n.begin(), n.end());
        return n;
    };
    // The circle covers x 1 to 2 and so reaches Ignored, which ends at 1.1, and Plain, which
    // begins at 1.9. The next call reuses the list and must replace its contents, not add to them.
    Physics2D::overlapCircleAll({1.5f, 0}, 0.5f, LayerMask::all(), found);
    EXPECT_EQ(names(), (std::vector<std::string>{"Ignored", "Plain"}));
    Physics2D::overlapCircleAll({1.5f, 0}, 0.5f, LayerMask::defaultQuery(), found);
    EXPECT_EQ(names(), (std::vector<std::string>{"Plain"}));
    Physics2D::overlapCircleAll({5.0f, 0}, 1.2f, LayerMask{1u << 5}, found);
    EXPECT_EQ(names(), (std::vector<std::string>{"Five", "Zone"}));
    EXPECT_EQ(Physics2D::overlapCircle({3.0f, 0}, 0.5f), nullptr);
    // This circle spans 2.05 to 3.95 and reaches both Plain and Zone. Which of the two comes back
    // is left open.
    ASSERT_NE(Physics2D::overlapCircle({3.0f, 0}, 0.95f), nullptr);
}

TEST_F(Walls, QueriesSeeShapesMovedByTheirObjectsAfterAStep) {
    GameObject* door = box("Door", {0, 5}, {0.2f, 2}, BodyType::Kinematic);
    // Moved to x 0.5, the door stands in front of Plain, so the ray must meet it first.
    door->transform().setPosition({0.5f, 0});
    step();
    EXPECT_EQ(name(Physics2D::raycast({0, 0}, {1, 0})), "Door");
}

TEST(Physics2DWithoutWorld, QueriesFindNothing) {
    Runtime rt;
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, 1.0f), nullptr);
    const std::array<FanRay2D, 1> rays{{{{1, 0}, 5.0f}}};
    std::array<RaycastHit2D, 1> hits;
    // A nonzero value is planted so that the check can tell a cleared hit from one left untouched.
    hits[0].distance = 1.0f;
    Physics2D::raycastFan({0, 0}, rays, hits);
    EXPECT_EQ(hits[0].distance, 0.0f) << "a stale hit is cleared";
}

}  // namespace
}  // namespace physics_test
