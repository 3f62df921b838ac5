// Checks a fan of rays against one single cast per ray: every field of
// every hit must be the same, bit for bit.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <span>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"

namespace rayfan_test {

// How many of the compared hits were inside starts and hits along the ray,
// so a test can see that its cases reach both.
struct FanTally {
    int inside = 0;
    int along = 0;
};

inline bool sameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
inline bool sameBits(engine::Vec2 a, engine::Vec2 b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y); }

inline void expectFanMatchesRaycasts(engine::Vec2 origin, std::span<const engine::FanRay2D> rays,
                                     engine::LayerMask mask, const std::string& what, FanTally& tally) {
    std::vector<engine::RaycastHit2D> fan(rays.size());
    engine::Physics2D::raycastFan(origin, rays, fan, mask);
    for (size_t i = 0; i < rays.size(); ++i) {
        const engine::RaycastHit2D one = engine::Physics2D::raycast(origin, rays[i].direction, rays[i].distance, mask);
        const std::string where = what + " ray " + std::to_string(i) + " from (" + std::to_string(origin.x) + ", " +
                                  std::to_string(origin.y) + ") along (" + std::to_string(rays[i].direction.x) +
                                  ", " + std::to_string(rays[i].direction.y) + ") for " +
                                  std::to_string(rays[i].distance);
        EXPECT_EQ(fan[i].collider, one.collider) << where;
        EXPECT_EQ(fan[i].rigidbody, one.rigidbody) << where;
        EXPECT_TRUE(sameBits(fan[i].point, one.point)) << where;
        EXPECT_TRUE(sameBits(fan[i].normal, one.normal)) << where;
        EXPECT_TRUE(sameBits(fan[i].distance, one.distance)) << where;
        EXPECT_TRUE(sameBits(fan[i].fraction, one.fraction)) << where;
        if (one && one.distance == 0.0f) ++tally.inside;
        else if (one) ++tally.along;
    }
}

}  // namespace rayfan_test
