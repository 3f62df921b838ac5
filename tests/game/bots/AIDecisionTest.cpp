// The first duel brain's moves, probes, position tests, jumps and weapon
// memory, on a fighter of the real template.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bots/AI.h"
#include "game/bots/AINames.h"
#include "game/flow/twoPlayerGameManagement.h"
#include "game/health/PlayerHealth.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/RagdollLimb.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;
using engine::Vec2;

namespace {

// Runs a step of the test inside a physics step, where the frame time is
// the fixed step the brain's moves are written for.
class InStep : public engine::Component {
public:
    std::function<void()> action;
    void fixedUpdate() override {
        if (action) std::exchange(action, nullptr)();
    }
};
const auto inStepType = engine::registerComponent<InStep>("AIDecisionTest.InStep");

class AIDecision : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.projectLoaded);
        engine::Log::setSink([this](engine::Log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override { engine::Log::setSink(nullptr); }

    // A bot standing on a floor of that name, its brain set as the arena scene sets it.
    AI* standingBot(const std::string& floorName = "Ground") {
        w.box(floorName, {0.0f, -1.0f}, {60.0f, 2.0f});
        engine::GameObject* f = w.fighter("Bot", {0.0f, 0.0f}, "Player2");
        ai = f->addComponent<AI>();
        ai->bodytransform = &f->transform().find("Root/Body")->gameObject();
        ai->leg1 = &f->transform().find("Root/LowerLegL")->gameObject();
        ai->leg2 = &f->transform().find("Root/LowerLegR")->gameObject();
        ai->raycastLayerMask.bits =
            engine::ProjectSettings::current().maskOf({"Ignore Raycast", "UI", "Player", "Player2", "Weapon"});
        w.run(1.0);
        return ai;
    }
    engine::Rigidbody2D& centre() { return *ai->getComponent<Flopkins::Flopkin>()->centerOfMass->rigidbody; }
    Vec2 body() const { return ai->bodytransform->transform().position(); }
    // Runs the action in the next physics step, with the brain's own hooks off.
    void inStep(std::function<void()> action) {
        ai->setEnabled(false);
        auto* probe = ai->gameObject().addComponent<InStep>();
        probe->action = std::move(action);
        // A new component takes part in physics steps once it has started.
        w.step(2);
    }
    bool logged(const std::string& text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    engine::GameObject* marker(const std::string& name, Vec2 at) {
        engine::GameObject* o = w.runtime.createObject(name);
        o->transform().setPosition(at);
        return o;
    }

    BotWorld w;
    AI* ai = nullptr;
    std::vector<std::string> lines;
};

}  // namespace

// t = 0.02 s x 25 = 0.5: each call halves the gap to -2.5.
TEST_F(AIDecision, OneMoveHalvesTheGapToTheWalkingSpeed) {
    standingBot();
    float once = 0.0f, twice = 0.0f;
    inStep([&] {
        centre().setVelocity({1.0f, 0.0f});
        ai->moveleft();
        once = centre().velocity().x;
        ai->moveleft();
        twice = centre().velocity().x;
    });
    EXPECT_NEAR(once, 1.0f + (-2.5f - 1.0f) * 0.5f, 1e-4f);
    EXPECT_NEAR(twice, 1.0f + (-2.5f - 1.0f) * 0.75f, 1e-4f);
}

// "Kaziks(5)" is only in the list below the bot, "Kaziks (5)" only in the
// lists beside it.
TEST_F(AIDecision, TheTwoStakeNamesAreSeenOnlyWhereTheirListsLook) {
    struct Case {
        std::string name;
        bool beside;  // a post at the right, else a slab under the body
        std::string expected;
        bool logs;
    };
    const Case cases[] = {
        {"Kaziks (5)", true, "kazik", true},
        {"Kaziks(5)", true, "kazik", false},
        {"Kaziks(5)", false, "kazık", true},
        {"Kaziks (5)", false, "kazık", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (c.beside ? " beside" : " below"));
        BotWorld world;
        world.box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f});
        engine::GameObject* f = world.fighter("Bot", {0.0f, 0.0f}, "Player2");
        AI* brain = f->addComponent<AI>();
        brain->bodytransform = &f->transform().find("Root/Body")->gameObject();
        brain->raycastLayerMask.bits =
            engine::ProjectSettings::current().maskOf({"Ignore Raycast", "UI", "Player", "Player2", "Weapon"});
        world.run(0.5);
        const Vec2 at = brain->bodytransform->transform().position();
        if (c.beside) world.box(c.name, at + Vec2{1.0f, 0.0f}, {0.4f, 3.0f});
        else world.box(c.name, at + Vec2{0.0f, -1.2f}, {4.0f, 0.2f});
        lines.clear();
        world.step(2);
        EXPECT_EQ(logged(c.expected), c.logs);
    }
}

