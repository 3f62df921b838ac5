#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "game/common/Layers.h"
#include "tests/game/hazards/HazardWorld.h"

using namespace hazards_test;

namespace {

bool layersMeet() {
    const bool in2d = !engine::Physics2D::getIgnoreLayerCollision(Layers::HazardA, Layers::HazardB);
    EXPECT_EQ(in2d, !engine::Physics3D::getIgnoreLayerCollision(Layers::HazardA, Layers::HazardB));
    return in2d;
}

// The switch is global and the last to set it wins: a sinking trap turns
// it off, any lethal hazard or damage area that appears turns it on.
TEST(HazardLayers, ASinkingTrapStopsThemAndAnAppearingHazardRestoresThem) {
    for (const char* hazard : {"hazard_flame", "hazard_saw", "hazard_needle"}) {
        SCOPED_TRACE(hazard);
        HazardWorld w;
        ASSERT_TRUE(w.open());
        EXPECT_TRUE(layersMeet());
        ASSERT_TRUE(w.runUntil([&] { return !layersMeet(); }, 3.0)) << "the trap sinks in the water";
        engine::Ref<engine::GameObject> trap = w.find("Trap");
        ASSERT_TRUE(w.runUntil([&] { return !trap; }, 1.5));
        ASSERT_NE(w.clone(hazard, {-20.0f, 40.0f}), nullptr);
        w.frames(1);
        EXPECT_TRUE(layersMeet());
    }
}

}  // namespace
