/*
 * Flies shots into a tagged sphere in an otherwise empty world and checks the damage messages they
 * send. The target carries a component registered under those message names, which notes each
 * message and its height. Shots start at the target's height and move along x, so they meet it
 * without aiming. The fixture also counts logged errors, because a message that nobody receives
 * must pass quietly.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/physics/SphereCollider3D.h"
#include "game/weapons/Enemy_Bullet_Script.h"
#include "game/weapons/Mermi.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

// Level content's receiver of the damage messages: keeps the heights it got.
class DamageReceiver : public engine::Component {
public:
    // Entry i of both lists belongs to the same message, as note adds to the two together.
    std::vector<std::string> messages;
    std::vector<float> heights;
    void bullet(float height) { note("Enemy_Damage_Process_Bullet", height); }
    void sniper(float height) { note("Enemy_Damage_Process_SniperBullet", height); }
    void player(float height) { note("DamageProcess", height); }

private:
    void note(const std::string& message, float height) {
        messages.push_back(message);
        heights.push_back(height);
    }
};

// Runs during program start-up, before the tests, and ties each message name to a method. A name
// that differs from what a shot sends would leave the lists empty.
const auto testDamageReceiverRegistration = engine::registerComponent<DamageReceiver>("TestDamageReceiver")
                     .op("Enemy_Damage_Process_Bullet", &DamageReceiver::bullet)
                     .op("Enemy_Damage_Process_SniperBullet", &DamageReceiver::sniper)
                     .op("DamageProcess", &DamageReceiver::player);

constexpr float kHeight = 0.5f;

class Projectile3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to replace it; otherwise a later log
        // line would call into a destroyed object.
        engine::Log::setSink([this](engine::Log::Level level, std::string_view) {
            errors += level == engine::Log::Level::Error ? 1 : 0;
        });
    }
    void TearDown() override { engine::Log::setSink({}); }

    // A shape two units ahead of the shot, tagged, with or without a receiver.
    DamageReceiver* target(const std::string& tag, bool receives) {
        // Returns null when the target is built without a receiver.
        engine::GameObject* go = w.runtime.createObject("Target");
        go->setTag(tag);
        go->transform().setPosition({2.0f, kHeight});
        go->addComponent<engine::SphereCollider3D>()->setRadius(0.3f);
        return receives ? go->addComponent<DamageReceiver>() : nullptr;
    }
    template <class Shot>
    Shot& shot(const std::string& effect) {
        engine::GameObject* go = w.runtime.createObject("Shot");
        go->transform().setPosition({0.0f, kHeight});
        go->addComponent<engine::SphereCollider3D>()->setRadius(0.1f);
        // The centres are 2 units apart and the radii are 0.1 and 0.3, so they touch after 1.6
        // units. At speed 10 that takes 0.16 s, well within the half second the tests run.
        go->addComponent<engine::Rigidbody3D>()->setVelocity({10.0f, 0.0f, 0.0f});
        Shot* s = go->addComponent<Shot>();
        s->projectileParticle = w.templateRef(effect);
        return *s;
    }

    WeaponsWorld w;
    int errors = 0;
};

struct MermiCase {
    bool sniper;
    std::string message;
    friend void PrintTo(const MermiCase& c, std::ostream* os) { *os << (c.sniper ? "sniper" : "plain"); }
};

class MermiTest : public Projectile3DTest, public ::testing::WithParamInterface<MermiCase> {};

TEST_P(MermiTest, AHitOnALevelEnemySendsItsMessageOnceWithTheHeightThenHides) {
    DamageReceiver* enemy = target("Enemy_Sniper", true);
    Mermi& mermi = shot<Mermi>("impact_pistol");
    mermi.SniperBullet = GetParam().sniper;
    mermi.impactParticle = w.templateRef("impact_sniper");
    w.run(0.5);
    // Comparing with a list of one checks both the message's name and that it was sent only once.
    EXPECT_EQ(enemy->messages, std::vector<std::string>{GetParam().message});
    ASSERT_EQ(enemy->heights.size(), 1u);
    EXPECT_NEAR(enemy->heights[0], kHeight, 0.05f);
    // The shot is switched off and not destroyed, so the reference to it is still valid here.
    EXPECT_FALSE(mermi.gameObject().activeSelf());
    // Both kinds were given the same impact effect, so only the SniperBullet flag decides whether
    // it appears.
    EXPECT_EQ(w.find("SniperImpact") != nullptr, GetParam().sniper) << "only a sniper shot shows its impact";
}

INSTANTIATE_TEST_SUITE_P(Kinds, MermiTest,
                         ::testing::Values(MermiCase{false, "Enemy_Damage_Process_Bullet"},
                                           MermiCase{true, "Enemy_Damage_Process_SniperBullet"}));

TEST_F(Projectile3DTest, ATargetWithoutAReceiverIsNoError) {
    target("Enemy", false);
    Mermi& mermi = shot<Mermi>("impact_pistol");
    w.run(0.5);
    EXPECT_FALSE(mermi.gameObject().activeSelf());
    EXPECT_EQ(errors, 0);
}

TEST_F(Projectile3DTest, AnEnemyShotHitsThePlayerHalfWayUp) {
    DamageReceiver* player = target("Player", true);
    shot<Enemy_Bullet_Script>("impact_pistol");
    w.run(0.5);
    EXPECT_EQ(player->messages, std::vector<std::string>{"DamageProcess"});
    ASSERT_EQ(player->heights.size(), 1u);
    // The message carries half the height of the hit, 0.5 * 0.5 = 0.25, whereas Mermi sends the
    // height itself.
    EXPECT_NEAR(player->heights[0], 0.5f * kHeight, 0.05f);
}

// Reused shots: hidden after three seconds, armed again when shown.
TEST_F(Projectile3DTest, AShotThatMeetsNothingHidesAfterThreeSecondsAndFliesAgainWhenShown) {
    Enemy_Bullet_Script& bullet = shot<Enemy_Bullet_Script>("impact_pistol");
    w.run(2.9);
    EXPECT_TRUE(bullet.gameObject().activeSelf());
    // Brings the time to 3.1 s; still shown at 2.9 s and hidden now, the shot's life ends around
    // three seconds.
    w.run(0.2);
    ASSERT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_TRUE(bullet.getComponent<engine::Rigidbody3D>()->isSleeping());

    DamageReceiver* player = target("Player", true);
    // The shot has flown off and its body sleeps, so place and velocity are set again before it is
    // shown.
    bullet.transform().setPosition({0.0f, kHeight});
    bullet.getComponent<engine::Rigidbody3D>()->setVelocity({10.0f, 0.0f, 0.0f});
    bullet.gameObject().setActive(true);
    w.run(0.5);
    EXPECT_EQ(player->messages.size(), 1u);
}

}  // namespace
