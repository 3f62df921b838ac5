/*
 * Runs the weapon spawner over a bare floor with one spawn point on each side and checks which
 * guns it places and when. A test writes the stored GunSelect first if it needs one, then calls
 * build and runs for a little over a second to get the first pair. Setting alreadyequipped on the
 * guns makes them count as taken, and once none lies free the spawner places another pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "game/common/StoredSettings.h"
#include "game/weapons/weaponSpawner.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

// The weapon selector's order.
const std::vector<std::string> kWeapons = {"gun_rifle", "gun_pistol", "gun_sniper", "gun_rocket", "gun_shotgun"};
// Names the placed guns carry, in the same order as the templates above.
const std::vector<std::string> kNames = {"Rifle", "Pistol", "Sniper", "RocketLauncher", "Shotgun"};
constexpr float kLeftX = -5.0f;
constexpr float kRightX = 5.0f;

class SpawnerTest : public ::testing::Test {
protected:
    // A floor, a spawn point over each half and the spawner; the stored
    // choice must be written before.
    void build() {
        engine::GameObject* floor = w.runtime.createObject("Floor");
        floor->setTag("Environment");
        floor->transform().setPosition({0.0f, -0.5f});
        floor->addComponent<engine::BoxCollider2D>()->setSize({30.0f, 1.0f});
        engine::GameObject* left = w.runtime.createObject("Left");
        left->transform().setPosition({kLeftX, 1.0f});
        engine::GameObject* right = w.runtime.createObject("Right");
        right->transform().setPosition({kRightX, 1.0f});
        engine::GameObject* go = w.runtime.createObject("WeaponSpawner");
        spawner = go->addComponent<weaponSpawner>();
        spawner->spawnPoses1 = {left};
        spawner->spawnPoses2 = {right};
        // The order matters because GunSelect counts from 1 in this list: 3 picks gun_sniper and 5
        // picks gun_shotgun.
        for (const std::string& name : kWeapons) spawner->weapons.push_back(w.templateRef(name));
    }
    std::vector<Gun*> guns() const {
        std::vector<Gun*> out;
        w.runtime.findObjectsOfType<Gun>(out);
        return out;
    }
    // Every gun in the arena taken once (held and dropped count the same).
    void takeAll() const {
        for (Gun* gun : guns()) gun->alreadyequipped = true;
    }

    WeaponsWorld w;
    weaponSpawner* spawner = nullptr;
};

struct ChoiceCase {
    int gunSelect;  // 0 leaves the key absent
    std::string expected;
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << "GunSelect " << c.gunSelect; }
};

class SpawnerChoiceTest : public SpawnerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SpawnerChoiceTest, PlacesTwoOfTheChosenWeaponOnePerSpawnList) {
    // Case 0 writes nothing and so tests the default, the Rifle. A stored 0 is something else and
    // asks for random weapons.
    if (GetParam().gunSelect > 0) StoredSettings::GunSelect.write(GetParam().gunSelect);
    build();
    w.run(1.1);
    const auto placed = guns();
    ASSERT_EQ(placed.size(), 2u);
    std::vector<float> xs;
    for (Gun* gun : placed) {
        EXPECT_EQ(gun->gameObject().name(), GetParam().expected);
        xs.push_back(gun->transform().position().x);
    }
    // Sorted so that the left gun comes first, whatever order the guns were found in.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], kLeftX, 0.3f);
    EXPECT_NEAR(xs[1], kRightX, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Choices, SpawnerChoiceTest,
                         ::testing::Values(ChoiceCase{0, "Rifle"}, ChoiceCase{3, "Sniper"}, ChoiceCase{5, "Shotgun"}));

TEST_F(SpawnerTest, NoNewGunsWhileOneLiesFreeANewPairOnceAllWereTaken) {
    build();
    w.run(1.1);
    ASSERT_EQ(guns().size(), 2u);
    guns()[0]->alreadyequipped = true;
    // A pair appears within 1.1 s, so five seconds would be enough for more if the free gun did
    // not hold them back.
    w.run(5.0);
    EXPECT_EQ(guns().size(), 2u) << "one gun still lies free";
    takeAll();
    w.run(1.1);
    // Guns marked as taken stay in the scene, so the new pair makes 2 + 2 = 4.
    EXPECT_EQ(guns().size(), 4u);
}

TEST_F(SpawnerTest, RandomWeaponsWhenTheSelectorSaysSo) {
    StoredSettings::GunSelect.write(0);
    build();
    std::set<std::string> seen;
    // Each round brings a pair and then marks every gun as taken so that the next can come. Eight
    // rounds make it very likely that more than two of the five kinds turn up.
    for (int round = 0; round < 8; ++round) {
        w.run(1.1);
        for (Gun* gun : guns()) seen.insert(gun->gameObject().name());
        takeAll();
    }
    EXPECT_GT(seen.size(), 2u);
    for (const std::string& name : seen) EXPECT_NE(std::find(kNames.begin(), kNames.end(), name), kNames.end());
}

TEST_F(SpawnerTest, AChoiceBeyondTheListFallsBackToRandomWeapons) {
    // The list has five entries, so 9 points past its end. Only the number of guns is checked, as
    // their kind is left to chance.
    StoredSettings::GunSelect.write(9);
    build();
    w.run(1.1);
    EXPECT_EQ(guns().size(), 2u);
}

}  // namespace
