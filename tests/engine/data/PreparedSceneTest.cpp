/*
 * Checks that a scene can be built piece by piece while another one runs, and that loading it then
 * gives the same scene as a build in one go. Every fixture test starts with Menu running from a
 * temporary project. A typical test asks for a preparation, ticks the runtime until the build is
 * far enough, requests the load and ticks once more to have it carried out. Small components and a
 * frame system count hooks, frees, preloads and drawn frames in shared counters, so these have to
 * be reset before the step being measured.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/data/StateDump.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Counts its hooks, so a test can tell that nothing in a prepared scene ran,
// and when its memory goes.
struct Watched : Component {
    // The counters are static, so they outlive each test and add up over all instances. The
    // fixture resets awakes and destroys, while a test that reads freed has to zero it itself.
    static inline int awakes = 0;
    static inline int destroys = 0;
    static inline int freed = 0;
    Ref<GameObject> target;
    // The destructor is counted apart from onDestroy because the two can differ: a component that
    // never woke is freed without its destroy hook.
    ~Watched() override { ++freed; }
    void awake() override { ++awakes; }
    void onDestroy() override { ++destroys; }
};
// Runs during static initialization, so the type name is known before a test loads a scene that
// uses it. The target is written in the scene as an object path.
const auto watchedRegistration = registerComponent<Watched>("Watched").field("target", &Watched::target);

// A field whose preload notes the value it names (an animator's controller
// parses its file so).
struct Preloaded : Component {
    static inline std::vector<std::string> preloads;
    std::string file;
};
// A value that is not text is noted as an empty string, so the number of entries still equals the
// number of preload calls.
const auto preloadedReg = registerComponent<Preloaded>("Preloaded").field("file", &Preloaded::file).preload(
    [](const FieldValue& v) { Preloaded::preloads.push_back(v.isText() ? v.text() : ""); });

// Asks for the named scene to be prepared in its first frame hook.
struct PreparesOnce : Component {
    std::string scene;
    // The name is cleared after the request, so later frames find it empty and do not ask again.
    void update() override {
        if (!scene.empty()) Runtime::current().prepareScene(scene);
        scene.clear();
    }
};

// An engine component noting its ahead work, in the order it comes.
struct AheadLog : Component {
    static constexpr int executionOrder = -1;
    static inline std::vector<std::string> calls;
    void awakeAhead() override { calls.push_back("awake " + gameObject().name()); }
    void enableAhead() override { calls.push_back("enable " + gameObject().name()); }
};
const auto aheadLogReg = registerComponent<AheadLog>("AheadLog");

// Switches its arena on: ahead when the scene is prepared, else in awake.
struct PicksArena : Component {
    Ref<GameObject> arena;
    bool pickedAhead = false;
    // The flag tells awake that the choice is already made. Without it the arena would be switched
    // on a second time at the wake.
    void decideAhead() override {
        pickedAhead = true;
        Runtime::current().activateAhead(*arena);
    }
    // Covers a load that comes before decideAhead had its turn: the arena must still end up on.
    void awake() override {
        if (!pickedAhead) arena->setActive(true);
    }
};
const auto picksArenaReg = registerComponent<PicksArena>("PicksArena").field("arena", &PicksArena::arena);

// Counts the frames drawn.
struct DrawCounter : FrameSystem {
    int frames = 0;
    // Counts render calls only, so a tick that updates without drawing leaves the number
    // unchanged.
    void render() override { ++frames; }
};

constexpr double kFrame = 1.0 / 60.0;

// A scene of `arenas` inactive arenas of `blocks` objects each, beside a
// watched fighter whose reference crosses the scene.
std::string arenaScene(int arenas, int blocks) {
    // The fighter comes first and names a block that is written later, so its reference can only
    // be resolved once that block exists. The blocks point back at the fighter, which gives
    // references in both directions.
    std::string s = R"({"objects": [{"name": "Fighter", "components": [{"type": "Watched", "target": "Arena0/Block0"}]})";
    for (int a = 0; a < arenas; ++a) {
        // Only Arena0 is active. With 20 blocks an arena, a load therefore wakes 21 Watched
        // components: the fighter and the blocks of Arena0.
        s += R"(, {"name": "Arena)" + std::to_string(a) + R"(", "active": )" + (a == 0 ? "true" : "false") +
             R"(, "children": [)";
        for (int b = 0; b < blocks; ++b) {
            s += std::string(b ? ", " : "") + R"({"name": "Block)" + std::to_string(b) +
                 R"(", "components": [{"type": "Watched", "target": "/Fighter"}]})";
        }
        s += "]}";
    }
    // arenaScene(6, 20) yields 1 + 6 + 6 * 20 = 127 objects, of which 121 carry a Watched, as the
    // arenas themselves have none.
    return s + "]}";
}

// Gives each test a project on disk, a Content reading it and a Runtime with Menu loaded. The
// Runtime holds a plain pointer to the Content, so the Content has to stay alive while the Runtime
// uses it.
class PreparedScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run in parallel processes out of each
        // other's directory.
        dir = fs::temp_directory_path() / ("sd-prepared-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory of the same name may be left from a run that ended early, and its files must
        // not leak into this one.
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "templates");
        write("project.json", R"({"buildList": ["Menu", "Game"]})");
        write("scenes/Menu.json", R"({"objects": [{"name": "MenuRoot", "components": [{"type": "Watched"}]}]})");
        write("scenes/Game.json", arenaScene(6, 20));
        // Judge picks Arena, Spare is never picked, and Floor is active from the start. The three
        // AheadLog objects thus show which ahead work runs, and in what order.
        write("scenes/Picked.json", R"({"objects": [
            {"name": "Judge", "components": [{"type": "PicksArena", "arena": "Arena"}]},
            {"name": "Arena", "active": false, "children": [{"name": "Wall", "components": [{"type": "AheadLog"}]}]},
            {"name": "Spare", "active": false, "children": [{"name": "Post", "components": [{"type": "AheadLog"}]}]},
            {"name": "Floor", "components": [{"type": "AheadLog"}]}]})");
        // The JSON is valid, but the target names an object that the scene does not have, so the
        // scene cannot be loaded.
        write("scenes/Bad.json", R"({"objects": [{"name": "B", "components": [{"type": "Watched", "target": "Nowhere"}]}]})");
        Log::setEcho(false);
        content = std::make_unique<Content>(dir);
        std::string error;
        ASSERT_TRUE(content->loadProject(error)) << error;
        runtime = std::make_unique<Runtime>();
        runtime->setSceneSource(content.get());
        ASSERT_TRUE(runtime->loadSceneNow("Menu"));
        // Loading Menu has already woken its Watched. Zeroing here lets the tests count from a
        // running menu.
        Watched::awakes = Watched::destroys = 0;
    }
    void TearDown() override {
        // The runtime goes first, while the content it points to and the project directory still
        // exist.
        runtime.reset();
        Log::setEcho(true);
        fs::remove_all(dir);
    }
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    // Waits for the content's background compile of a scene to end.
    bool compiledAhead(const std::string& scene) {
        // Set when the compile has failed, which ends the wait early. Otherwise the loop gives up
        // after 10000 tries of at least a millisecond each.
        bool failed = false;
        for (int tries = 0; tries < 10000 && !failed; ++tries) {
            if (content->compiledSceneIfReady(scene, failed)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    int framesUntilReady() {
        int frames = 0;
        // Ends when the scene is ready, when no scene is being prepared any more, or after 1000
        // frames, so a build that never finishes fails a test and does not hang it.
        while (!runtime->preparedSceneReady() && !runtime->preparedScene().empty() && frames < 1000) {
            runtime->tick(kFrame);
            ++frames;
        }
        return frames;
    }
    // The state dump without the clock, which differs between the runs.
    nlohmann::json objects() { return dumpState(*runtime)["objects"]; }

    fs::path dir;
    // Declared before the runtime, so that it is destroyed after it.
    std::unique_ptr<Content> content;
    std::unique_ptr<Runtime> runtime;
};

}  // namespace

TEST_F(PreparedScene, IsBuiltOverSeveralFramesUnseenAndLoadsAsAWholeBuildDoes) {
    const size_t menuObjects = runtime->objectCount();
    // The compile is finished before the preparation starts, so the frames counted below are spent
    // on building and not on waiting for the background thread.
    content->compileInBackground("Game");
    ASSERT_TRUE(compiledAhead("Game"));
    runtime->prepareScene("Game");
    const int frames = framesUntilReady();
    EXPECT_GT(frames, 2) << "121 objects and their references take more than one frame's share";
    EXPECT_EQ(runtime->preparedScene(), "Game");
    EXPECT_EQ(runtime->find("Fighter", true), nullptr) << "a prepared object is not in the running scene";
    EXPECT_EQ(runtime->roots().size(), 1u);
    EXPECT_EQ(Watched::awakes, 0) << "no hook runs in a prepared scene";
    // Prepared objects do count in objectCount, although find and roots leave them out. Other
    // tests use this to see when a build begins.
    EXPECT_GT(runtime->objectCount(), menuObjects);

    // loadScene is a request that the next tick carries out, so the results are read after that
    // tick.
    runtime->loadScene("Game");
    runtime->tick(kFrame);
    EXPECT_EQ(runtime->sceneName(), "Game");
    EXPECT_TRUE(runtime->preparedScene().empty());
    EXPECT_EQ(Watched::destroys, 1) << "the menu ended";
    const nlohmann::json prepared = objects();
    const int preparedAwakes = Watched::awakes;

    // Nothing is prepared now, so this load builds the whole scene at once and serves as the
    // reference for the dump taken above.
    runtime->loadScene("Game");
    runtime->tick(kFrame);
    EXPECT_EQ(objects(), prepared) << "the same objects, fields and references as a build in one go";
    // Each load wakes the fighter and the 20 blocks of Arena0, so the count goes from 21 to 42.
    EXPECT_EQ(Watched::awakes, 2 * preparedAwakes);
    auto* fighter = runtime->find("Fighter")->getComponent<Watched>();
    // Compares against the block of the scene now running: a reference still tied to the copy just
    // unloaded would fail here.
    EXPECT_EQ(fighter->target.get(), runtime->find("Arena0/Block0"));
}

TEST_F(PreparedScene, BuildsNothingInTheFrameThatAsks) {
    content->compileInBackground("Game");
    ASSERT_TRUE(compiledAhead("Game"));
    // The asking object is created before the count is taken, so any later growth comes from the
    // prepared scene alone.
    runtime->createObject("Asker")->addComponent<PreparesOnce>()->scene = "Game";
    const size_t before = runtime->objectCount();
    runtime->tick(kFrame);
    // The request is registered in the asking frame, but its first objects appear only in the next
    // tick.
    EXPECT_EQ(runtime->preparedScene(), "Game");
    EXPECT_EQ(runtime->objectCount(), before);
    runtime->tick(kFrame);
    EXPECT_GT(runtime->objectCount(), before);
}

TEST_F(PreparedScene, IsDroppedWithoutHooksWhenAnotherSceneLoadsOrItsBuildFails) {
    const struct {
        const char* prepared;
        const char* loaded;
        bool loads;
    } cases[] = {{"Game", "Menu", true}, {"Bad", "Bad", false}, {"Nowhere", "Nowhere", false}};
    // The three cases are a good scene given up for another, a scene with an unresolvable
    // reference, and a scene without a file. Each one ends with Menu running, which is the state
    // the next case starts from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prepared);
        Watched::awakes = Watched::destroys = 0;
        const size_t before = runtime->objectCount();
        runtime->prepareScene(c.prepared);
        framesUntilReady();
        runtime->loadScene(c.loaded);
        runtime->tick(kFrame);
        EXPECT_EQ(runtime->sceneName(), "Menu") << "a bad scene leaves the running one going";
        EXPECT_TRUE(runtime->preparedScene().empty());
        // In the first case Menu is loaded over itself, which gives one awake and one destroy. The
        // failing cases must leave the running menu untouched, so both counts stay 0.
        EXPECT_EQ(Watched::awakes, c.loads ? 1 : 0);
        EXPECT_EQ(Watched::destroys, c.loads ? 1 : 0) << "only the old menu ends with a hook";
        // Back at the starting count, neither the dropped scene nor a replaced menu is still
        // counted.
        EXPECT_EQ(runtime->objectCount(), before);
    }
}

TEST_F(PreparedScene, AnUnloadedScenesObjectsReadEmptyAtOnceAndAreReleasedOverLaterFrames) {
    ASSERT_TRUE(runtime->loadSceneNow("Game"));
    // The second argument makes find include inactive objects. Arena3 is off, so this block and
    // its Watched never woke.
    Ref<GameObject> idleBlock = runtime->find("Arena3/Block7", true);
    Ref<Watched> idleWatch = idleBlock->getComponent<Watched>();
    Ref<Watched> fighter = runtime->find("Fighter")->getComponent<Watched>();
    ASSERT_TRUE(idleBlock);
    // A routine on a component that never woke still ends with it.
    RoutineHandle routine = idleWatch->startRoutine([]() -> Routine {
        // The loop never returns, so only the unload can end the routine. The lambda captures
        // nothing, because the temporary closure is gone by the time the coroutine resumes.
        for (;;) co_await NextFrame();
    }());
    ASSERT_TRUE(runtime->isRunning(routine));
    runtime->tick(kFrame);  // frees the menu unloaded above
    // Reset only after the tick above, or the old menu's Watched would be included in freed.
    Watched::destroys = Watched::freed = 0;
    runtime->loadScene("Menu");
    runtime->tick(kFrame);
    EXPECT_FALSE(idleBlock) << "references read empty from the unload on";
    EXPECT_FALSE(idleWatch);
    EXPECT_FALSE(fighter);
    EXPECT_FALSE(runtime->isRunning(routine));
    EXPECT_EQ(Watched::destroys, 21) << "only the woken fighter and arena end with hooks, in the frame that loads";
    EXPECT_EQ(Watched::freed, 0) << "the frame that swaps scenes frees nothing";
    EXPECT_EQ(runtime->find("Arena3", true), nullptr);
    // Division rounded up over the scene's 127 objects. With a share of 50 a frame it would give
    // (127 + 49) / 50 = 3 frames.
    const int frames = (6 * 21 + 1 + int(Runtime::kReleasedPerFrame) - 1) / int(Runtime::kReleasedPerFrame);
    for (int i = 0; i < frames; ++i) runtime->tick(kFrame);
    // All 1 + 6 * 20 Watched are freed, including the 100 in inactive arenas that had no destroy
    // hook.
    EXPECT_EQ(Watched::freed, 121);
}

TEST_F(PreparedScene, AProjectsCompileAheadScenesNeedNoFileWhenTheyLoad) {
    write("project.json", R"({"buildList": ["Menu", "Game"], "compileAhead": ["Game"]})");
    std::string error;
    ASSERT_TRUE(content->loadProject(error)) << error;
    // The file may go only once the compile is done, since the background work reads it. The load
    // after that can succeed only from the compiled result.
    ASSERT_TRUE(compiledAhead("Game"));
    fs::remove(dir / "scenes/Game.json");
    ASSERT_TRUE(runtime->loadSceneNow("Game"));
    EXPECT_NE(runtime->find("Arena0/Block0"), nullptr);
}

// What a scene's fields preload runs a root a frame while it is prepared,
// and all that is left at once when it loads first.
TEST_F(PreparedScene, APreparedScenesPreloadsAreSpreadOverItsFramesAndAllDoneByItsLoad) {
    write("scenes/Preloading.json", R"({"objects": [{"name": "A", "components": [{"type": "Preloaded", "file": "a"}]},
        {"name": "B", "components": [{"type": "Preloaded", "file": "b"}]},
        {"name": "C", "components": [{"type": "Preloaded", "file": "c"}]}]})");
    for (bool loadAtOnce : {false, true}) {
        SCOPED_TRACE(loadAtOnce ? "loaded at once" : "prepared to the end");
        // A new Content holds no compile from the former pass, so both passes go through the same
        // steps. The assignment destroys the old one, so the runtime must get the new pointer
        // before it is used again.
        content = std::make_unique<Content>(dir);
        std::string error;
        ASSERT_TRUE(content->loadProject(error)) << error;
        runtime->setSceneSource(content.get());
        Preloaded::preloads.clear();
        runtime->prepareScene("Preloading");
        const size_t before = runtime->objectCount();
        // Ticks until the first prepared objects show up in the count. The sleep gives the
        // background compile real time to finish.
        for (int i = 0; i < 10000 && runtime->objectCount() == before; ++i) {
            runtime->tick(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GT(runtime->objectCount(), before) << "the compile ended and the build began";
        if (loadAtOnce) {
            EXPECT_EQ(Preloaded::preloads.size(), 1u) << "the first slice runs one root's";
            ASSERT_TRUE(runtime->loadSceneNow("Preloading"));
        } else {
            // Two roots are left at one a frame, so five frames are more than enough.
            for (int i = 0; i < 5; ++i) runtime->tick(kFrame);
        }
        // Exact equality also shows that the load does not repeat a preload which the preparation
        // already ran.
        EXPECT_EQ(Preloaded::preloads, (std::vector<std::string>{"a", "b", "c"}));
        // Puts Menu back as the running scene, so the second pass starts like the first.
        ASSERT_TRUE(runtime->loadSceneNow("Menu"));
    }
}

// A load that comes before the background compile ends waits for it and
// builds the rest at once: the same scene as a build in one go.
TEST_F(PreparedScene, ALoadRightAfterThePreparationStartsWaitsForTheCompile) {
    // Unlike the other tests, nothing waits for the compile here, so the load is requested while
    // that work may still be under way.
    runtime->prepareScene("Game");
    runtime->loadScene("Game");
    runtime->tick(kFrame);
    EXPECT_EQ(runtime->sceneName(), "Game");
    const nlohmann::json prepared = objects();
    runtime->loadScene("Game");
    runtime->tick(kFrame);
    EXPECT_EQ(objects(), prepared);
}

TEST_F(PreparedScene, ACompileAheadSceneThatIsMissingOrBadFailsOnlyWhenLoaded) {
    write("project.json", R"({"buildList": ["Menu", "Game"], "compileAhead": ["Bad", "Nowhere", "../Game"]})");
    std::string error;
    // Reading the project succeeds although none of the listed scenes can be loaded. The failure
    // shows up per scene, and Menu keeps running each time.
    ASSERT_TRUE(content->loadProject(error)) << error;
    for (const char* scene : {"Bad", "Nowhere", "../Game"}) {
        SCOPED_TRACE(scene);
        EXPECT_FALSE(runtime->loadSceneNow(scene));
        EXPECT_EQ(runtime->sceneName(), "Menu");
    }
    std::vector<std::string> errors;
    // The check gets a runtime of its own, which keeps it away from the one running Menu.
    Runtime scratch;
    EXPECT_FALSE(content->checkAll(scratch, errors));
    const std::string all = [&] {
        std::string s;
        for (const auto& e : errors) s += e + "\n";
        return s;
    }();
    EXPECT_NE(all.find("compileAhead: no scene 'Nowhere'"), std::string::npos) << all;
}

// The screen keeps the frame before a load: the new scene is first drawn
// after its first-active hooks ran, whether it was prepared or not.
TEST_F(PreparedScene, AFrameThatLoadsASceneIsNotDrawn) {
    DrawCounter draws;
    runtime->addSystem(&draws);
    runtime->tick(kFrame);
    EXPECT_EQ(draws.frames, 1);
    runtime->loadScene("Game");
    runtime->tick(kFrame);
    EXPECT_EQ(runtime->sceneName(), "Game");
    EXPECT_EQ(draws.frames, 1) << "the loading frame";
    runtime->tick(kFrame);
    EXPECT_EQ(draws.frames, 2);

    runtime->prepareScene("Menu");
    framesUntilReady();
    // Read after the preparation, because its frames may be drawn as usual. Only the swap frame is
    // to be measured.
    const int before = draws.frames;
    runtime->loadScene("Menu");
    runtime->tick(kFrame);
    EXPECT_EQ(runtime->sceneName(), "Menu");
    EXPECT_EQ(draws.frames, before) << "the swap frame of a prepared scene";
    // The counter is a local, while the runtime lives on until TearDown, so it has to be taken out
    // before it goes out of scope.
    runtime->removeSystem(&draws);
}

TEST_F(PreparedScene, AnObjectSwitchedOnAheadHasItsAheadWorkAfterTheScenesAndWakesWithIt) {
    AheadLog::calls.clear();
    content->compileInBackground("Picked");
    ASSERT_TRUE(compiledAhead("Picked"));
    runtime->prepareScene("Picked");
    // Waits for preparingScene to end and not merely for preparedSceneReady, because the scene can
    // be loaded before its ahead work has run.
    for (int i = 0; i < 100 && runtime->preparingScene(); ++i) runtime->tick(kFrame);
    ASSERT_FALSE(runtime->preparingScene());
    // Wall comes after Floor although Arena stands earlier in the file, since it is switched on
    // only by Judge's decision. Post is missing because Spare stays off.
    EXPECT_EQ(AheadLog::calls, (std::vector<std::string>{"awake Floor", "enable Floor", "awake Wall", "enable Wall"}))
        << "as the wake orders an object switched on from an awake; the arena not picked does nothing";
    EXPECT_EQ(runtime->find("Wall"), nullptr) << "nothing of it is in the running scene";

    runtime->loadScene("Picked");
    runtime->tick(kFrame);
    ASSERT_NE(runtime->find("Arena/Wall"), nullptr) << "the arena picked ahead wakes with the scene";
    EXPECT_EQ(runtime->find("Spare/Post"), nullptr);

    // Loaded as soon as it is built, the pick is left to the wake.
    runtime->prepareScene("Picked");
    // Stops at the first moment the scene can be loaded, which is before decideAhead has been
    // called.
    for (int i = 0; i < 100 && !runtime->preparedSceneReady(); ++i) runtime->tick(kFrame);
    runtime->loadScene("Picked");
    runtime->tick(kFrame);
    ASSERT_NE(runtime->find("Arena/Wall"), nullptr);
    // The arena is on although nothing was picked ahead, so it was PicksArena's awake that
    // switched it on.
    EXPECT_FALSE(runtime->find("Judge")->getComponent<PicksArena>()->pickedAhead);
}
