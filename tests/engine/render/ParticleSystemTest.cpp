/*
 * Runs bursts of particles frame by frame and checks their count, strikes and drawing. The fixture
 * sets up a burst of 12 under gravity and records strike positions through a listener. Collisions
 * come from a query installed on the ParticleSystem class itself, so a test that wants a floor
 * installs it before running frames, and the destructor removes it again.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using test::kBackground;
using test::kRed;
using test::sameColor;

namespace {

// A burst above a floor at y = 0 that the injected query stands for.
class Particles : public test::HeadlessScene {
protected:
    Particles() {
        GameObject* go = runtime.createObject("Splash");
        go->transform().setLocalPosition({0.0f, 2.0f});
        system = go->addComponent<ParticleSystem>();
        // Nothing is emitted until a test calls play(), which leaves it time to change the
        // settings first.
        system->playOnAwake = false;
        system->burstCount = 12;
        system->rateOverTime = 0.0f;
        system->startLifetime = 3.0f;
        system->startSpeed = {1.0f, 2.0f};
        system->startColor = kRed;
        system->startSize = 0.5f;
        system->shape = ParticleShape::Circle;
        system->gravityModifier = 1.0f;
        system->collision = true;
        system->onParticleStrike.addListener([this](GameObject&, Vec2 p) { strikes.push_back(p); });
    }
    // The query is shared by the whole class and captures a pointer to this scene's object, so it
    // must not outlive the fixture.
    ~Particles() override { ParticleSystem::setCollisionQuery(nullptr); }

    void floorAtZero() {
        GameObject* floor = &system->gameObject();
        ParticleSystem::setCollisionQuery(
            [floor](std::span<const engine::Segment2D> paths, LayerMask, std::span<ParticleSystem::CollisionHit> hits) {
                for (size_t i = 0; i < paths.size(); ++i) {
                    const Vec2 from = paths[i].start, to = paths[i].end;
                    // Only a downward crossing counts, which also keeps the divisor above zero.
                    // From y = 0.03 to y = -0.01 the fraction is 0.03 / 0.04 = 0.75, the point
                    // where the path meets y = 0.
                    if (from.y >= 0.0f && to.y < 0.0f) hits[i] = {floor, Vec2::lerp(from, to, from.y / (from.y - to.y))};
                }
            });
    }
    void run(float seconds) {
        // Counts whole frames of 1/60 s, so run(2.5f) draws 150.
        for (int i = 0; i < int(seconds * 60.0f); ++i) frame();
    }

    ParticleSystem* system = nullptr;
    std::vector<Vec2> strikes;
};

}  // namespace

TEST_F(Particles, StrikesAreReportedWhereParticlesHitAndEndThem) {
    floorAtZero();
    system->play();
    EXPECT_EQ(system->particleCount(), 12);
    run(2.0f);
    ASSERT_EQ(strikes.size(), 12u);
    for (Vec2 p : strikes) {
        EXPECT_NEAR(p.y, 0.0f, 1e-3f);
        EXPECT_LT(std::fabs(p.x), 3.0f);
    }
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Particles, WithoutAQueryOrCollisionNothingStrikes) {
    system->play();
    run(1.0f);
    floorAtZero();
    system->collision = false;
    system->play();
    run(1.0f);
    EXPECT_TRUE(strikes.empty());
}

TEST_F(Particles, LiveForTheirLifetimeThenGo) {
    // Without gravity or speed the particles stay where they were emitted, so one pixel tells
    // whether they are drawn.
    system->gravityModifier = 0.0f;
    system->startSpeed = 0.0f;
    system->play();
    frame();
    EXPECT_TRUE(sameColor(at({0.0f, 2.0f}), kRed)) << "drawn where emitted";
    run(2.5f);
    // One frame plus 2.5 s is still short of the 3 s lifetime; the further second below passes it.
    EXPECT_EQ(system->particleCount(), 12);
    run(1.0f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    frame();
    EXPECT_TRUE(sameColor(at({0.0f, 2.0f}), kBackground));
}

TEST_F(Particles, StandStillWhileTimeIsPaused) {
    system->play();
    Time::setTimeScale(0.0f);
    run(5.0f);
    // The time scale is global, so it is put back before the check and later tests run at normal
    // speed. The 5 s run would have outlasted the 3 s lifetime had time passed.
    Time::setTimeScale(1.0f);
    EXPECT_EQ(system->particleCount(), 12);
}

TEST_F(Particles, PlayingAgainBurstsAgainAndRateEmitsOverTime) {
    system->gravityModifier = 0.0f;
    system->play();
    system->play();
    // The second play() adds its 12 to those still alive instead of replacing them.
    EXPECT_EQ(system->particleCount(), 24);
    system->clear();
    system->burstCount = 0;
    system->rateOverTime = 30.0f;
    system->duration = 1.0f;
    system->play();
    run(2.0f);
    // 30 per second for a duration of 1 s gives 30, give or take frame rounding. None has expired
    // after 2 s, as each lives 3 s.
    EXPECT_NEAR(system->particleCount(), 30, 2);
    EXPECT_FALSE(system->isEmitting());
}

TEST_F(Particles, BadContentCannotRunAway) {
    system->burstCount = 1 << 30;
    system->maxParticles = 1 << 30;
    system->startLifetime = std::nanf("");
    system->play();
    EXPECT_EQ(system->particleCount(), 0) << "no particle lives a NaN lifetime";
    system->startLifetime = 1.0f;
    system->play();
    // With a valid lifetime the request for 2^30 particles must still be held to a limit, whatever
    // maxParticles says.
    EXPECT_LE(system->particleCount(), 100000);
    frame();
}
