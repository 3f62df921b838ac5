/*
 * Checks what a shot does to whatever it meets: damage by kind, a single hit per shot, impact
 * effects, cut ropes, its own side and thin walls. Some tests fly a shot through the physics,
 * while others hand contacts straight to the bullet, which fixes their order and keeps them within
 * one frame. Objects that may be destroyed are watched through Ref, which reads empty once its
 * object is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/health/EnemyHealth.h"
#include "game/weapons/Bullet.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

constexpr float kSpeed = 60.0f;
// Where contacts are handed to a shot directly: clear of the arena and of the tagged boxes.
constexpr engine::Vec2 kAside{20.0f, 40.0f};

class BulletTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running on a scene that did not open. The
    // half second lets the fighters start and settle before they are shot at.
    void SetUp() override {
        ASSERT_TRUE(w.open("Game"));
        w.run(0.5);
    }
    // A shot of the template flying at v from p (on its template's layer).
    engine::GameObject* shoot(const std::string& bulletTemplate, engine::Vec2 p, engine::Vec2 v) {
        engine::GameObject* shot = w.clone(bulletTemplate, p);
        // A missing template gives null, which is passed on so that the caller can assert on it.
        if (shot) shot->getComponent<engine::Rigidbody2D>()->setVelocity(v);
        return shot;
    }
    // A static box carrying a tag, away from everything.
    engine::Collider2D& scenery(const std::string& tag, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = w.runtime.createObject(tag + "Thing", parent);
        go->setTag(tag);
        go->transform().setPosition({0.0f, 30.0f});
        // No rigid body is added, which is what makes the box static.
        return *go->addComponent<engine::BoxCollider2D>();
    }
    engine::Collider2D& torsoOf(const std::string& fighter) const {
        return *w.body(fighter).getComponent<engine::Collider2D>();
    }
    // Fills in just the two colliders and calls the handler directly. The shapes need not overlap,
    // so a shot parked at kAside can touch a torso in the arena.
    static void touch(engine::GameObject& shot, engine::Collider2D& other) {
        engine::Collision2D contact;
        contact.collider = shot.getComponent<engine::Collider2D>();
        contact.otherCollider = &other;
        shot.getComponent<Bullet>()->onCollisionEnter2D(contact);
    }
    int effectsNamed(const std::string& name) const {
        int n = 0;
        // Looks at root objects alone and compares the whole name, so an effect placed under a
        // parent would not be counted.
        for (const engine::GameObject* root : w.runtime.roots()) n += root->name() == name ? 1 : 0;
        return n;
    }

    WeaponsWorld w;
};

struct KindCase {
    std::string bulletTemplate;
    // Points at the damage field for this kind of shot, so the expected loss is read from the
    // fighter itself and no amounts are repeated here.
    float PlayerHealth::*damage;
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.bulletTemplate; }
};

class BulletKindTest : public BulletTest, public ::testing::WithParamInterface<KindCase> {};

// A shot flying into a fighter costs it exactly one hit of its kind.
TEST_P(BulletKindTest, AHitOnAFighterCallsTheEntryOfItsKindOnce) {
    PlayerHealth& health = w.health("Player1");
    const engine::Vec2 torso = w.body("Player1").transform().position();
    const engine::Vec2 start = torso + engine::Vec2{3.0f, 0.0f};
    // Held as a Ref because the wait below ends when the shot is destroyed, and a plain pointer
    // would not show that.
    engine::Ref<engine::GameObject> shot = shoot(GetParam().bulletTemplate, start, {-kSpeed, 0.0f});
    ASSERT_TRUE(shot);
    // The shot covers the 3 units in about 0.05 s, so half a second leaves ample room and running
    // out of it means a miss.
    ASSERT_TRUE(w.runUntil([&] { return !shot; }, 0.5));
    EXPECT_FLOAT_EQ(health.health, 100.0f - health.*GetParam().damage);
}

// The shotgun has no entry of its own: its pellets deal sniper damage.
INSTANTIATE_TEST_SUITE_P(Kinds, BulletKindTest,
                         ::testing::Values(KindCase{"bullet_rifle", &PlayerHealth::damageRifle},
                                           KindCase{"bullet_pistol", &PlayerHealth::damagePistol},
                                           KindCase{"bullet_sniper", &PlayerHealth::damageSniper},
                                           KindCase{"bullet_rocket", &PlayerHealth::damageRocket},
                                           KindCase{"bullet_shotgun", &PlayerHealth::damageSniper}));

// The first contact uses up the shot. The fighter touched second loses nothing, and the single
// impact belongs to the scenery.
TEST_F(BulletTest, SceneryFirstThenAFighterInTheSameFrameDamagesNobody) {
    engine::GameObject* shot = w.clone("bullet_rifle", kAside);
    touch(*shot, scenery("Environment"));
    touch(*shot, torsoOf("Player1"));
    w.frames(1);
    EXPECT_FLOAT_EQ(w.health("Player1").health, 100.0f);
    EXPECT_EQ(effectsNamed("RifleImpact"), 1);
}

// The second touch on the torso adds neither damage nor an effect, so 15 is taken off once. The
// trap still adds its own impact, which makes two in total.
TEST_F(BulletTest, ABulletHitsOnlyOnceButATrapStillShowsItsImpact) {
    engine::GameObject* shot = w.clone("bullet_pistol", kAside);
    touch(*shot, torsoOf("Player1"));
    touch(*shot, torsoOf("Player1"));
    touch(*shot, scenery("Trap"));
    w.frames(1);
    EXPECT_FLOAT_EQ(w.health("Player1").health, 100.0f - 15.0f);
    EXPECT_EQ(effectsNamed("PistolImpact"), 2);
}

TEST_F(BulletTest, ARopeLinkIsCutAtOnceTheRopeSoonAfterAndTheBulletFliesOn) {
    engine::GameObject* rope = w.runtime.createObject("Rope");
    engine::Collider2D& link = scenery("Chain", rope);
    // Both Refs are taken before the touch, since the link is gone one frame later and the rope
    // soon after.
    engine::Ref<engine::GameObject> linkObject = &link.gameObject();
    engine::Ref<engine::GameObject> ropeObject = rope;
    engine::Ref<engine::GameObject> shot = w.clone("bullet_rifle", kAside);
    touch(*shot, link);
    w.frames(1);
    EXPECT_FALSE(linkObject);
    // The rope outlives its link by a moment: it is still there after one frame and gone 0.25 s
    // later.
    EXPECT_TRUE(ropeObject);
    EXPECT_TRUE(shot);
    w.run(0.25);
    EXPECT_FALSE(ropeObject);
}

TEST_F(BulletTest, WithoutAnImpactAShotVanishesOnAFighterButFliesOnThroughALevelEnemy) {
    engine::GameObject* enemy = w.runtime.createObject("Enemy");
    EnemyHealth* enemyHealth = enemy->addComponent<EnemyHealth>();
    enemyHealth->health = 50.0f;
    enemyHealth->damageRifle = 10.0f;
    engine::GameObject* enemyRoot = w.runtime.createObject("Root", enemy);
    // The limb sits two levels below the object with the health, under Root, so a contact has to
    // look up through the parents to find it.
    engine::Collider2D& enemyLimb = scenery("Enemy", enemyRoot);

    engine::Ref<engine::GameObject> throughEnemy = w.clone("bullet_rifle", kAside);
    // With the impact emptied a rifle shot costs nobody any health. The two targets differ only in
    // whether the shot goes away.
    throughEnemy->getComponent<Bullet>()->rifleimpact = {};
    touch(*throughEnemy, enemyLimb);
    engine::Ref<engine::GameObject> onFighter = w.clone("bullet_rifle", kAside);
    onFighter->getComponent<Bullet>()->rifleimpact = {};
    touch(*onFighter, torsoOf("Player1"));
    w.frames(1);
    EXPECT_TRUE(throughEnemy);
    EXPECT_FALSE(onFighter);
    EXPECT_FLOAT_EQ(enemyHealth->health, 50.0f);
    EXPECT_FLOAT_EQ(w.health("Player1").health, 100.0f);

    engine::GameObject* pellet = w.clone("bullet_shotgun", kAside);
    // Set after the rifle part, so the drop from 50 to 30 can come only from the sniper amount of
    // 20.
    enemyHealth->damageSniper = 20.0f;
    touch(*pellet, enemyLimb);
    // Read without running a frame, because the damage is dealt within the contact call itself.
    EXPECT_FLOAT_EQ(enemyHealth->health, 30.0f) << "a pellet uses the sniper entry on level enemies too";
}

// A fighter's own bullets pass through it, even fired from inside its body.
class OwnSideTest : public BulletTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(OwnSideTest, AShotNeverHitsItsOwnSide) {
    const std::string fighter = GetParam();
    Gun* gun = w.arm(fighter, "gun_sniper");
    ASSERT_NE(gun, nullptr);
    gun->shootfrequency = 0.0f;
    // Moves the muzzle into the torso, so the shot starts out overlapping its owner's shapes and
    // any contact between them would count at once.
    gun->muzzle()->transform().setPosition(w.body(fighter).transform().position());
    gun->interact();
    w.run(0.1);
    EXPECT_FLOAT_EQ(w.health(fighter).health, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Fighters, OwnSideTest, ::testing::Values("Player1", "Bot"));

struct WallCase {
    std::string name;
    bool moving;
    friend void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }
};

class ThinWallTest : public ::testing::TestWithParam<WallCase> {};

// At 60 units per second a shot moves 1.2 units a physics step.
TEST_P(ThinWallTest, AShotDoesNotPassThroughAThinWall) {
    WeaponsWorld w;
    engine::GameObject* wall = w.runtime.createObject("Wall");
    wall->setTag("Environment");
    wall->transform().setPosition({3.0f, 0.0f});
    // The body makes the wall movable, and without gravity it stays in the line of fire instead of
    // dropping out of it.
    if (GetParam().moving) wall->addComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
    // The wall spans x from 2.9 to 3.1. Steps of 1.2 would put the shot at 2.4 and then at 3.6, so
    // a check of the end positions alone would miss the wall.
    wall->addComponent<engine::BoxCollider2D>()->setSize({0.2f, 4.0f});
    engine::Ref<engine::GameObject> shot = w.clone("bullet_rifle", {0.0f, 0.0f});
    ASSERT_TRUE(shot);
    shot->getComponent<engine::Rigidbody2D>()->setVelocity({kSpeed, 0.0f});
    float furthest = 0.0f;
    // Ends early once the shot is destroyed. The position is read before each frame, while the
    // shot is known to exist.
    for (int frame = 0; frame < 30 && shot; ++frame) {
        furthest = std::max(furthest, shot->transform().position().x);
        w.frames(1);
    }
    EXPECT_FALSE(shot) << "the shot ends at the wall";
    // Vanishing is not enough, as the shot could pass through and end later. It must also never be
    // seen at or beyond the middle of the wall.
    EXPECT_LT(furthest, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Walls, ThinWallTest,
                         ::testing::Values(WallCase{"Static", false}, WallCase{"Moving", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
