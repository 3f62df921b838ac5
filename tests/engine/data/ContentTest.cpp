/*
 * Writes small JSON projects into a temporary folder and loads them through Content and Runtime,
 * then inspects the objects built or the errors logged. The path runs from project settings to a
 * scene, from the scene to the templates it names, and from those to components filled by
 * registered field names. Good content is checked for overrides, resolved references, kept
 * objects, reloads and preloading. Bad content must be refused with a message that names the
 * place. The project has to be loaded before a scene, and Content is created before the Runtime
 * that points to it, so it is destroyed after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Has one field for each kind of value the tests need: numbers, an object reference, a component
// reference, a template reference and a number with its own range. The defaults matter, as a test
// tells a loaded value from an untouched one by them.
struct Holder : Component {
    float speed = 1.0f;
    Ref<GameObject> target;
    Ref<Holder> peer;
    TemplateRef spawn;
    int count = 0;
    float radius = 1.0f;
    bool targetSetAtAwake = false;
    // Records whether the reference was already filled at this moment. Checking target after the
    // load could not tell, since it might have been resolved later.
    void awake() override { targetSetAtAwake = bool(target); }
};
// These strings are the keys used in the JSON and the names that appear in error messages. radius
// brings its own range, above 0 and at most 10, while speed has none and is held to plus or minus
// 1e6.
const auto holderRegistration = registerComponent<Holder>("Holder")
                     .field("speed", &Holder::speed)
                     .field("target", &Holder::target)
                     .field("peer", &Holder::peer)
                     .field("spawn", &Holder::spawn)
                     .field("count", &Holder::count)
                     .field("radius", &Holder::radius, FieldRange::positive(10));

// Records the values its field preloads, as an animator loads its controller.
std::vector<std::string> gPreloaded;
struct Preloader : Component {
    std::string asset;
};
// The callback is handed the field's value, not a component, so it can run for a template of which
// no clone exists yet.
const auto preloaderReg = registerComponent<Preloader>("Preloader").field("asset", &Preloader::asset).preload([](const FieldValue& v) {
    gPreloaded.push_back(v.text());
});

// Objects nested `depth` deep, as one scene.
std::string nestedScene(int depth) {
    // Each step opens an object and a children list, and the second loop closes the same number.
    // Depth 1 gives one object with an empty list; depth 2000 gives about 4000 nested JSON levels.
    std::string s = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) s += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s + "]}";
}

// A content folder written by the test.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("sd-content-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Starts from an empty folder even if an earlier run with the same path ended before its
        // TearDown.
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "templates");
        // Order counts in buildList: scene index 0 is A and 1 is B. Layers and tags used by scenes
        // must be listed here.
        write("project.json", R"({"layers": {"8": "Ground"}, "tags": ["Player"], "buildList": ["A", "B"]})");
        // The paths inside are written from the template's own root, without its name: "Root/Body"
        // and not "Fighter/Root/Body". Brain's peer names an object, and the reference finds the
        // Holder on it.
        write("templates/fighter.json", R"({"name": "Fighter", "children": [
            {"name": "Root", "children": [{"name": "Body", "tag": "Player", "components": [{"type": "Holder", "target": "Root"}]}]},
            {"name": "Brain", "components": [{"type": "Holder", "target": "Root/Body", "peer": "Root/Body"}]}]})");
        Log::setEcho(false);
    }
    void TearDown() override {
        Log::setEcho(true);
        fs::remove_all(dir);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read at once. The folder must already exist.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    std::unique_ptr<Content> load() {
        auto c = std::make_unique<Content>(dir);
        std::string error;
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function that returns one.
        EXPECT_TRUE(c->loadProject(error)) << error;
        return c;
    }
    fs::path dir;
};

}  // namespace

TEST_F(ContentFixture, TemplatesWithOverridesAndReferencesResolvedBeforeAwake) {
    write("scenes/A.json", R"({"objects": [
        {"template": "fighter", "name": "Player1", "position": [3, 1],
         "overrides": {"Root/Body": {"components": {"Holder": {"speed": 18}}}, "Brain": {"active": false}}},
        {"name": "Camera", "components": [{"type": "Holder", "target": "Player1/Root/Body", "spawn": "fighter"}]}]})");
    Content content(dir);
    std::string error;
    ASSERT_TRUE(content.loadProject(error)) << error;
    Runtime rt;
    // Only the address is handed over, so content has to outlive rt. Locals are destroyed in
    // reverse order, which is why it is declared first.
    rt.setSceneSource(&content);
    ASSERT_TRUE(rt.loadSceneNow("A"));
    GameObject* body = rt.find("Player1/Root/Body");
    ASSERT_NE(body, nullptr);
    auto* h = body->getComponent<Holder>();
    // The override reaches one field of one component, found by object path, component type and
    // field name, and replaces the default of 1.
    EXPECT_FLOAT_EQ(h->speed, 18);
    EXPECT_EQ(h->target.get(), rt.find("Player1/Root")) << "template paths resolve from the instance root";
    EXPECT_TRUE(h->targetSetAtAwake);
    // The second argument makes find() include inactive objects; the override has switched Brain
    // off.
    EXPECT_FALSE(rt.find("Player1/Brain", true)->activeSelf());
    auto* brain = rt.find("Player1/Brain", true)->getComponent<Holder>();
    // An inactive object still gets its references resolved.
    EXPECT_EQ(brain->peer.get(), h);
    auto* cam = rt.find("Camera")->getComponent<Holder>();
    // A path in the scene starts at a scene root, here the instance under its new name Player1.
    EXPECT_EQ(cam->target.get(), body);
    ASSERT_TRUE(cam->spawn);
    EXPECT_EQ(body->tag(), "Player");
    EXPECT_FLOAT_EQ(rt.find("Player1")->transform().position().x, 3);
}

TEST_F(ContentFixture, ClonesResolveTheirOwnReferences) {
    auto content = load();
    // instantiate() is given only a template and a pose, and this Runtime gets no scene source, so
    // the content is made current first.
    content->makeCurrent();
    Runtime rt;
    const Template* t = content->findTemplate("fighter");
    ASSERT_NE(t, nullptr);
    GameObject* a = instantiate(TemplateRef{t}, {1, 0}, 0);
    GameObject* b = instantiate(TemplateRef{t}, {5, 0}, 0);
    ASSERT_TRUE(a && b);
    auto* brainB = b->transform().find("Brain")->gameObject().getComponent<Holder>();
    // The second clone must point at its own Body. Were paths resolved from the scene or from the
    // first clone, it would find the Body of a.
    EXPECT_EQ(brainB->target.get(), &b->transform().find("Root/Body")->gameObject());
}

TEST_F(ContentFixture, BadContentNamesFileObjectAndField) {
    // Several numbers fit a wide type but not the field: 1e300 is a finite double but too large
    // for a float, 1099511627776 is 2^40 and would be cut to 0 in 32 bits, and layer 4294967305 is
    // 2^32 + 9 and would turn into 9. They must be refused before any narrowing. The path
    // "../project" would lead from the templates folder to the real project.json, and is refused
    // as a template name.
    struct Case {
        const char* scene;
        // Only a part of the logged line, so an entry can leave out the file name, which is
        // checked on its own.
        const char* expected;
    } cases[] = {
        {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})", "X: Nope: unknown component"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "sped": 1}]}]})", "X: Holder.sped: unknown field"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "speed": "fast"}]}]})",
         "X: Holder.speed: expected a finite number"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "speed": 1e300}]}]})",
         "X: Holder.speed: expected a finite number"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "speed": 2e6}]}]})",
         "X: Holder.speed: 2e+06 is out of range: expected from -1e+06 to 1e+06"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "speed": 1e400}]}]})",
         "not valid JSON (number overflow parsing '1e400')"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "radius": -2}]}]})",
         "X: Holder.radius: -2 is out of range: expected above 0 and at most 10"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "radius": 0}]}]})",
         "X: Holder.radius: 0 is out of range"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "count": 1099511627776}]}]})",
         "X: Holder.count: expected a whole number from -2147483648 to 2147483647"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "count": 18446744073709551615}]}]})",
         "X: Holder.count: expected a whole number from -2147483648 to 2147483647"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "count": 1.5}]}]})",
         "X: Holder.count: expected a whole number"},
        {R"({"objects": [{"name": "X", "position": [0, 1e30]}]})", "X: position: expected [x, y] from -10000 to 10000"},
        {R"({"objects": [{"name": "X", "scale": [1e9, 1]}]})", "X: scale: expected [x, y] from -1000 to 1000"},
        {R"({"objects": [{"name": "X", "rotation": 1e39}]})", "X: rotation: expected degrees"},
        {R"({"objects": [{"name": "X", "layer": 4294967305}]})", "X: layer: unknown layer"},
        {R"({"objects": [{"name": "X", "children": [{"name": "Y", "components": [{"type": "Holder", "target": "Missing"}]}]}]})",
         "X/Y: Holder.target: no object at path 'Missing'"},
        {R"({"objects": [{"template": "ghost", "name": "G"}]})", "G: template: unknown template 'ghost'"},
        {R"({"objects": [{"name": "X", "tag": "Nobody"}]})", "X: tag: unknown tag 'Nobody'"},
        {R"({"objects": [{"template": "fighter", "name": "P", "overrides": {"Root/Leg": {}}}]})",
         "no object 'Root/Leg' in the template"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "spawn": "../project"}]}]})",
         "X: Holder.spawn: unknown or bad template '../project'"},
        {R"({"objects": [)", "not valid JSON"},
    };
    // Case keeps bare pointers, so this string must live as long as the list that holds its
    // c_str().
    const std::string deep = nestedScene(2000);
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({deep.c_str(), "nested deeper than 128 levels"});
    for (const auto& c : all) {
        // Cut to 120 characters, or a failure in the deep scene would print many thousands.
        SCOPED_TRACE(std::string(c.scene).substr(0, 120));
        write("scenes/A.json", c.scene);
        // A new Content for each case. A.json is rewritten every time, and a shared one could
        // answer from a scene it had read before.
        auto content = load();
        Runtime rt;
        rt.setSceneSource(content.get());
        std::string line;
        // Each message overwrites the last, so line ends up holding the final one logged during
        // the load.
        Log::setSink([&](Log::Level, std::string_view t) { line = std::string(t); });
        EXPECT_FALSE(rt.loadSceneNow("A"));
        Log::setSink({});
        EXPECT_NE(line.find("A.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
        EXPECT_EQ(rt.objectCount(), 0u) << "a failed load leaves nothing behind";
        std::vector<std::string> errors;
        // The check over all content must refuse the same scene by itself. It gets a Runtime of
        // its own, apart from the one that has just failed.
        Runtime scratch;
        EXPECT_FALSE(content->checkAll(scratch, errors));
    }
}

TEST_F(ContentFixture, BadProjectSettingsNameTheField) {
    // Layer pairs are held to the same rule as scene values: 4294967296 is 2^32 and would become
    // layer 0 if cut to 32 bits.
    struct Case {
        const char* project;
        const char* expected;
    } cases[] = {
        {R"({"layers": {"x8": "Ground"}})", "project.json: layers: bad entry \"x8\""},
        {R"({"layers": {"40": "Ground"}})", "project.json: layers: bad entry \"40\""},
        {R"({"gravity": [0, -1e300]})", "project.json: gravity: expected [x, y], each from -1000 to 1000"},
        {R"({"gravity": [0]})", "project.json: gravity: expected [x, y]"},
        {R"({"fixedStep": 1e-7})", "project.json: fixedStep: expected seconds from 0.001 to 0.1"},
        {R"({"fixedStep": 0})", "project.json: fixedStep"},
        {R"({"tags": [1, 2]})", "project.json: tags: expected a list of texts"},
        {R"({"buildList": "A"})", "project.json: buildList: expected a list of texts"},
        {R"({"ignore2d": [[0, 4294967296]]})", "project.json: ignore2d: bad layer pair"},
        {R"([1, 2])", "project.json: expected a JSON object"},
        {R"({"fixedStep": 1e999})", "project.json: not valid JSON (number overflow"},
    };
    for (const auto& c : cases) {
        write("project.json", c.project);
        // Built directly instead of through load(), which expects the project to be accepted.
        Content content(dir);
        std::string error;
        EXPECT_FALSE(content.loadProject(error)) << c.project;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.project << "\n" << error;
    }
}

// A folder where a file should be reads as nothing: the load and the
// check both refuse it.
TEST_F(ContentFixture, AFolderInPlaceOfAFileIsAnError) {
    // The folders carry the .json names, so a check that the path merely exists would let them
    // through.
    fs::create_directories(dir / "scenes" / "A.json");
    fs::create_directories(dir / "templates" / "ghost.json");
    write("scenes/B.json", R"({"objects": [{"template": "ghost", "name": "G"}]})");
    // Loading the project succeeds here: the folders matter only once a scene or template is read.
    auto content = load();
    Runtime rt;
    rt.setSceneSource(content.get());
    std::vector<std::string> lines;
    Log::setSink([&](Log::Level, std::string_view t) { lines.emplace_back(t); });
    EXPECT_FALSE(rt.loadSceneNow("A"));
    EXPECT_FALSE(rt.loadSceneNow("B"));
    Log::setSink({});
    // One line for each failed load. Scene B is sound in itself, and its line names the template
    // file that stopped it, not only the scene.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("A.json: cannot be read (a folder, not a file)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("ghost.json: cannot be read (a folder, not a file)"), std::string::npos) << lines[1];
    std::vector<std::string> errors;
    Runtime scratch;
    EXPECT_FALSE(content->checkAll(scratch, errors));
    EXPECT_EQ(errors.size(), 3u) << "the folder scene, the folder template and the scene using it";
}

TEST_F(ContentFixture, SceneLoadsReplaceAllButKeptObjects) {
    write("scenes/A.json", R"({"objects": [{"name": "OnlyA"}, {"name": "Keeper"}]})");
    write("scenes/B.json", R"({"objects": [{"name": "OnlyB"}]})");
    auto content = load();
    Runtime rt;
    rt.setSceneSource(content.get());
    std::vector<std::string> loaded;
    rt.addSceneLoadedListener([&](const std::string& n) { loaded.push_back(n); });
    ASSERT_TRUE(rt.loadSceneNow("A"));
    // Marks the object itself as kept. Scene B has no Keeper, so finding one after the load shows
    // that the old object survived.
    rt.keepAcrossLoads(rt.find("Keeper"));
    // Index 1 is the second entry of buildList, scene B. Unlike loadSceneNow(), this only queues
    // the load, and the tick below carries it out.
    rt.loadScene(1);
    EXPECT_NE(rt.find("OnlyA"), nullptr) << "a load waits for the end of the frame";
    rt.tick(1.0 / 60);
    EXPECT_EQ(rt.find("OnlyA"), nullptr);
    EXPECT_NE(rt.find("OnlyB"), nullptr);
    EXPECT_NE(rt.find("Keeper"), nullptr);
    EXPECT_EQ(rt.sceneBuildIndex(), 1);
    // The listener hears of both ways of loading, in order, and was added before the first.
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(ContentFixture, ComponentsCanStartDisabledFromContentAndOverrides) {
    // "enabled" is accepted next to the component's fields although Holder registers no such
    // field. In an override it sits under the component type, as a field would.
    write("scenes/A.json", R"({"objects": [
        {"name": "Plain", "components": [{"type": "Holder", "enabled": false}]},
        {"template": "fighter", "name": "P", "overrides": {"Brain": {"components": {"Holder": {"enabled": false}}}}}]})");
    auto content = load();
    Runtime rt;
    rt.setSceneSource(content.get());
    ASSERT_TRUE(rt.loadSceneNow("A"));
    EXPECT_FALSE(rt.find("Plain")->getComponent<Holder>()->enabled());
    EXPECT_FALSE(rt.find("P/Brain")->getComponent<Holder>()->enabled());
    // The same template also puts a Holder on Body, which the override does not mention, so it
    // stays enabled.
    EXPECT_TRUE(rt.find("P/Root/Body")->getComponent<Holder>()->enabled());
}

TEST_F(ContentFixture, SceneReloadsBuildFromTheFirstLoadNotTheFile) {
    write("scenes/A.json", R"({"objects": [{"name": "Arena", "components": [{"type": "Holder", "speed": 4}]}]})");
    auto content = load();
    Runtime rt;
    rt.setSceneSource(content.get());
    ASSERT_TRUE(rt.loadSceneNow("A"));
    // Changes the live object only. If the reload reused it or copied from it, the speed would
    // read 9 and not the 4 from the scene.
    rt.find("Arena")->getComponent<Holder>()->speed = 9.0f;
    // Later loads (every round reloads its arena) neither read nor parse it again.
    fs::remove(dir / "scenes" / "A.json");
    // The file is gone by now, so this load can succeed only from what the first one kept.
    ASSERT_TRUE(rt.loadSceneNow("A"));
    ASSERT_NE(rt.find("Arena"), nullptr);
    EXPECT_EQ(rt.find("Arena")->getComponent<Holder>()->speed, 4.0f) << "a fresh build, not the old objects";
    EXPECT_FALSE(rt.loadSceneNow("Missing")) << "a scene that fails is not kept as loaded";
}

TEST_F(ContentFixture, ABareNameReferenceFindsTheFirstObjectOfThatNameDepthFirst) {
    // Three "Spot"s: inside the first root's subtree (deepest), a later root,
    // and a sibling after the subtree; the subtree's comes first depth first.
    write("scenes/A.json", R"({"objects": [
        {"name": "Left", "children": [{"name": "Deep", "children": [{"name": "Spot", "tag": "Player"}]},
                                      {"name": "Spot"}]},
        {"name": "Spot"},
        {"name": "Aimer", "components": [{"type": "Holder", "target": "Spot"}]},
        {"name": "Missing", "components": [{"type": "Holder", "target": "Nowhere"}]}]})");
    auto content = load();
    Runtime rt;
    rt.setSceneSource(content.get());
    // Aimer's reference is fine, but one unresolved name anywhere refuses the whole scene.
    EXPECT_FALSE(rt.loadSceneNow("A")) << "a dangling bare name still fails the load";
    write("scenes/B.json", R"({"objects": [
        {"name": "Left", "children": [{"name": "Deep", "children": [{"name": "Spot", "tag": "Player"}]},
                                      {"name": "Spot"}]},
        {"name": "Spot"},
        {"name": "Aimer", "components": [{"type": "Holder", "target": "Spot"}]}]})");
    // The same objects without the dangling one, under another name. A search level by level would
    // stop at the root called Spot, and one that visits siblings before grandchildren at
    // Left/Spot.
    ASSERT_TRUE(rt.loadSceneNow("B"));
    GameObject* target = rt.find("Aimer")->getComponent<Holder>()->target.get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, rt.find("Left/Deep/Spot"));
    // Only the deepest Spot carries this tag, so it confirms the choice without relying on a path
    // lookup.
    EXPECT_EQ(target->tag(), "Player");
}

TEST_F(ContentFixture, ASceneLoadCompilesTheTemplatesItsClonesWillName) {
    // gun -> bullet -> spark -> bullet: each clone names the next.
    write("templates/gun.json", R"({"name": "Gun", "components": [{"type": "Holder", "spawn": "bullet"}]})");
    write("templates/bullet.json", R"({"name": "Bullet", "components": [{"type": "Holder", "spawn": "spark"}]})");
    // Closes the circle back to bullet, so following the names has to stop at a template already
    // seen or the load would not end.
    write("templates/spark.json", R"({"name": "Spark", "components": [{"type": "Holder", "spawn": "bullet"}]})");
    write("scenes/A.json", R"({"objects": [{"name": "Spawner", "components": [{"type": "Holder", "spawn": "gun"}]}]})");
    auto content = load();
    content->makeCurrent();
    Runtime rt;
    rt.setSceneSource(content.get());
    // The scene itself names only gun. Bullet and spark are reached through the fields of the
    // templates before them.
    ASSERT_TRUE(rt.loadSceneNow("A"));
    // Clones in play read no file: they were compiled with the scene.
    fs::remove_all(dir / "templates");
    // Each clone is made from the reference held by the previous one, so a template left
    // uncompiled would show up as a null at its own step.
    GameObject* gun = instantiate(rt.find("Spawner")->getComponent<Holder>()->spawn, {0, 0}, 0);
    ASSERT_NE(gun, nullptr);
    GameObject* bullet = instantiate(gun->getComponent<Holder>()->spawn, {0, 0}, 0);
    ASSERT_NE(bullet, nullptr);
    GameObject* spark = instantiate(bullet->getComponent<Holder>()->spawn, {0, 0}, 0);
    ASSERT_NE(spark, nullptr);
    // The template goes by its file name, "bullet", while the object it builds is called "Bullet".
    EXPECT_EQ(spark->getComponent<Holder>()->spawn.target->name(), "bullet");
}

TEST_F(ContentFixture, ASceneLoadPreloadsWhatItsAndItsTemplatesFieldsName) {
    write("templates/gun.json", R"({"name": "Gun", "components": [{"type": "Preloader", "asset": "recoil"}]})");
    write("scenes/A.json", R"({"objects": [{"name": "Spawner", "components": [{"type": "Holder", "spawn": "gun"}],
        "children": [{"name": "Door", "components": [{"type": "Preloader", "asset": "door"}]}]}]})");
    auto content = load();
    Runtime rt;
    rt.setSceneSource(content.get());
    // The list is global to the test program, so entries from earlier loads are dropped before
    // counting.
    gPreloaded.clear();
    ASSERT_TRUE(rt.loadSceneNow("A"));
    // No gun is cloned here, yet its asset is preloaded. It comes before the door because
    // Spawner's own field is followed before its child is visited.
    EXPECT_EQ(gPreloaded, (std::vector<std::string>{"recoil", "door"})) << "the scene's own and its named template's";
    ASSERT_TRUE(rt.loadSceneNow("A"));
    EXPECT_EQ(gPreloaded.size(), 2u) << "a reload builds from the compiled scene";
}
