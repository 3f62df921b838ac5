/*
 * Checks how a round picks its arena and how the Game scene is set up from stored settings. The
 * first group of tests runs the match flow alone over made-up arenas, with settings held in
 * memory, and looks at which arena became active and what was stored for the next round. The later
 * tests open the real scene and check fighters, controls, sky, sound, arena placement and ropes.
 * In both groups the settings are written before the load, since the load is what acts on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bots/aiControl.h"
#include "game/common/StoredSettings.h"
#include "game/flow/twoPlayerGameManagement.h"
#include "game/hazards/Rope.h"
#include "game/ragdoll/FlopkinController.h"
#include "tests/game/flow/DuelWorld.h"

using duel_test::DuelWorld;

namespace {

// The match flow on its own, with numbered arenas in its lists, so the
// arena choice shows for any list sizes.
class ArenaChoice : public ::testing::Test {
protected:
    // Settings live in the fixture, so they carry over from one load to the next within a test and
    // start empty in each test. Only Error lines are kept, which lets a test count them.
    void SetUp() override {
        engine::Settings::setStore(&settings);
        engine::Log::setEcho(false);
        engine::Log::setSink([this](engine::Log::Level level, std::string_view text) {
            if (level == engine::Log::Level::Error) errors.emplace_back(text);
        });
    }
    // The sink captures this fixture and the store is one of its members, so both are detached
    // before the fixture is destroyed.
    void TearDown() override {
        engine::Log::setSink({});
        engine::Log::setEcho(true);
        engine::Settings::setStore(nullptr);
    }

    // A fresh arena load with `cycle` arenas in levels, `basic` in the first
    // group and `moving` in the third; returns the names of the arenas it
    // activated.
    std::vector<std::string> load(int cycle, int basic, int moving, bool testSwitch = false, int testLevel = 0) {
        // The runtime ends with this call, so names are returned and not pointers. Only the
        // settings survive, as they would between two rounds.
        engine::Runtime runtime;
        engine::GameObject* flowObject = runtime.createObject("GameManagement");
        // The flow object stays inactive while its lists and test fields are filled in, because it
        // makes its choice when activated.
        flowObject->setActive(false);
        auto* flow = flowObject->addComponent<twoPlayerGameManagement>();
        std::vector<engine::GameObject*> arenas;
        auto addArenas = [&](std::vector<engine::Ref<engine::GameObject>>& list, const std::string& prefix, int n) {
            for (int i = 1; i <= n; ++i) {
                engine::GameObject* arena = runtime.createObject(prefix + std::to_string(i));
                // Arenas start inactive, so any that is active at the end was switched on by the
                // flow.
                arena->setActive(false);
                list.push_back(arena);
                arenas.push_back(arena);
            }
        };
        addArenas(flow->levels, "Cycle", cycle);
        addArenas(flow->_levelsBasic, "Basic", basic);
        addArenas(flow->_levelsMoving, "Moving", moving);
        flow->_istestBool = testSwitch;
        flow->_testlevelint = testLevel;
        // Activation runs the choice; whatever the flow is to see must be set above this line.
        flowObject->setActive(true);
        std::vector<std::string> active;
        for (engine::GameObject* arena : arenas) {
            if (arena->activeSelf()) active.push_back(arena->name());
        }
        return active;
    }

    engine::MemorySettingsStore settings;
    std::vector<std::string> errors;
};

using Names = std::vector<std::string>;

// Level is not written first, so an unset value has to begin at Cycle1. Each round stores the
// number of the next one: after Cycle3 it is 4, which wraps to Cycle1 and stores 2, and the
// seventh round does the same again.
TEST_F(ArenaChoice, TheSequentialCyclePlaysEachArenaInTurnAndWrapsAfterTheLast) {
    StoredSettings::LevelSelect.write(0);
    Names played;
    for (int round = 0; round < 7; ++round) {
        Names active = load(3, 0, 0);
        ASSERT_EQ(active.size(), 1u);
        played.push_back(active[0]);
    }
    EXPECT_EQ(played, (Names{"Cycle1", "Cycle2", "Cycle3", "Cycle1", "Cycle2", "Cycle3", "Cycle1"}));
    EXPECT_EQ(StoredSettings::Level.read(), 2);
}

// The stored number counts from 1 and names the arena to play next. It may stand one past the end,
// as 5 of 5 stores 6. Numbers beyond the list and negative ones play the first arena and store 2;
// zero has its own meaning, tested below.
TEST_F(ArenaChoice, StoredCycleNumbers) {
    struct Case {
        int stored;
        Names played;
        int storedAfter;
    } cases[] = {
        {6, {"Cycle1"}, 2},  // one past the last of five: back to the first
        {5, {"Cycle5"}, 6},
        {9, {"Cycle1"}, 2},  // left over from a longer list
        {-3, {"Cycle1"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StoredSettings::LevelSelect.write(0);
        StoredSettings::Level.write(c.stored);
        EXPECT_EQ(load(5, 0, 0), c.played);
        EXPECT_EQ(StoredSettings::Level.read(), c.storedAfter);
    }
}

// Any of the four arenas is a valid result, so only the count is checked. The stored 0 must
// remain, or the next round would fall into the sequential cycle.
TEST_F(ArenaChoice, ZeroPlaysAnyArenaOfTheCycleAndStoresNothing) {
    StoredSettings::LevelSelect.write(0);
    StoredSettings::Level.write(0);
    EXPECT_EQ(load(4, 0, 0).size(), 1u);
    EXPECT_EQ(StoredSettings::Level.read(), 0);
}

// Ten rounds give a draw from the wrong list several chances to show. Level is set to 2 beforehand
// so that a cycle step would be noticed as a 3.
TEST_F(ArenaChoice, AGroupDrawsFromItsOwnListAndLeavesTheCycleAlone) {
    StoredSettings::LevelSelect.write(3);
    StoredSettings::Level.write(2);
    for (int round = 0; round < 10; ++round) {
        Names active = load(3, 0, 4);
        ASSERT_EQ(active.size(), 1u);
        // rfind with position 0 can match only at the start, so a result of 0 means the name
        // begins with Moving.
        EXPECT_EQ(active[0].rfind("Moving", 0), 0u) << active[0];
    }
    EXPECT_EQ(StoredSettings::Level.read(), 2);
}

// LevelSelect is left unwritten. The cycle has an arena too, so picking from it by mistake would
// give Cycle1.
TEST_F(ArenaChoice, WithoutAChoiceTheFirstGroupIsUsed) {
    StoredSettings::Level.write(2);
    EXPECT_EQ(load(1, 1, 0), (Names{"Basic1"}));
    EXPECT_EQ(StoredSettings::Level.read(), 2);
}

TEST_F(ArenaChoice, AnEmptyGroupFallsBackToTheCycleWithAnError) {
    StoredSettings::LevelSelect.write(3);
    EXPECT_EQ(load(2, 0, 0), (Names{"Cycle1"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("arena group 3"), std::string::npos) << errors[0];
}

// The stored Level of 1 would play Cycle1, and two loads in turn would move on, so Cycle2 twice
// shows the counter is ignored. Number 7 lies beyond the three arenas: nothing is activated.
// Errors add up over the loads, so a total of 1 belongs to that last one.
TEST_F(ArenaChoice, TheTestSwitchPlaysItsFixedArena) {
    StoredSettings::LevelSelect.write(0);
    StoredSettings::Level.write(1);
    EXPECT_EQ(load(3, 0, 0, true, 2), (Names{"Cycle2"}));
    EXPECT_EQ(load(3, 0, 0, true, 2), (Names{"Cycle2"}));
    EXPECT_EQ(load(3, 0, 0, true, 7), Names{});
    EXPECT_EQ(errors.size(), 1u);
}

// ---- the real arena scene

TEST(ArenaScene, ModesSwitchFightersAndControls) {
    struct Case {
        int whatplayer;
        bool player2, bot, controls1, controls2, twoplayermode;
    } cases[] = {
        {1, false, true, true, false, false},
        {2, true, false, false, true, true},
        {3, true, true, false, false, false},  // as the scene has them
    };
    // Each case gets a new world, so nothing switched on by one mode can leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.whatplayer);
        DuelWorld world;
        StoredSettings::whatplayer.write(c.whatplayer);
        ASSERT_TRUE(world.open("Game"));
        EXPECT_EQ(world.active("Player2"), c.player2);
        EXPECT_EQ(world.active("Bot"), c.bot);
        EXPECT_EQ(world.active("Player1Controls"), c.controls1);
        EXPECT_EQ(world.active("Player2Controls"), c.controls2);
        EXPECT_EQ(world.flow().twoplayermode, c.twoplayermode);
        EXPECT_TRUE(world.find("Player1")->getComponent<Flopkins::FlopkinController>()->startFight);
        // The second argument lets find return inactive objects: in mode 1 Player2 is switched
        // off, yet its controller must have startFight set as well.
        EXPECT_TRUE(world.find("Player2", true)->getComponent<Flopkins::FlopkinController>()->startFight);
    }
}

// One world is kept for all eight loads, so the choices follow one another and at least two
// different colours have to turn up.
TEST(ArenaScene, TheSkyTakesOneOfItsColoursOnEveryLoad) {
    DuelWorld world;
    std::set<uint32_t> seen;
    for (int load = 0; load < 8; ++load) {
        ASSERT_TRUE(world.open("Game"));
        const auto& colours = world.flow()._levelColor;
        const engine::Color sky = world.find("Sky")->getComponent<engine::SpriteRenderer>()->color;
        auto it = std::find(colours.begin(), colours.end(), sky);
        ASSERT_NE(it, colours.end());
        // The colour's index in the list is recorded, which gives the set a plain number to order
        // by.
        seen.insert(uint32_t(it - colours.begin()));
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST(ArenaScene, PlayAgainNeedsAKnownMode) {
    DuelWorld world;
    StoredSettings::whatplayer.write(3);
    ASSERT_TRUE(world.open("Game"));
    // A Ref turns false when its object is destroyed, so it still being true after two frames
    // shows the scene was not reloaded.
    engine::Ref<engine::GameObject> round = world.find("GameManagement");
    world.flow().playagain();
    world.frames(2);
    EXPECT_TRUE(round);
}

// The third case keeps sound on with music off, which shows the two settings act separately. The
// count of 3 log lines is the two frames run here plus one from opening the scene.
TEST(ArenaScene, SoundMusicAndGraphicsSettings) {
    struct Case {
        int sound, music, graphic;
        float volume;
        bool musicOn, postProcessing;
    } cases[] = {
        {1, 1, 1, 1.0f, true, true},
        {0, 0, 0, 0.0f, false, false},
        {1, 0, 1, 1.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sound << c.music << c.graphic);
        DuelWorld world;
        StoredSettings::Sound.write(c.sound);
        StoredSettings::Music.write(c.music);
        StoredSettings::Graphic.write(c.graphic);
        ASSERT_TRUE(world.open("Game"));
        world.frames(2);
        EXPECT_FLOAT_EQ(engine::AudioSystem::current().masterVolume(), c.volume);
        EXPECT_EQ(world.active("Music"), c.musicOn);
        EXPECT_EQ(world.find("Music", true)->getComponent<engine::AudioSource>()->isPaused(), !c.musicOn);
        EXPECT_EQ(world.logCount("Muzik Çalmasın"), c.musicOn ? 0 : 3) << "one line every frame while music is off";
        EXPECT_EQ(world.active("PostProcess"), c.postProcessing);
    }
}

// The first world only supplies the arena names, from the cycle and the basic group. Each arena is
// then loaded in a world of its own.
TEST(ArenaScene, EveryArenaHoldsBothFightersOnTheirSides) {
    DuelWorld probe;
    ASSERT_TRUE(probe.open("Game"));
    std::vector<std::string> arenas;
    for (const auto* list : {&probe.flow().levels, &probe.flow()._levelsBasic}) {
        for (const auto& arena : *list) arenas.push_back(arena->name());
    }
    EXPECT_GE(arenas.size(), 6u);
    for (const std::string& name : arenas) {
        SCOPED_TRACE(name);
        DuelWorld world;
        StoredSettings::whatplayer.write(1);
        ASSERT_TRUE(world.runtime.loadSceneNow("Game"));
        // An arena is recognised by its SpawnPoints child. Leaving only the named one active
        // overrides the flow's pick, and it happens before any frame has run.
        for (engine::GameObject* root : world.runtime.roots()) {
            if (root->transform().find("SpawnPoints")) root->setActive(root->name() == name);
        }
        // Placement only: the bot must not walk off its side.
        world.find("Bot")->getComponent<aiControl>()->setEnabled(false);
        // Three seconds let the fighters settle; one without floor below it would be under y = 1
        // by then.
        world.run(3.0);
        EXPECT_NE(world.find(name + "/SpawnPoints/A1"), nullptr);
        for (const char* body : {"Player1/Root/Body", "Bot/Root/Body"}) {
            engine::Vec2 p = world.find(body)->transform().position();
            EXPECT_GT(p.y, 1.0f) << body << " fell";
            EXPECT_LT(p.y, 3.0f) << body;
        }
        EXPECT_LT(world.find("Player1/Root/Body")->transform().position().x, -1.0f);
        EXPECT_GT(world.find("Bot/Root/Body")->transform().position().x, 1.0f);
    }
}

}  // namespace

// The ropes of the arena playing, each with the links it has so far.
std::vector<std::pair<Rope*, size_t>> ropeLinks(const DuelWorld& world) {
    // Links are counted as children of the rope's object. The pointers belong to the current
    // scene, so the list must be fetched again after a load.
    std::vector<Rope*> ropes;
    world.runtime.findObjectsOfType(ropes);
    std::vector<std::pair<Rope*, size_t>> links;
    for (Rope* rope : ropes) links.emplace_back(rope, rope->gameObject().transform().children().size());
    return links;
}

TEST(ArenaScene, BetweenRoundsTheNextArenaAndItsRopesAreMadeWithThePreparedScene) {
    DuelWorld world;
    StoredSettings::LevelSelect.write(5);  // the chain arenas, all with ropes
    ASSERT_TRUE(world.load("Game"));
    ASSERT_FALSE(ropeLinks(world).empty());
    for (const auto& [rope, links] : ropeLinks(world)) EXPECT_EQ(links, 0u) << "a direct load leaves them to start";

    world.runtime.prepareScene("Game");
    // The limit turns a preparation that never ends into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 2000 && world.runtime.preparingScene(); ++i) world.frames(1);
    ASSERT_FALSE(world.runtime.preparingScene());
    world.runtime.loadScene("Game");
    // The prepared scene takes over in this one frame, so the full number of links found next
    // cannot have been built up gradually during play.
    world.frames(1);
    const auto prepared = ropeLinks(world);
    ASSERT_FALSE(prepared.empty()) << "the arena picked ahead plays";
    for (const auto& [rope, links] : prepared) EXPECT_EQ(links, size_t(rope->numbLinka)) << "made ahead";

    // Ropes built ahead must also hold in the physics: after 60 frames the top link has to be
    // within 0.1 of its hook.
    world.frames(60);
    for (const auto& [rope, links] : prepared) {
        ASSERT_TRUE(rope->top);
        const engine::Vec2 hook = rope->hook->gameObject().transform().position();
        EXPECT_LT(engine::Vec2::distance(rope->top->gameObject().transform().position(), hook), 0.1f)
            << "the top link hangs on the hook";
    }
}
