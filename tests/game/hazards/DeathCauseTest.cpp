/*
 * Kills player one once with each kind of hazard and checks the cause written to the event record.
 * Each case supplies an action that places its hazard or deals its damage; the test waits for the
 * death, then reads the record back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/game/hazards/HazardWorld.h"

using namespace hazards_test;

namespace {

// A hazard placed on the standing fighter, and what its death line names.
struct CauseCase {
    std::string cause;
    std::function<void(HazardWorld&)> place;
    friend void PrintTo(const CauseCase& c, std::ostream* os) { *os << c.cause; }
};

// The offset counts from the right lower leg. A failed assertion leaves only this helper, not the
// test that called it.
void clone(HazardWorld& w, const std::string& name, engine::Vec2 offset, float rotation = 0.0f) {
    ASSERT_NE(w.clone(name, w.at("LowerLegR") + offset, rotation), nullptr) << name;
}

class DeathCause : public ::testing::TestWithParam<CauseCase> {};

TEST_P(DeathCause, TheDeathLineNamesTheHazardThatKilled) {
    // Declared before the world, so the record is open before the scene loads and is closed after
    // the world is gone.
    EventLog events;
    HazardWorld w;
    ASSERT_TRUE(w.open());
    w.run(0.5);
    GetParam().place(w);
    ASSERT_TRUE(w.runUntil([&] { return w.health().alreadydied; }, 3.0));
    // Reading closes the record, so this has to wait until the death has happened.
    const auto deaths = events.deaths();
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0]["fighter"], "Player1");
    EXPECT_EQ(deaths[0]["cause"], GetParam().cause);
}

// The gun case places nothing and deals three rocket hits directly. In the laser case the leg
// position cancels out, leaving a point 3 units left of the head.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, DeathCause,
    ::testing::Values(
        CauseCase{"gun", [](HazardWorld& w) { for (int i = 0; i < 3; ++i) w.health().takeDamageRocket(); }},
        CauseCase{"laser", [](HazardWorld& w) { clone(w, "hazard_laser", w.at("Head") - w.at("LowerLegR") - engine::Vec2{3, 0}); }},
        CauseCase{"saw",
                  [](HazardWorld& w) {
                      // At 25 a second, 100 health would outlast the 3 s wait; 0.3 is gone in
                      // about 0.012 s.
                      w.health().health = 0.3f;
                      clone(w, "hazard_saw", {0.0f, 0.3f});
                  }},
        CauseCase{"lightning", [](HazardWorld& w) { clone(w, "hazard_lightning", {0.0f, -0.3f}); }},
        CauseCase{"flame", [](HazardWorld& w) { clone(w, "hazard_flame", {0.0f, -0.35f}); }},
        CauseCase{"spikes", [](HazardWorld& w) { clone(w, "hazard_needle", {0.1f, 0.2f}); }},
        CauseCase{"kill zone", [](HazardWorld& w) { clone(w, "hazard_kill_zone", {0.0f, 0.5f}); }},
        CauseCase{"acid", [](HazardWorld& w) { clone(w, "hazard_pool_acid", {0.0f, 0.3f}); }},
        CauseCase{"water", [](HazardWorld& w) { clone(w, "hazard_pool_water", {0.0f, 0.3f}); }},
        CauseCase{"fire", [](HazardWorld& w) { clone(w, "hazard_pool_fire", {0.0f, 0.3f}); }}),
    [](const auto& info) {
        // Test names may not contain spaces, so "kill zone" becomes "kill_zone".
        std::string name = info.param.cause;
        for (char& c : name) c = c == ' ' ? '_' : c;
        return name;
    });

}  // namespace