// The bot remembers what each shape's name is to it; a shape renamed to a
// stake's name is a stake from the next physics step on.
TEST_F(AIDecision, AShapeRenamedToAStakesNameIsSeenAsAStake) {
    standingBot();
    engine::GameObject* post = w.box("Post", body() + Vec2{1.0f, 0.0f}, {0.4f, 3.0f});
    lines.clear();
    w.step(2);
    EXPECT_FALSE(logged("kazik"));
    post->setName("kazık");
    w.step(2);
    EXPECT_TRUE(logged("kazik"));
}

// At exactly `runhp` the bot flees, and at the opponent's exact x it flees
// to the left; the opponent there counts as right, not left.
TEST_F(AIDecision, AtFortyHealthTheBotFleesLeftFromAnOpponentAtItsOwnX) {
    standingBot();
    auto* health = ai->gameObject().addComponent<PlayerHealth>();
    health->health = 40.0f;
    ai->enemyHealth = health;
    ai->enemyBody = marker("Body", body() + Vec2{0.0f, 0.0f});
    EXPECT_TRUE(ai->PlayerIsRight());
    EXPECT_FALSE(ai->PlayerIsLeft());
    float vx = 0.0f;
    inStep([&] {
        ai->enemyBody->transform().setPosition(body());
        centre().setVelocity({0.0f, 0.0f});
        ai->RunAwayFromPlayer();
        vx = centre().velocity().x;
    });
    EXPECT_LT(vx, -1.0f);
    health->health = 41.0f;
    inStep([&] {
        centre().setVelocity({0.0f, 0.0f});
        ai->RunAwayFromPlayer();
        vx = centre().velocity().x;
    });
    EXPECT_EQ(vx, 0.0f);
}

TEST_F(AIDecision, AWeaponAtTheBodysHeightCountsAsAboveNeverBelow) {
    standingBot();
    EXPECT_FALSE(ai->WeaponIsAbove());
    EXPECT_FALSE(ai->WeaponIsBelow());
    ai->closestWeapon = marker("Gun", {body().x + 2.0f, body().y});
    EXPECT_TRUE(ai->WeaponIsAbove());
    EXPECT_FALSE(ai->WeaponIsBelow());
    EXPECT_TRUE(ai->WeaponIsRight());
}

// With only leg1 grounded the draw must be 5: about one call in seven.
TEST_F(AIDecision, JumpNeedsLegOneAndWithoutLegTwoFiresOneCallInSeven) {
    standingBot();
    ai->setEnabled(false);
    RagdollLimb* leg1 = ai->leg1->getComponent<RagdollLimb>();
    RagdollLimb* leg2 = ai->leg2->getComponent<RagdollLimb>();
    const auto jumps = [&](bool one, bool two) {
        int fired = 0;
        for (int i = 0; i < 7000; ++i) {
            leg1->isGrounded = one;
            leg2->isGrounded = two;
            ai->jumpcounter = -1.0f;
            ai->jump();
            fired += ai->jumpcounter >= 2.0f;
        }
        return fired;
    };
    EXPECT_EQ(jumps(false, true), 0);
    EXPECT_EQ(jumps(true, true), 7000);
    EXPECT_NEAR(jumps(true, false), 1000, 120);
}

// The last nearest weapon is kept while none is free, and reads as none
// once it is gone.
TEST_F(AIDecision, TheClosestWeaponOutlivesTheFreeListButNotTheWeapon) {
    standingBot();
    engine::GameObject* near = marker("Near", body() + Vec2{1.0f, 0.0f});
    engine::GameObject* far = marker("Far", body() + Vec2{-4.0f, 0.0f});
    EXPECT_EQ(ai->GetClosestWeapon({far, near}), near);
    EXPECT_EQ(ai->GetClosestWeapon({}), nullptr);
    EXPECT_EQ(ai->closestWeapon.get(), near);
    w.runtime.destroy(near);
    w.frames(1);
    EXPECT_FALSE(ai->closestWeapon);
    EXPECT_FALSE(ai->WeaponIsAbove());
}

// The clone at the right makes the bot hop and step back left; on arena 21
// the hop also pushes right first, so the step back starts from +1.25.
TEST_F(AIDecision, OnArenaTwentyOneTheHopOverTheCloneAlsoMovesRight) {
    standingBot();
    auto* flow = w.runtime.createObject("GameManagement")->addComponent<twoPlayerGameManagement>();
    ai->gameManagement = flow;
    w.box(std::string(AINames::VoyvodaClone), body() + Vec2{1.0f, 0.0f}, {0.4f, 3.0f});
    struct Case {
        int level;
        float vx;
    };
    const Case cases[] = {
        {21, 1.25f + (-2.5f - 1.25f) * 0.5f},
        {20, -1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        flow->level = c.level;
        lines.clear();
        float vx = 0.0f;
        inStep([&] {
            centre().setVelocity({0.0f, 0.0f});
            ai->jumpcounter = 0.0f;
            ai->RunAwayFromTrap();
            vx = centre().velocity().x;
        });
        EXPECT_TRUE(logged("voyvoda"));
        EXPECT_GE(ai->jumpcounter, 3.5f);
        EXPECT_NEAR(vx, c.vx, 1e-4f);
    }
}
