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

struct Holder : Component {
    float speed = 1.0f;
    Ref<GameObject> target;
    Ref<Holder> peer;
    TemplateRef spawn;
    bool targetSetAtAwake = false;
    void awake() override { targetSetAtAwake = bool(target); }
};
const auto reg = registerComponent<Holder>("Holder")
                     .field("speed", &Holder::speed)
                     .field("target", &Holder::target)
                     .field("peer", &Holder::peer)
                     .field("spawn", &Holder::spawn);

// A content folder written by the test.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sd-content-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "templates");
        write("project.json", R"({"layers": {"8": "Ground"}, "tags": ["Player"], "buildList": ["A", "B"]})");
        write("templates/fighter.json", R"({"name": "Fighter", "children": [
            {"name": "Root", "children": [{"name": "Body", "tag": "Player", "components": [{"type": "Holder", "target": "Root"}]}]},
            {"name": "Brain", "components": [{"type": "Holder", "target": "Root/Body", "peer": "Root/Body"}]}]})");
        Log::setEcho(false);
    }
    void TearDown() override {
        Log::setEcho(true);
        fs::remove_all(dir);
    }
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    std::unique_ptr<Content> load() {
        auto c = std::make_unique<Content>(dir);
        std::string error;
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
    rt.setSceneSource(&content);
    ASSERT_TRUE(rt.loadSceneNow("A"));
    GameObject* body = rt.find("Player1/Root/Body");
    ASSERT_NE(body, nullptr);
    auto* h = body->getComponent<Holder>();
    EXPECT_FLOAT_EQ(h->speed, 18);
    EXPECT_EQ(h->target.get(), rt.find("Player1/Root")) << "template paths resolve from the instance root";
    EXPECT_TRUE(h->targetSetAtAwake);
    EXPECT_FALSE(rt.find("Player1/Brain", true)->activeSelf());
    auto* brain = rt.find("Player1/Brain", true)->getComponent<Holder>();
    EXPECT_EQ(brain->peer.get(), h);
    auto* cam = rt.find("Camera")->getComponent<Holder>();
    EXPECT_EQ(cam->target.get(), body);
    ASSERT_TRUE(cam->spawn);
    EXPECT_EQ(body->tag(), "Player");
    EXPECT_FLOAT_EQ(rt.find("Player1")->transform().position().x, 3);
}

TEST_F(ContentFixture, ClonesResolveTheirOwnReferences) {
    auto content = load();
    content->makeCurrent();
    Runtime rt;
    const Template* t = content->findTemplate("fighter");
    ASSERT_NE(t, nullptr);
    GameObject* a = instantiate(TemplateRef{t}, {1, 0}, 0);
    GameObject* b = instantiate(TemplateRef{t}, {5, 0}, 0);
    ASSERT_TRUE(a && b);
    auto* brainB = b->transform().find("Brain")->gameObject().getComponent<Holder>();
    EXPECT_EQ(brainB->target.get(), &b->transform().find("Root/Body")->gameObject());
}

TEST_F(ContentFixture, BadContentNamesFileObjectAndField) {
    struct Case {
        const char* scene;
        const char* expected;
    } cases[] = {
        {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})", "X: Nope: unknown component"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "sped": 1}]}]})", "X: Holder.sped: unknown field"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "speed": "fast"}]}]})",
         "X: Holder.speed: expected a number"},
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
    for (const auto& c : cases) {
        write("scenes/A.json", c.scene);
        auto content = load();
        Runtime rt;
        rt.setSceneSource(content.get());
        std::string line;
        Log::setSink([&](Log::Level, std::string_view t) { line = std::string(t); });
        EXPECT_FALSE(rt.loadSceneNow("A"));
        Log::setSink({});
        EXPECT_NE(line.find("A.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
        EXPECT_EQ(rt.objectCount(), 0u) << "a failed load leaves nothing behind";
        std::vector<std::string> errors;
        Runtime scratch;
        EXPECT_FALSE(content->checkAll(scratch, errors));
    }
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
    rt.keepAcrossLoads(rt.find("Keeper"));
    rt.loadScene(1);
    EXPECT_NE(rt.find("OnlyA"), nullptr) << "a load waits for the end of the frame";
    rt.tick(1.0 / 60);
    EXPECT_EQ(rt.find("OnlyA"), nullptr);
    EXPECT_NE(rt.find("OnlyB"), nullptr);
    EXPECT_NE(rt.find("Keeper"), nullptr);
    EXPECT_EQ(rt.sceneBuildIndex(), 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(ContentFixture, ComponentsCanStartDisabledFromContentAndOverrides) {
    write("scenes/A.json", R"({"objects": [
        {"name": "Plain", "components": [{"type": "Holder", "enabled": false}]},
        {"template": "fighter", "name": "P", "overrides": {"Brain": {"components": {"Holder": {"enabled": false}}}}}]})");
    auto content = load();
    Runtime rt;
    rt.setSceneSource(content.get());
    ASSERT_TRUE(rt.loadSceneNow("A"));
    EXPECT_FALSE(rt.find("Plain")->getComponent<Holder>()->enabled());
    EXPECT_FALSE(rt.find("P/Brain")->getComponent<Holder>()->enabled());
    EXPECT_TRUE(rt.find("P/Root/Body")->getComponent<Holder>()->enabled());
}

TEST_F(ContentFixture, SceneReloadsBuildFromTheFirstLoadNotTheFile) {
    write("scenes/A.json", R"({"objects": [{"name": "Arena", "components": [{"type": "Holder", "speed": 4}]}]})");
    auto content = load();
    Runtime rt;
    rt.setSceneSource(content.get());
    ASSERT_TRUE(rt.loadSceneNow("A"));
    rt.find("Arena")->getComponent<Holder>()->speed = 9.0f;
    // Later loads (every round reloads its arena) neither read nor parse it again.
    fs::remove(dir / "scenes" / "A.json");
    ASSERT_TRUE(rt.loadSceneNow("A"));
    ASSERT_NE(rt.find("Arena"), nullptr);
    EXPECT_EQ(rt.find("Arena")->getComponent<Holder>()->speed, 4.0f) << "a fresh build, not the old objects";
    EXPECT_FALSE(rt.loadSceneNow("Missing")) << "a scene that fails is not kept as loaded";
}
