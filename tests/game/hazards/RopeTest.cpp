// Ropes and chains: built link by link under the hook, and cut by shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hazards/Rope.h"
#include "game/hazards/RopeSegment.h"
#include "tests/game/hazards/SceneryWorld.h"

using namespace scenery_test;

namespace {

constexpr engine::Vec2 kHook{0.0f, 10.0f};

// The links under the rope, top first as the chain hangs.
std::vector<engine::GameObject*> linksOf(const engine::GameObject& rope) {
    std::vector<engine::GameObject*> links;
    for (engine::GameObject* child : rope.transform().children()) links.push_back(child);
    return links;
}

}  // namespace

struct RopeKind {
    const char* link;
    float height;  // of the link's sprite
};

class RopeBuild : public ::testing::TestWithParam<RopeKind> {};

TEST_P(RopeBuild, FiveLinksEachHangOnTheOneBefore) {
    SceneryWorld w;
    ASSERT_TRUE(w.clone("scenery_rope", kHook));
    engine::GameObject* ropeObject = w.find("HangingRope/Rope");
    Rope* rope = ropeObject->getComponent<Rope>();
    rope->linkTemplates = {w.templateRef(GetParam().link)};
    w.frames(2);
    const std::vector<engine::GameObject*> links = linksOf(*ropeObject);
    ASSERT_EQ(links.size(), 5u);
    EXPECT_EQ(rope->top.get(), links[0]->getComponent<engine::HingeJoint2D>());
    engine::GameObject* above = w.find("HangingRope/Hook");
    for (size_t i = 0; i < links.size(); ++i) {
        const RopeSegment* segment = links[i]->getComponent<RopeSegment>();
        EXPECT_EQ(segment->connectedabove.get(), above) << "link " << i;
        EXPECT_EQ(&links[i]->getComponent<engine::HingeJoint2D>()->connectedBody()->gameObject(), above);
        const RopeSegment* upper = above->getComponent<RopeSegment>();
        if (upper) {
            EXPECT_EQ(upper->connedtecbelow.get(), links[i]) << "link " << i;
        }
        above = links[i];
    }
    EXPECT_FALSE(links.back()->getComponent<RopeSegment>()->connedtecbelow);
    // Settled, each link hangs one sprite height below the one before, the first on the hook.
    w.run(3.0);
    engine::Vec2 top = kHook;
    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_NEAR(engine::Vec2::distance(links[i]->transform().position(), top), i == 0 ? 0.0f : GetParam().height,
                    0.05f)
            << "link " << i;
        top = links[i]->transform().position();
    }
    EXPECT_LT(top.y, kHook.y - 3.5f * GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Links, RopeBuild,
                         ::testing::Values(RopeKind{"scenery_rope_link", 0.7f}, RopeKind{"scenery_chain_link", 0.5f}));

TEST(RopeCount, NoLinksWithACountOfZeroOrLess) {
    for (int count : {0, -2}) {
        SceneryWorld w;
        ASSERT_TRUE(w.clone("scenery_rope", kHook));
        w.find("HangingRope/Rope")->getComponent<Rope>()->numbLinka = count;
        w.frames(2);
        EXPECT_TRUE(linksOf(*w.find("HangingRope/Rope")).empty()) << count;
    }
}

// A shot through the middle link: that link goes at once, the part below
// falls free, and the whole rope goes 0.2 s later; the hook stays and the
// shot flies on.
TEST(RopeCut, AShotCutsALinkAndThePartBelowFalls) {
    SceneryWorld w;
    ASSERT_TRUE(w.clone("scenery_rope", kHook));
    w.run(3.0);
    engine::Ref<engine::GameObject> rope = w.find("HangingRope/Rope");
    const std::vector<engine::GameObject*> links = linksOf(*rope);
    ASSERT_EQ(links.size(), 5u);
    engine::Ref<engine::GameObject> cut = links[2];
    engine::Ref<engine::GameObject> below = links[3];
    const engine::Vec2 aim = cut->transform().position() + engine::Vec2{0.0f, -0.35f};
    engine::Ref<engine::GameObject> shot = w.clone("bullet_pistol", aim + engine::Vec2{-3.0f, 0.0f});
    shot->getComponent<engine::Rigidbody2D>()->setVelocity({60.0f, 0.0f});
    ASSERT_TRUE(w.runUntil([&] { return !cut; }, 0.5));
    ASSERT_TRUE(rope);
    ASSERT_TRUE(below);
    const float hanging = below->transform().position().y;
    w.run(0.15);
    ASSERT_TRUE(below);
    EXPECT_LT(below->transform().position().y, hanging - 0.05f);
    EXPECT_TRUE(shot);
    w.run(0.1);
    EXPECT_FALSE(rope);
    EXPECT_FALSE(below);
    EXPECT_TRUE(w.find("HangingRope/Hook"));
}
