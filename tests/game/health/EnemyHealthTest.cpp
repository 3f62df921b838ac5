/*
 * Drives an enemy's health through damage, death and revival and checks which of its five hearts
 * show. The fixture builds the enemy in a bare runtime with in-memory settings. Tests either write
 * a health value and run deadCheck, or call the damage and death methods, then read the hearts as
 * a string. Hearts change at a check, not when health is written.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "game/health/EnemyHealth.h"

namespace {

// A level enemy's health with its five hearts, on its own.
class EnemyHearts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::setStore(&settings);
        engine::Log::setEcho(false);
        makeEnemy();
    }
    void TearDown() override {
        engine::Log::setEcho(true);
        // The store is a member of the fixture, so the global pointer to it must be cleared before
        // the fixture goes.
        engine::Settings::setStore(nullptr);
    }
    // Each call adds another enemy and points health and hearts at the new one. It stays inactive
    // until its fields are set.
    void makeEnemy() {
        engine::GameObject* enemy = runtime.createObject("Enemy");
        enemy->setActive(false);
        health = enemy->addComponent<EnemyHealth>();
        for (size_t i = 0; i < hearts.size(); ++i) hearts[i] = runtime.createObject("Heart" + std::to_string(i + 1));
        health->heart1 = hearts[0];
        health->heart2 = hearts[1];
        health->heart3 = hearts[2];
        health->heart4 = hearts[3];
        health->heart5 = hearts[4];
        health->health = health->healthreturn = 50;
        health->damageRifle = 10;
        health->damagePunch = 12;
        enemy->setActive(true);
        runtime.tick(1.0 / 60);
    }
    // Which hearts show, as "12345" with a dash for each hidden one.
    std::string shown() const {
        std::string s;
        for (size_t i = 0; i < hearts.size(); ++i) s += hearts[i]->activeSelf() ? char('1' + i) : '-';
        return s;
    }
    void setHealth(float value) {
        health->health = value;
        health->deadCheck();
    }

    engine::MemorySettingsStore settings;
    engine::Runtime runtime;
    EnemyHealth* health = nullptr;
    std::array<engine::GameObject*, 5> hearts{};
};

TEST_F(EnemyHearts, EachBandHidesOnlyItsOwnHearts) {
    struct Step {
        float health;
        const char* shown;
    } steps[] = {{46, "12345"}, {45, "1234-"}, {30, "12---"}, {20, "1----"}, {0, "-----"}};
    // The steps share one enemy, so hearts hidden earlier stay hidden; 46 and 45 pin the edge at
    // which the fifth goes.
    for (const Step& s : steps) {
        setHealth(s.health);
        EXPECT_EQ(shown(), s.shown) << s.health;
    }
    EXPECT_TRUE(health->alreadydied);
}

TEST_F(EnemyHearts, AJumpDownLeavesTheLowerHeartsAsTheyWere) {
    setHealth(25);
    EXPECT_EQ(shown(), "12---");
    setHealth(0);
    health->enemydie();
    // At 25 the check hides hearts 3 to 5 but doesn't bring back 1 and 2, which the check at zero
    // hid.
    setHealth(25);
    EXPECT_EQ(shown(), "-----");
}

TEST_F(EnemyHearts, ARevivedEnemyShowsItsHeartsAtItsNextHitAndCanDieAgain) {
    setHealth(0);
    health->enemydie();
    EXPECT_FLOAT_EQ(health->health, 50.0f);
    EXPECT_FALSE(health->alreadydied);
    EXPECT_EQ(shown(), "-----") << "redrawn only at the next check";
    // A hit of 4 leaves 46, just enough for all five hearts; the fixture's 10 would leave 40.
    health->damageRifle = 4;
    health->takeDamageRifle();
    EXPECT_EQ(shown(), "12345");
    setHealth(0);
    EXPECT_TRUE(health->alreadydied);
}

TEST_F(EnemyHearts, APunchCostsTheFullAmountAndDamageAreasDoNothing) {
    health->takeDamagePunch();
    EXPECT_FLOAT_EQ(health->health, 38.0f);
    health->inSaw = true;
    for (int frame = 0; frame < 60; ++frame) runtime.tick(1.0 / 60);
    EXPECT_FLOAT_EQ(health->health, 38.0f);
}

TEST_F(EnemyHearts, DiexplodeRemovesOnlyABodyWhoseDeathWasNotHandled) {
    struct Case {
        float health;
        bool handled;
        bool removed;
    } cases[] = {{50, false, false}, {0, true, false}, {0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.health << (c.handled ? " handled" : ""));
        makeEnemy();
        engine::Ref<engine::GameObject> body = &health->gameObject();
        health->health = c.health;
        // With health at zero this check marks the death as handled, and diexplode then leaves the
        // body alone.
        if (c.handled) health->deadCheck();
        health->diexplode();
        // 144 frames are 2.4 s and the 12 below make 2.6 s, so the removal has to fall between the
        // two.
        for (int frame = 0; frame < 144; ++frame) runtime.tick(1.0 / 60);
        EXPECT_TRUE(body) << "not before destroywait";
        for (int frame = 0; frame < 12; ++frame) runtime.tick(1.0 / 60);
        EXPECT_EQ(!body, c.removed);
    }
}

}  // namespace
