/*
 * Compares the batched queries, ray fans and segment batches, with single raycasts and linecasts
 * in a crowded random scene. Clutter builds the scene, lets it fall for a moment and then supplies
 * random rays and segments, some of them odd. For each combination of mask and query switches the
 * tests pass these to the agreement helpers, which also fill a tally, and the tally is then
 * checked so that a run without hits cannot pass.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/RayFanAgreement.h"

namespace physics_test {
namespace {

using rayfan_test::FanTally;

constexpr float kExtent = 6.0f;
constexpr std::array<int, 4> kLayers{0, 2, 5, 7};

// A heap of overlapping shapes of every kind on several layers, some of
// them triggers, some static and some falling onto the floor, so the tree
// holds fat boxes of every size, moved and not.
class Clutter : public PhysicsScene {
protected:
    Clutter() {
        box("Floor", {0.0f, -kExtent}, {2.0f * kExtent, 0.5f}, BodyType::Static);
        for (int i = 0; i < 70; ++i) shapes_.push_back(randomShape(i));
        // Twelve steps are 0.24 s, enough for loose shapes to fall about 0.3 units while the
        // static ones stay where they were made.
        step(12);
    }

    GameObject* randomShape(int i) {
        // Braces fix the order of the two draws, x before y; in a function call's arguments the
        // order would be open.
        const Vec2 at{spread(rng_), spread(rng_)};
        // Body type, layer, kind and trigger follow i modulo 3, 4, 5 and 7. These share no factor,
        // so the properties mix freely instead of going together: shape 21 is a static circle on
        // layer 2 and a trigger, shape 22 a falling capsule on layer 5.
        const BodyType type = i % 3 == 0 ? BodyType::Static : BodyType::Dynamic;
        GameObject* go = object("Shape" + std::to_string(i), at);
        go->transform().setRotation(angle(rng_));
        go->setLayer(kLayers[size_t(i) % kLayers.size()]);
        if (type != BodyType::Static) go->addComponent<Rigidbody2D>()->setBodyType(type);
        Collider2D* c = nullptr;
        switch (i % 5) {
            case 0: c = go->addComponent<BoxCollider2D>(), static_cast<BoxCollider2D*>(c)->setSize(size()); break;
            case 1: c = go->addComponent<CircleCollider2D>(), static_cast<CircleCollider2D*>(c)->setRadius(size().x / 2); break;
            case 2: c = go->addComponent<CapsuleCollider2D>(), static_cast<CapsuleCollider2D*>(c)->setSize(size()); break;
            case 3: {
                auto* p = go->addComponent<PolygonCollider2D>();
                p->setPoints({{-0.8f, -0.4f}, {0.9f, -0.6f}, {0.3f, 0.9f}, {-0.5f, 0.5f}});
                c = p;
                break;
            }
            default: {
                auto* e = go->addComponent<EdgeCollider2D>();
                e->setPoints({{-1.0f, 0.0f}, {0.0f, 0.7f}, {1.2f, 0.1f}});
                c = e;
                break;
            }
        }
        c->setTrigger(i % 7 == 0);
        return go;
    }

    Vec2 size() { return {extent(rng_), extent(rng_)}; }

    // Origins anywhere, and a quarter of them on a shape's centre, inside it.
    Vec2 origin(int i) {
        // With 400 calls, i / 4 runs from 0 to 99, so each of the 70 shapes serves as an origin at
        // least once; i = 280 gives 70 and wraps back to shape 0.
        if (i % 4 == 0) return shapes_[size_t(i / 4) % shapes_.size()]->transform().position();
        return {spread(rng_), spread(rng_)};
    }

    // Rays in every direction and of every length, with the odd ones a
    // caller can pass: no direction, no length, no limit, negative, NaN,
    // an unnormalised direction and the same ray twice.
    std::vector<FanRay2D> fan() {
        std::vector<FanRay2D> rays;
        for (int k = 0; k < 4; ++k) {
            const float a = angle(rng_) * math::kDeg2Rad;
            rays.push_back({{std::cos(a), std::sin(a)}, reach(rng_)});
        }
        // Adds one odd ray to the four plain ones, each sort with a chance of one in seven. The
        // direction (3, 4) has length 5, so a limit wrongly scaled by it would reach 25 units
        // instead of 5.
        switch (pick(rng_)) {
            case 0: rays.push_back({{0.0f, 0.0f}, 3.0f}); break;
            case 1: rays.push_back({{1.0f, 0.0f}, 0.0f}); break;
            case 2: rays.push_back({{0.0f, -1.0f}, math::kInfinity}); break;
            case 3: rays.push_back({{0.0f, 1.0f}, -1.0f}); break;
            case 4: rays.push_back({{-1.0f, 0.0f}, std::nanf("")}); break;
            case 5: rays.push_back({{3.0f, 4.0f}, 5.0f}); break;
            default: rays.push_back(rays.front()); break;
        }
        return rays;
    }

    // A burst of steps around a point, as a frame of particles makes them,
    // with the odd ones: no length, a NaN end, the same step twice.
    std::vector<Segment2D> burst(Vec2 around) {
        std::vector<Segment2D> steps;
        for (int k = 0; k < 6; ++k) {
            const float a = angle(rng_) * math::kDeg2Rad;
            const Vec2 start = around + Vec2{std::cos(a), std::sin(a)} * extent(rng_);
            const float b = angle(rng_) * math::kDeg2Rad;
            steps.push_back({start, start + Vec2{std::cos(b), std::sin(b)} * reach(rng_)});
        }
        // pick runs from 0 to 6, so five bursts in seven repeat their first segment, and the other
        // two sorts come up once in seven each.
        switch (pick(rng_)) {
            case 0: steps.push_back({around, around}); break;
            case 1: steps.push_back({around, {std::nanf(""), 0.0f}}); break;
            default: steps.push_back(steps.front()); break;
        }
        return steps;
    }

    // The fixed seed makes a run repeatable with the same standard library. Scene, rays and
    // segments share this one generator, so adding, removing or reordering a draw changes
    // everything drawn after it.
    std::mt19937 rng_{20240519};
    std::uniform_real_distribution<float> spread{-kExtent, kExtent};
    std::uniform_real_distribution<float> extent{0.2f, 2.5f};
    std::uniform_real_distribution<float> angle{0.0f, 360.0f};
    std::uniform_real_distribution<float> reach{0.0f, 9.0f};
    std::uniform_int_distribution<int> pick{0, 6};
    std::vector<GameObject*> shapes_;
};

// One setting of mask and world switches; what labels it in failure messages.
struct QueryCase {
    const char* what;
    LayerMask mask;
    bool hitTriggers;
    bool startInColliders;
};

const QueryCase kQueryCases[] = {
        {"default mask", LayerMask::defaultQuery(), true, true},
        {"every layer", LayerMask::all(), true, true},
        {"layers 5 and 7", LayerMask{(1u << 5) | (1u << 7)}, true, true},
        {"no layer", LayerMask{0u}, true, true},
        {"triggers unseen", LayerMask::all(), false, true},
        {"inside starts unseen", LayerMask::all(), true, false},
        {"neither", LayerMask::defaultQuery(), false, false},
};

// Guards against a comparison that agrees only because nothing was hit. An empty mask can hit
// nothing and is let off; hits from inside are asked for only where the world reports them.
void expectBothKinds(const QueryCase& c, const FanTally& tally) {
    if (c.mask.bits == 0) return;
    EXPECT_GT(tally.along, 0) << c.what;
    if (c.startInColliders) {
        EXPECT_GT(tally.inside, 0) << c.what;
    }
}

TEST_F(Clutter, EveryRayOfAFanHitsWhatItsSingleCastHits) {
    for (const QueryCase& c : kQueryCases) {
        // Both switches are set for each case, so none inherits them from the case before.
        world_.setQueriesHitTriggers(c.hitTriggers);
        world_.setQueriesStartInColliders(c.startInColliders);
        FanTally tally;
        for (int i = 0; i < 400; ++i) {
            // Drawn in a statement of its own, so the fan takes its random numbers before
            // origin(i) does.
            const std::vector<FanRay2D> rays = fan();
            rayfan_test::expectFanMatchesRaycasts(origin(i), rays, c.mask, c.what, tally);
        }
        expectBothKinds(c, tally);
    }
}

TEST_F(Clutter, EverySegmentOfABatchHitsWhatItsLineCastHits) {
    for (const QueryCase& c : kQueryCases) {
        world_.setQueriesHitTriggers(c.hitTriggers);
        world_.setQueriesStartInColliders(c.startInColliders);
        FanTally tally;
        for (int i = 0; i < 400; ++i) {
            const std::vector<Segment2D> steps = burst(origin(i));
            rayfan_test::expectSegmentsMatchLinecasts(steps, c.mask, c.what, tally);
        }
        expectBothKinds(c, tally);
    }
}

TEST_F(Clutter, AFanCastsOnlyAsManyRaysAsThereAreHits) {
    const std::array<FanRay2D, 3> rays{{{{1.0f, 0.0f}, 20.0f}, {{-1.0f, 0.0f}, 20.0f}, {{0.0f, -1.0f}, 20.0f}}};
    // Room for two results against three rays: the shorter list sets how many are cast. The second
    // hit is compared with its own single cast, so leaving out the third ray must not shift or
    // drop it.
    std::array<RaycastHit2D, 2> hits{};
    Physics2D::raycastFan({0.0f, 0.0f}, rays, hits, LayerMask::all());
    EXPECT_EQ(hits[1].collider, Physics2D::raycast({0.0f, 0.0f}, {-1.0f, 0.0f}, 20.0f, LayerMask::all()).collider);
}

TEST_F(Clutter, ABatchCastsOnlyAsManySegmentsAsThereAreHits) {
    const std::array<Segment2D, 3> steps{{{{0.0f, 0.0f}, {20.0f, 0.0f}}, {{0.0f, 0.0f}, {-20.0f, 0.0f}}, {{0.0f, 0.0f}, {0.0f, -20.0f}}}};
    // The same rule for segments: three go in, two results come out, and the second must still
    // belong to the second segment.
    std::array<RaycastHit2D, 2> hits{};
    Physics2D::linecasts(steps, hits, LayerMask::all());
    EXPECT_EQ(hits[1].collider, Physics2D::linecast({0.0f, 0.0f}, {-20.0f, 0.0f}, LayerMask::all()).collider);
}

}  // namespace
}  // namespace physics_test
