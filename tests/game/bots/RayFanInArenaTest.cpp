// The fan against single casts where the first brain casts it: a duel
// arena with both fighters' limbs bunched in the tree.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/ProjectSettings.h"
#include "game/bots/AI.h"
#include "game/common/ObjectNames.h"
#include "game/common/StoredSettings.h"
#include "tests/game/bots/BotWorld.h"
#include "tests/support/RayFanAgreement.h"

namespace {

using engine::FanRay2D;
using engine::LayerMask;
using engine::Vec2;

// The probes' directions and lengths, then the diagonals.
std::vector<FanRay2D> probeFan() {
    std::vector<FanRay2D> rays{{{1.0f, 0.0f}, 1.5f}, {{-1.0f, 0.0f}, 1.5f}, {{0.0f, 1.0f}, 2.0f}, {{0.0f, -1.0f}, 1.5f}};
    for (int k = 0; k < 8; ++k) {
        // The angles run from 22.5 to 337.5 degrees in steps of 45, so none repeats an axis ray,
        // and the lengths grow from 0.5 to 3.3.
        const float a = (22.5f + 45.0f * float(k)) * engine::math::kDeg2Rad;
        rays.push_back({{std::cos(a), std::sin(a)}, 0.5f + 0.4f * float(k)});
    }
    return rays;
}

TEST(RayFanInArena, EveryRayAroundTheFightersHitsWhatItsSingleCastHits) {
    const char* arenas[] = {"BasicFlat", "MedievalGate", "MedievalYard", "ChainSwing"};
    const std::vector<FanRay2D> rays = probeFan();
    for (const char* arena : arenas) {
        bots_test::BotWorld world;
        // Written before the arena opens, because the lookup below needs a Bot that carries AI,
        // not aiControl.
        StoredSettings::BotBrain.write(1);
        ASSERT_TRUE(world.openArena(arena)) << arena;
        world.run(1.5);
        engine::GameObject* bot = world.find("Bot", true);
        const AI* brain = bot ? bot->getComponent<AI>() : nullptr;
        ASSERT_NE(brain, nullptr) << arena;
        // The brain's mask names the layers its probes ignore, so the cast takes the complement.
        const LayerMask masks[] = {LayerMask{~brain->raycastLayerMask.bits}, LayerMask::defaultQuery(),
                                   LayerMask::all()};
        rayfan_test::FanTally tally;
        for (std::string_view name : {ObjectNames::BotBody, ObjectNames::Player1Body}) {
            engine::GameObject* body = world.runtime.find(std::string(name), true);
            ASSERT_NE(body, nullptr) << name;
            const Vec2 centre = body->transform().position();
            for (const LayerMask mask : masks) {
                // Steps of 0.25 are exact in binary, so both ends and the centre itself are
                // reached: 17 x 17 = 289 origins, each casting 12 rays per mask.
                for (float dx = -2.0f; dx <= 2.0f; dx += 0.25f) {
                    for (float dy = -2.0f; dy <= 2.0f; dy += 0.25f)
                        rayfan_test::expectFanMatchesRaycasts(centre + Vec2{dx, dy}, rays, mask, arena, tally);
                }
            }
        }
        // Agreement alone would also pass if these cases never came up. The tally starts fresh for
        // each arena and gathers over both bodies and all three masks, so every arena has to
        // supply both cases itself.
        EXPECT_GT(tally.inside, 0) << arena;
        EXPECT_GT(tally.along, 0) << arena;
    }
}

}  // namespace
