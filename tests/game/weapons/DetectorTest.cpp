/*
 * Calls a weapon detector's enter and exit callbacks directly with a player's collider, so no
 * physical overlap is needed. Each case builds a named holder with a gun in its hand and the
 * detector on the gun, next to a separate player body. A small brain on the holder records what
 * the detector tells it. The two cases differ only in the holder's name and in whether leaving is
 * expected to call the attack off.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "game/weapons/EnemyAttackBrain.h"
#include "game/weapons/Gun.h"
#include "game/weapons/weapondetector.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

// The level enemy's brain as the detector sees it.
class TestBrain : public EnemyAttackBrain {
public:
    // Must equal the name of the player's root object built in SetUp; the test expects the
    // detector to report this name.
    std::string target = "Stickman Player(Clone)";
    bool attacktrue = false;
    bool enemyseen = false;
    int offattacks = 0;
    const std::string& targetName() const override { return target; }
    // Raises both flags, while playerLost lowers only enemyseen, so attacktrue stays set after a
    // sighting.
    void playerSighted() override { attacktrue = enemyseen = true; }
    void offattack() override { ++offattacks; }
    void playerLost() override { enemyseen = false; }
};

struct HolderCase {
    std::string holder;
    bool callsOff;
    friend void PrintTo(const HolderCase& c, std::ostream* os) { *os << c.holder; }
};

class DetectorTest : public ::testing::TestWithParam<HolderCase> {
protected:
    // holder/Root/Hand/Anchor/Gun/Detector, the gun in the hand.
    void SetUp() override {
        engine::GameObject* holder = w.runtime.createObject(GetParam().holder);
        brain = holder->addComponent<TestBrain>();
        engine::GameObject* at = holder;
        // Each new object becomes the child of the one before, so the gun ends up below Anchor.
        for (const char* name : {"Root", "Hand", "Anchor"}) at = w.runtime.createObject(name, at);
        engine::GameObject* gunObject = w.runtime.createObject("Gun", at);
        gunObject->addComponent<Gun>()->alreadyequipped = true;
        detector = w.runtime.createObject("Detector", gunObject)->addComponent<weapondetector>();

        engine::GameObject* player = w.runtime.createObject("Stickman Player(Clone)");
        engine::GameObject* limb = w.runtime.createObject("Limb", w.runtime.createObject("Root", player));
        // Only the limb with the collider is tagged; the name the brain looks for sits two levels
        // higher, on the root.
        limb->setTag("Player");
        playerShape = limb->addComponent<engine::CircleCollider2D>();
        w.frames(1);
    }

    WeaponsWorld w;
    TestBrain* brain = nullptr;
    weapondetector* detector = nullptr;
    engine::Collider2D* playerShape = nullptr;
};

TEST_P(DetectorTest, APlayerInSightStartsTheAttackAndLeavingCallsItOff) {
    detector->onTriggerEnter2D(*playerShape);
    EXPECT_TRUE(brain->attacktrue);
    EXPECT_TRUE(brain->enemyseen);
    EXPECT_EQ(detector->detectedenemyname, brain->target);

    detector->onTriggerExit2D(*playerShape);
    EXPECT_EQ(brain->offattacks, GetParam().callsOff ? 1 : 0);
    EXPECT_EQ(brain->enemyseen, !GetParam().callsOff);
}

// The campaign player's own gun never calls off an attack.
INSTANTIATE_TEST_SUITE_P(Holders, DetectorTest,
                         ::testing::Values(HolderCase{"Enemy", true}, HolderCase{"Stickman Player", false}));

}  // namespace
