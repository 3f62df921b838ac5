// The obstacle movers: out-and-back obstacles, the vehicle lane and the
// sliding trap, on the templates the arenas place.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "game/hazards/MoveObstacles_17.h"
#include "game/hazards/SceneryMotion.h"
#include "tests/game/hazards/SceneryWorld.h"

using namespace scenery_test;

namespace {

constexpr float kAway = 1e-3f;

bool awayFrom(const engine::GameObject& object, engine::Vec2 point) {
    return engine::Vec2::distance(SceneryMotion::positionOf(object), point) > kAway;
}

}  // namespace

// Pistons of 2 s each way: a piston leaves its rest, is back 4 s later, and
// the next pass (the same piston or the other) leaves within a few frames;
// never two at once. Each pass ends on the frame after its last move, and a
// routine waiting for another goes on the frame after that one ends.
TEST(OutAndBack, EachCycleTakesFourSecondsAndTheNextStartsAtOnce) {
    SceneryWorld w;
    engine::GameObject* root = w.clone("scenery_obstacles", {0.0f, 0.0f});
    engine::GameObject* pistons[] = {w.find("Pistons/PistonA"), w.find("Pistons/PistonB")};
    const engine::Vec2 rest[] = {w.find("Pistons/RestA")->transform().position(),
                                 w.find("Pistons/RestB")->transform().position()};
    ASSERT_TRUE(root && pistons[0] && pistons[1]);
    std::vector<double> left, back;
    int out = -1;
    for (int frame = 1; frame <= 14 * 60; ++frame) {
        w.frames(1);
        int moving = -1;
        for (int i = 0; i < 2; ++i) {
            if (!awayFrom(*pistons[i], rest[i])) continue;
            EXPECT_EQ(moving, -1) << "two pistons out at frame " << frame;
            moving = i;
        }
        if (moving != out && out >= 0) back.push_back(frame * kFrame);
        if (moving != out && moving >= 0) left.push_back(frame * kFrame);
        out = moving;
    }
    ASSERT_GE(left.size(), 3u);
    for (size_t i = 0; i + 1 < left.size(); ++i) {
        EXPECT_NEAR(left[i + 1] - left[i], 4.0, 5.5 * kFrame) << "cycle " << i;
        EXPECT_NEAR(back[i] - left[i], 4.0, 3.5 * kFrame) << "cycle " << i;
        EXPECT_LE(left[i + 1] - back[i], 3.5 * kFrame) << "cycle " << i;
    }
}

// _Counter 3: each cart is driven for 3 s and goes 3 s later, while the
// next has already left, so two are in the lane for most of the time.
TEST(VehicleLane, EachCartLivesAboutSixSecondsAndTwoOverlap) {
    SceneryWorld w;
    w.floor("Road", {-10.0f, -1.0f}, {60.0f, 2.0f});
    ASSERT_TRUE(w.clone("scenery_vehicle_lane", {20.0f, 0.0f}));
    // Carts in the lane now, with the time each first showed; a cart's
    // life ends on the first frame it is gone (its memory may be reused).
    std::map<const engine::GameObject*, double> born;
    std::vector<double> lives;
    int most = 0;
    for (int frame = 1; frame <= 16 * 60; ++frame) {
        w.frames(1);
        std::map<const engine::GameObject*, double> now;
        for (engine::GameObject* root : w.runtime.roots()) {
            if (root->name() != "Vehicle" || root->pendingDestroy()) continue;
            auto known = born.find(root);
            now[root] = known == born.end() ? frame * kFrame : known->second;
        }
        for (const auto& [cart, since] : born) {
            if (!now.count(cart)) lives.push_back(frame * kFrame - since);
        }
        born = std::move(now);
        most = std::max(most, int(born.size()));
    }
    EXPECT_EQ(most, 2);
    ASSERT_GE(lives.size(), 3u);
    for (double life : lives) EXPECT_NEAR(life, 6.0, 3 * kFrame);
}

// A cart at 20 units a second throws a fighter standing in its lane.
TEST(VehicleLane, ACartThrowsAFighterItHits) {
    SceneryWorld w;
    w.run(1.0);
    w.floor("Road", {-10.0f, -1.0f}, {60.0f, 2.0f});
    engine::GameObject* f = w.fighter("Walker", {6.0f, 0.0f});
    w.run(0.5);
    const engine::Vec2 standing = bodyOf(*f);
    ASSERT_TRUE(w.clone("scenery_vehicle_lane", {14.0f, 0.0f}));
    const auto* body = f->transform().find("Root/Body")->gameObject().getComponent<engine::Rigidbody2D>();
    float fastest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        w.frames(1);
        fastest = std::min(fastest, body->velocity().x);
    }
    EXPECT_LT(fastest, -8.0f);
    EXPECT_LT(bodyOf(*f).x, standing.x - 3.0f);
}

// The trap slides from where it stands to its target in _Counter s and
// stays there.
TEST(SlidingTrap, ArrivesAfterItsCounterAndNeverMovesAgain) {
    SceneryWorld w;
    ASSERT_TRUE(w.clone("scenery_trap_slide", {0.0f, 6.0f}));
    engine::GameObject* trap = w.find("SlidingTrap/Trap");
    const engine::Vec2 target = w.find("SlidingTrap/Target")->transform().position();
    const float seconds = w.find("SlidingTrap")->getComponent<MoveObstacles_17>()->_Counter;
    ASSERT_GT(seconds, 1.0f);
    w.run(seconds - 0.25);
    EXPECT_TRUE(awayFrom(*trap, target));
    EXPECT_GT(SceneryMotion::positionOf(*trap).x, 0.8f * target.x);
    w.run(0.25 + 2 * kFrame);
    EXPECT_FALSE(awayFrom(*trap, target));
    for (int frame = 0; frame < 5 * 60; ++frame) {
        w.frames(1);
        ASSERT_FALSE(awayFrom(*trap, target)) << "frame " << frame;
    }
    EXPECT_NEAR(trap->transform().position().x, target.x, kAway);
}
