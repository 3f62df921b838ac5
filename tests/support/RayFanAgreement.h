// Checks rays cast together (a fan, a batch of segments) against one
// single cast per ray: every field of every hit must be the same, bit for
// bit.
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

// Every field of the batch's hit against the single cast's, bit for bit.
inline void expectSameHit(const engine::RaycastHit2D& batch, const engine::RaycastHit2D& one,
                          const std::string& where, FanTally& tally) {
    EXPECT_EQ(batch.collider, one.collider) << where;
    EXPECT_EQ(batch.rigidbody, one.rigidbody) << where;
    EXPECT_TRUE(sameBits(batch.point, one.point)) << where;
    EXPECT_TRUE(sameBits(batch.normal, one.normal)) << where;
    EXPECT_TRUE(sameBits(batch.distance, one.distance)) << where;
    EXPECT_TRUE(sameBits(batch.fraction, one.fraction)) << where;
    if (one && one.distance == 0.0f) ++tally.inside;
    else if (one) ++tally.along;
}

inline std::string describe(engine::Vec2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

inline void expectFanMatchesRaycasts(engine::Vec2 origin, std::span<const engine::FanRay2D> rays,
                                     engine::LayerMask mask, const std::string& what, FanTally& tally) {
    std::vector<engine::RaycastHit2D> fan(rays.size());
    engine::Physics2D::raycastFan(origin, rays, fan, mask);
    for (size_t i = 0; i < rays.size(); ++i) {
        const engine::RaycastHit2D one = engine::Physics2D::raycast(origin, rays[i].direction, rays[i].distance, mask);
        expectSameHit(fan[i], one,
                      what + " ray " + std::to_string(i) + " from " + describe(origin) + " along " +
                          describe(rays[i].direction) + " for " + std::to_string(rays[i].distance),
                      tally);
    }
}

// Segments cast together against one line cast per segment.
inline void expectSegmentsMatchLinecasts(std::span<const engine::Segment2D> segments, engine::LayerMask mask,
                                         const std::string& what, FanTally& tally) {
    std::vector<engine::RaycastHit2D> batch(segments.size());
    engine::Physics2D::linecasts(segments, batch, mask);
    for (size_t i = 0; i < segments.size(); ++i) {
        const engine::RaycastHit2D one = engine::Physics2D::linecast(segments[i].start, segments[i].end, mask);
        expectSameHit(batch[i], one,
                      what + " segment " + std::to_string(i) + " from " + describe(segments[i].start) + " to " +
                          describe(segments[i].end),
                      tally);
    }
}

}  // namespace rayfan_test
