// The campaign's flow on the real level scenes: where the player starts,
// which level comes next and what is stored, how the scenery is dressed.
#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/GameManagement.h"
#include "game/campaign/SceneManagement.h"
#include "engine/core/Time.h"
#include "tests/support/GameWorld.h"

// Named, so the fixture hides the game's component of the same name.
namespace campaign_test {

using game_test::GameWorld;

class CampaignFlow : public ::testing::Test {
protected:
    // The flag belongs to the class and not to a world, so without this a test would start with
    // the value the one before left.
    void SetUp() override { SceneManagement::isnull = true; }
    // Looked up afresh on each call, so a test that changes scenes does not hold on to a pointer
    // from the former one. Null if the scene has no such object.
    GameManagement* level() const {
        engine::GameObject* flow = world.find("GameManagement");
        return flow ? flow->getComponent<GameManagement>() : nullptr;
    }
    SceneManagement* keeper() const {
        engine::GameObject* go = world.find("SceneManagement");
        return go ? go->getComponent<SceneManagement>() : nullptr;
    }
    GameWorld world;
};

TEST_F(CampaignFlow, TheStoredCheckpointPlacesThePlayer) {
    struct Case {
        bool stored;
        float x, y;
        engine::Vec2 expected;
    };
    // A stored x of 0 gives the same -6 as no checkpoint at all, while the stored y of 3 puts the
    // player at 1 instead of -8. With 12 and -4 the x is taken as it is and the y is -8 again.
    for (const Case& c : {Case{false, 0, 0, {-6, -8}}, Case{true, 0, 3, {-6, 1}}, Case{true, 12, -4, {12, -8}}}) {
        // The settings outlast a scene load, so each case clears them, and it stores its own
        // before loading because the player is placed from them.
        world.settings.deleteAll();
        if (c.stored) {
            world.settings.setFloat("lastx", c.x);
            world.settings.setFloat("lasty", c.y);
        }
        ASSERT_TRUE(world.load("3"));
        engine::GameObject* player = world.find("Stickman Player(Clone)");
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->transform().position(), c.expected) << c.x << ", " << c.y;
    }
}

// From 15 the next level is 16; from 16 it is 16 again and "lastscene"
// keeps 15.
TEST_F(CampaignFlow, TheLastLevelLeadsToItselfAndStoresNothing) {
    ASSERT_TRUE(world.load("15"));
    world.frames(2);
    ASSERT_NE(keeper(), nullptr);
    EXPECT_EQ(keeper()->nextsceneint, 16);
    EXPECT_EQ(world.settings.getInt("lastscene", 0), 15);
    // A checkpoint left in level 15, so that the check below has something that must be gone.
    world.settings.setFloat("lastx", 30.0f);
    level()->nextlevel();
    world.frames(3);
    EXPECT_EQ(world.runtime.sceneName(), "16");
    EXPECT_FALSE(world.settings.hasKey("lastx")) << "the next level starts at its start";
    EXPECT_EQ(keeper()->nextsceneint, 16);
    EXPECT_EQ(world.settings.getInt("lastscene", 0), 15);
    level()->nextlevel();
    world.frames(3);
    EXPECT_EQ(world.runtime.sceneName(), "16");
}

// The time scale is the engine's and not the scene's: the completed level sets it to 0, and the
// replayed one must bring it back to 1.
TEST_F(CampaignFlow, ANewLevelRunsAtTimeScaleOneAfterAFrozenCanvas) {
    ASSERT_TRUE(world.load("2"));
    world.frames(2);
    level()->levelcomplete();
    world.run(0.3);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    level()->replaybutton();
    world.frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CampaignFlow, DressingDrawsAllButTheLastPicture) {
    // The level dresses its scenery when it first runs.
    ASSERT_TRUE(world.load("4"));
    // The pictures are swapped after loading but before the first frame, as that frame does the
    // dressing.
    GameManagement* flow = level();
    ASSERT_NE(flow, nullptr);
    ASSERT_FALSE(flow->trees.empty());
    // A list of one still draws its only picture, so each tree becomes a capsule; of the three
    // rock pictures only the circle and the capsule may appear.
    flow->treesprites = {engine::Shape{engine::ShapeKind::Capsule}};
    flow->rocksprites = {engine::Shape{engine::ShapeKind::Circle}, engine::Shape{engine::ShapeKind::Capsule},
                         engine::Shape{engine::ShapeKind::Polygon}};
    world.frames(1);
    for (const auto& tree : flow->trees) EXPECT_EQ(tree->shape.kind, engine::ShapeKind::Capsule);
    for (const auto& rock : flow->rocks) {
        EXPECT_NE(rock->shape.kind, engine::ShapeKind::Polygon) << "the last picture is never drawn";
        const float s = rock->transform().localScale().x;
        EXPECT_GE(s, 0.15f);
        EXPECT_LE(s, 0.45f);
    }
}

}  // namespace campaign_test
