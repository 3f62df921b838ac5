/*
 * Fires guns held by fighters in the loaded arena and checks what a shot changes: bullets,
 * ammunition, cool-down, recoil, labels and reported events. The fixture opens the arena, lets it
 * run for half a second, arms a fighter from a template and clears the gun's cool-down, so the
 * first call to interact or interactbot can fire at once. Bullets are counted straight after that
 * call, before another frame can move or remove them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventStream.h"
#include "engine/ui/Text.h"
#include "game/flow/twoPlayerGameManagement.h"
#include "game/weapons/Bullet.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

class GunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.open("Game"));
        w.run(0.5);
    }
    // A held gun ready to fire now.
    Gun& ready(const std::string& fighter, const std::string& gunTemplate) {
        Gun* gun = w.arm(fighter, gunTemplate);
        EXPECT_NE(gun, nullptr);
        // This is the wait left before the next shot; zero lets the gun fire on the next call.
        gun->shootfrequency = 0.0f;
        return *gun;
    }
    std::vector<engine::GameObject*> bullets() const { return w.tagged("Bullet"); }
    engine::Rigidbody2D& recoilLimb(const std::string& fighter) const {
        return *w.find(fighter + "/Root/LowerArmR")->getComponent<engine::Rigidbody2D>();
    }

    WeaponsWorld w;
};

struct FighterSideCase {
    std::string fighter;
    int layer;
    friend void PrintTo(const FighterSideCase& c, std::ostream* os) { *os << c.fighter; }
};

// Uses WithParamInterface because GunTest already derives from ::testing::Test; TestWithParam
// would bring in that base a second time.
class GunSideTest : public GunTest, public ::testing::WithParamInterface<FighterSideCase> {};

TEST_P(GunSideTest, AShotFliesAlongTheMuzzleOnItsOwnersLayer) {
    Gun& gun = ready(GetParam().fighter, "gun_rifle");
    gun.interact();
    const auto shots = bullets();
    ASSERT_EQ(shots.size(), 1u);
    // The muzzle's right direction has length one, so 60 is the bullet's speed.
    const engine::Vec2 expected = gun.muzzle()->transform().right() * 60.0f;
    const engine::Vec2 v = shots[0]->getComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, expected.x, 1e-3f);
    EXPECT_NEAR(v.y, expected.y, 1e-3f);
    EXPECT_EQ(shots[0]->layer(), GetParam().layer) << "on its side's layer from its first step";
    EXPECT_EQ(gun.bulletcounter, 29);
}

INSTANTIATE_TEST_SUITE_P(Sides, GunSideTest, ::testing::Values(FighterSideCase{"Player1", 12}, FighterSideCase{"Bot", 30}));

TEST_F(GunTest, AShotWhileCoolingDownChangesNothing) {
    Gun& gun = ready("Player1", "gun_sniper");
    gun.interact();
    // No frame passes between the two calls, so the cool-down from the first still holds. The
    // second must neither add a bullet nor take another of the five rounds.
    gun.interact();
    EXPECT_EQ(bullets().size(), 1u);
    EXPECT_EQ(gun.bulletcounter, 4);
}

TEST_F(GunTest, AHumanShotWaitsAboutTheIntervalABotShotExactlyIt) {
    Gun& gun = ready("Player1", "gun_pistol");
    for (int shot = 0; shot < 5; ++shot) {
        // Cleared before each shot so that all five fire and each sets a new wait, which varies
        // between 0.30 and 0.40; the bot's wait below has no such spread.
        gun.shootfrequency = 0.0f;
        gun.interact();
        EXPECT_GE(gun.shootfrequency, 0.35f - 0.05f);
        EXPECT_LE(gun.shootfrequency, 0.35f + 0.05f);
    }
    gun.shootfrequency = 0.0f;
    gun.interactbot();
    EXPECT_FLOAT_EQ(gun.shootfrequency, 0.35f);
}

TEST_F(GunTest, TheLastShotgunShellFiresThreePelletsAndTheGunGoesSoonAfter) {
    Gun& gun = ready("Player1", "gun_shotgun");
    gun.bulletcounter = 1;
    // A Ref turns false once its object is destroyed, so the gun can still be asked about after it
    // has gone.
    engine::Ref<engine::GameObject> weapon = &gun.gameObject();
    gun.interact();
    EXPECT_EQ(bullets().size(), 3u);
    for (engine::GameObject* pellet : bullets()) EXPECT_EQ(pellet->layer(), 12);
    // The gun is still there after 0.3 s and gone after 0.4 s, so its removal must fall between
    // the two.
    w.run(0.3);
    EXPECT_TRUE(weapon);
    w.run(0.1);
    EXPECT_FALSE(weapon);
    EXPECT_EQ(w.hand("Player1").currentInteractable, nullptr) << "the hand counts as empty";
}

TEST_F(GunTest, AnEmptyGunAskedToFireGoesWithoutFiring) {
    Gun& gun = ready("Player1", "gun_rifle");
    gun.bulletcounter = 0;
    engine::Ref<engine::GameObject> weapon = &gun.gameObject();
    gun.interact();
    EXPECT_TRUE(bullets().empty());
    w.run(0.4);
    EXPECT_FALSE(weapon);
}

TEST_F(GunTest, ABotShotIsOnePlainBulletWithoutRecoil) {
    Gun& gun = ready("Player1", "gun_shotgun");
    engine::Rigidbody2D& limb = recoilLimb("Player1");
    const engine::Vec2 before = limb.velocity();
    gun.interactbot();
    const auto shots = bullets();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->layer(), 30) << "unmarked: the template's layer";
    EXPECT_FALSE(shots[0]->getComponent<Bullet>()->isplayeronebullet);
    // No frame has run since the velocity was read, so gravity has had no effect and the
    // comparison can be exact.
    EXPECT_EQ(limb.velocity(), before);
}

struct RecoilCase {
    float scaleY;
    float impulse;  // along x, on the recoil limb
    friend void PrintTo(const RecoilCase& c, std::ostream* os) { *os << "scale y " << c.scaleY; }
};

class RecoilTest : public GunTest, public ::testing::WithParamInterface<RecoilCase> {};

// The pistol pushes twice (15, then 10), against the side the gun faces.
TEST_P(RecoilTest, PushesTheHoldersArmAgainstTheFacing) {
    Gun& gun = ready("Player1", "gun_pistol");
    gun.transform().setLocalScale({1.0f, GetParam().scaleY});
    engine::Rigidbody2D& limb = recoilLimb("Player1");
    const engine::Vec2 before = limb.velocity();
    gun.interact();
    // The arm may already be moving, so the impulse is taken from the change in velocity, times
    // the mass.
    EXPECT_NEAR((limb.velocity().x - before.x) * limb.mass(), GetParam().impulse, 1e-3f);
    EXPECT_EQ(gun.recoilBody, &limb);
}

// A y scale of 1 gives -(15 + 10) = -25 and -1 gives +25; 0.5 matches neither facing and gives no
// push.
INSTANTIATE_TEST_SUITE_P(Facings, RecoilTest,
                         ::testing::Values(RecoilCase{1.0f, -25.0f}, RecoilCase{-1.0f, 25.0f}, RecoilCase{0.5f, 0.0f}));

TEST_F(GunTest, EachSidesLabelShowsTheAmmunitionOfTheGunInItsHand) {
    twoPlayerGameManagement& flow = *w.find("GameManagement")->getComponent<twoPlayerGameManagement>();
    Gun& mine = ready("Player1", "gun_rifle");
    ready("Bot", "gun_sniper");
    // Only the rifle fires, so its label drops from 30 to 29 while the sniper keeps its 5. The
    // labels are read after a frame has let the guns write them.
    mine.interact();
    w.frames(1);
    EXPECT_EQ(flow.player1bullettext->text, "29");
    EXPECT_EQ(flow.player2bullettext->text, "5") << "the bot's gun writes the second player's label";

    Interact& hand = w.hand("Player1");
    // With nothing in reach the press only drops the gun; otherwise the same press would take it
    // back.
    hand.nearestInteractable.reset();
    hand.OnInteract({"interact", 1, engine::InputPhase::Started, {1, 0}});
    flow.player1bullettext->text = "12";  // a newly taken gun's count
    w.frames(1);
    EXPECT_EQ(flow.player1bullettext->text, "12") << "a dropped gun no longer writes the label";
}

TEST_F(GunTest, PickUpsAndShotsAreReportedAsMatchEvents) {
    const std::string file = ::testing::TempDir() + "weapon_events.jsonl";
    ASSERT_TRUE(engine::EventStream::open(file));
    Gun& gun = ready("Player1", "gun_rifle");
    gun.interact();
    // Closed before the file is read, so that both lines are complete in it.
    engine::EventStream::close();

    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    std::remove(file.c_str());
    // Arming the fighter reports the pick-up, so it comes before the shot. The shot's ammo is the
    // count left after firing, 30 - 1 = 29.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["type"], "pickup");
    EXPECT_EQ(events[0]["fighter"], "Player1");
    EXPECT_EQ(events[0]["gun"], "Rifle");
    EXPECT_EQ(events[1]["type"], "shot");
    EXPECT_EQ(events[1]["fighter"], "Player1");
    EXPECT_EQ(events[1]["gun"], "Rifle");
    EXPECT_EQ(events[1]["ammo"], 29);
}

}  // namespace
