/*
 * Restarts the scene's storm with a fixed interval and follows three strikes, checking when and
 * where each appears and that it clears.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/hazards/LightningStrikes.h"
#include "tests/game/hazards/HazardWorld.h"

using namespace hazards_test;

namespace {

// The scene's storm set to strike once a second: each strike lands on the
// span and is gone before the next.
TEST(Storm, StrikesOnItsSpanAtItsInterval) {
    HazardWorld w;
    ASSERT_TRUE(w.open());
    LightningStrikes* storm = w.find("Storm")->getComponent<LightningStrikes>();
    // Equal bounds leave one possible interval. The routines already running are stopped before
    // the restart, so that no earlier wait adds a strike of its own.
    storm->minInterval = storm->maxInterval = 1.0f;
    storm->stopAllRoutines();
    storm->start();
    const engine::Vec2 origin = storm->transform().position();
    float last = engine::Time::time();
    for (int strike = 0; strike < 3; ++strike) {
        SCOPED_TRACE(strike);
        ASSERT_TRUE(w.runUntil([&] { return w.rootsNamed("Lightning") == 1; }, 1.2));
        EXPECT_NEAR(engine::Time::time() - last, 1.0f, 0.05f);
        last = engine::Time::time();
        const engine::Vec2 at = w.rootList("Lightning")[0]->transform().position() - origin;
        EXPECT_GE(at.x, storm->spanStart.x);
        EXPECT_LE(at.x, storm->spanEnd.x);
        EXPECT_NEAR(at.y, 0.0f, 1e-4f);
        // The strike must be gone before the next is due, or the count of one above would match
        // the old strike again.
        ASSERT_TRUE(w.runUntil([&] { return w.rootsNamed("Lightning") == 0; }, 0.9));
    }
}

}  // namespace
