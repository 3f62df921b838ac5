// The publisher's screens as content: loaded headless, rendered, and driven
// through synthesised mouse events on the engine's UI.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/data/StringTable.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HeadlessAdPresenter.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostInbox.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/systems/EngineSystems.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/StoredSettings.h"
#include "game/publisher/AdMore.h"
#include "game/publisher/EngineUiBindings.h"
#include "game/publisher/PanelAdPresenter.h"
#include "game/publisher/PublisherConfig.h"
#include "game/publisher/UiBindings.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

// The content folder, remembering every scene asked for (even ones it lacks).
class RecordingContent final : public engine::SceneSource {
public:
    // Only a reference is kept, so the content must outlive this wrapper; Screens declares content
    // before scenes for that reason.
    explicit RecordingContent(engine::Content& content) : content_(content) {}
    std::vector<std::string> asked;
    bool buildScene(engine::Runtime& runtime, const std::string& name, std::vector<engine::GameObject*>& roots) override {
        asked.push_back(name);
        return content_.buildScene(runtime, name, roots);
    }
    std::string sceneAt(int index) const override { return content_.sceneAt(index); }
    int buildIndexOf(const std::string& name) const override { return content_.buildIndexOf(name); }

private:
    engine::Content& content_;
};

class Screens : public ::testing::Test {
protected:
    Screens() : content(SD_SOURCE_DIR "/content"), scenes(content) {
        engine::Log::setEcho(false);
        std::string error;
        EXPECT_TRUE(content.loadProject(error)) << error;
        content.makeCurrent();
        engine::EngineSystemsOptions options;
        options.contentDir = SD_SOURCE_DIR "/content";
        // Frames are drawn into memory at 960 by 540, where whiteShare can read single pixels
        // without a window.
        options.drawHeadless = true;
        options.headlessWidth = 960;
        options.headlessHeight = 540;
        systems = engine::EngineSystems::create(rt, options, error);
        EXPECT_NE(systems, nullptr) << error;
        engine::StringTable::current().setLanguage("zh");
        render = &systems->render();
        publisher::PublisherConfig::setCurrent(
            publisher::PublisherConfig::load(SD_SOURCE_DIR "/content/publisher.json"));
        host = std::make_unique<engine::DesktopHost>(publisher::PublisherConfig::current().desktopHost(), ads,
                                                     engine::HostInbox::instance());
        engine::HostBridge::setCurrent(host.get());
        // These are the engine's own bindings, not FakeUi, so a button's listener runs only when a
        // mouse event really reaches it on screen.
        publisher::EngineUiBindings::install();
        rt.setSceneSource(&scenes);
    }
    ~Screens() override {
        // Objects end first, while the systems, bindings and host they were using are still there.
        // The global pointers are cleared before the members they point at are destroyed.
        rt.destroyAll();
        systems.reset();
        publisher::UiBindings::current() = {};
        engine::HostBridge::setCurrent(nullptr);
        publisher::PublisherConfig::setCurrent({});
        engine::Log::setEcho(true);
    }

    // The assertion leaves only this helper, not the calling test. The two ticks come before any
    // look at the pixels, because the frame has to be drawn with the new scene in it.
    void open(const std::string& scene) {
        ASSERT_TRUE(rt.loadSceneNow(scene)) << scene;
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.tick(1.0 / 60.0);
    }
    void seconds(double s) {
        // Steps of 0.25 add up exactly in binary, so 2.5 makes ten ticks, with the last one
        // starting at 2.25.
        for (double t = 0; t < s; t += 0.25) rt.tick(0.25);
    }

    // Returns null after a non-fatal failure, which is why the helpers below test the pointer.
    // Hidden objects are found as well; otherwise a test could not check that something is hidden.
    engine::GameObject* object(const std::string& path) {
        // Paths are written as in content; the runtime's finder takes them without the root slash.
        engine::GameObject* go = rt.find(std::string_view(path).substr(path.starts_with('/') ? 1 : 0), true);
        EXPECT_NE(go, nullptr) << path << " in " << rt.sceneName();
        return go;
    }

    // Where the object is on screen: its own rectangle, or the one it fills.
    engine::Rect screenRect(const std::string& path) {
        engine::GameObject* go = object(path);
        // Climbs from the object to the nearest ancestor with a RectTransform, so an object
        // without one is measured by the area it sits in.
        for (engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
            if (auto* rect = t->gameObject().getComponent<engine::RectTransform>()) return rect->screenRect();
        }
        return {};
    }

    // Share of near-white pixels (the screens' text colour) over the object.
    double whiteShare(const std::string& path) {
        const engine::Rect r = screenRect(path);
        int white = 0;
        int all = 0;
        // Edges are cut to whole pixels and the far edge is left out: a rectangle from 10.6 to
        // 14.2 reads columns 10 to 13.
        for (int y = int(r.min.y); y < int(r.max.y); ++y) {
            for (int x = int(r.min.x); x < int(r.max.x); ++x, ++all) {
                const engine::Color c = render->frame().pixel(x, y);
                white += (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ? 1 : 0;
            }
        }
        // An area without a single pixel gives -1 rather than a division by zero, and -1 also
        // fails the lower limit in expectTextDrawn.
        return all ? double(white) / all : -1.0;
    }

    // SDL_Event is a union, so the position must go into the member that belongs to the type:
    // motion for moves, button for presses and releases. The event goes straight to the UI, past
    // SDL's own queue.
    void mouse(Uint32 type, engine::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = int(at.x);
            e.motion.y = int(at.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(at.x);
            e.button.y = int(at.y);
        }
        render->events().dispatch(e);
    }
    // Clicks the middle of the object on screen, then lets a frame run.
    void click(const std::string& path) {
        // The click aims at a point, not at the object: whatever lies on top there receives it.
        // The advert test relies on this to show that the panel covers the menu.
        const engine::Vec2 at = screenRect(path).center();
        mouse(SDL_MOUSEMOTION, at);
        mouse(SDL_MOUSEBUTTONDOWN, at);
        mouse(SDL_MOUSEBUTTONUP, at);
        // Scene loads asked for by a listener take effect in this frame, so a test can read the
        // scene name right after a click.
        frames(1);
    }
    std::string text(const std::string& path) {
        engine::GameObject* go = object(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        // The marker keeps a missing Text component apart from a label that is merely empty.
        return t ? t->text : "<no text>";
    }

    engine::Content content;
    // Members end in reverse order, so scenes goes before the content it refers to.
    RecordingContent scenes;
    engine::Runtime rt;
    std::unique_ptr<engine::EngineSystems> systems;
    // Points into systems and is valid only as long as that is.
    engine::RenderSystem* render = nullptr;
    engine::HeadlessAdPresenter ads;
    std::unique_ptr<engine::DesktopHost> host;
};

// Text is drawn where the title is: some white, far from a filled box.
void expectTextDrawn(double share, const std::string& what) {
    // A share of 0.05 passes; 0 means nothing was drawn, and a solid white box comes out near 1.
    EXPECT_GT(share, 0.01) << what << " shows no text";
    EXPECT_LT(share, 0.6) << what << " is a blank box, not text";
}

TEST_F(Screens, EachScreenRendersItsTitle) {
    const struct {
        const char* scene;
        const char* title;
    } cases[] = {
        {"Policy", "/PolicyCanvas/Panel/Title"},
        {"Policy", "/PolicyCanvas/Panel/Agree/Label"},
        {"Home", "/HomeCanvas/Title"},
        {"Home", "/HomeCanvas/StartButton/Label"},
        {"Home", "/奖励界面/抽奖/主抽奖/领取/Label"},
        {"Menu", "/MenuCanvas/MainPanel/HomeButton/Label"},
    };
    for (const auto& c : cases) {
        open(c.scene);
        expectTextDrawn(whiteShare(c.title), std::string(c.scene) + " " + c.title);
    }
}

TEST_F(Screens, SplashShowsTheTitleThenOpensTheConsentScreen) {
    // The splash switches the log off for good: run it in a child.
    const std::string out = pubtest::inChild([&] {
        open("Splash");
        // The title has to be measured before time passes, because by the end of the 2.5 s the
        // splash has given way to the consent screen.
        const double title = whiteShare("/SplashCanvas/Title");
        const bool noticeHidden = !object("/SplashCanvas/Notice/policy")->activeInHierarchy();
        seconds(2.5);
        return std::string(title > 0.01 && title < 0.6 ? "title " : "no title ") +
               (noticeHidden ? "notice hidden " : "notice shown ") + rt.sceneName();
    });
    EXPECT_EQ(out, "title notice hidden Policy");
}

TEST_F(Screens, RefusingStaysAndAgreeingLoadsTheMenu) {
    // Agreeing switches the log off for the whole process, so this runs in a child too. The scene
    // name is read between the two clicks; had refusing led anywhere, the first word would not be
    // "Policy".
    const std::string out = pubtest::inChild([&] {
        open("Policy");
        click("/PolicyCanvas/Panel/Refuse");
        std::string seen = rt.sceneName();
        click("/PolicyCanvas/Panel/Agree");
        frames(1);
        return seen + " " + rt.sceneName();
    });
    EXPECT_EQ(out, "Policy Menu");
}

TEST_F(Screens, MenuAndHomeLeadToEachOther) {
    open("Menu");
    click("/MenuCanvas/MainPanel/HomeButton");
    ASSERT_EQ(rt.sceneName(), "Home");
    EXPECT_TRUE(object("/奖励界面/主页")->activeInHierarchy());
    click("/HomeCanvas/BackButton");
    EXPECT_EQ(rt.sceneName(), "Menu");
    // The bar must still be found on the menu: it outlives the scene change and is only switched
    // off.
    EXPECT_FALSE(object("/奖励界面/主页")->activeInHierarchy()) << "the kept reward bar hides on the menu";
}

TEST_F(Screens, HomeButtonsReachTheRewardsAndStartTheStoredLevel) {
    StoredSettings::Level.write(4);
    // The flag is static, so a test that ran earlier in this process may have left it changed.
    AdMore::onceGame = true;  // as at the first home screen of a run
    open("Home");
    EXPECT_EQ(text("/奖励界面/主页/体力/Value"), "10") << "first run fills the stamina";
    EXPECT_EQ(text("/奖励界面/主页/金币/Value"), "0");
    EXPECT_EQ(text("/HomeCanvas/Email"), "客服邮箱：service@stickduel.games");
    EXPECT_FALSE(object("/HomeCanvas/MoreGameEntry")->activeInHierarchy()) << "the host hides more games";

    // The coins add up step by step: 0 at the start, 10 after the rewarded advert, 15 once the
    // single claim adds 5.
    click("/奖励界面/主页/金币/金币激励");
    EXPECT_EQ(text("/奖励界面/主页/金币/Value"), "10");
    // Today's glow opens the claim dialog; a single claim gives day one's coins.
    click("/奖励界面/签到/主签到/Day1/guang");
    click("/奖励界面/签到/领取/单倍领取");
    EXPECT_EQ(text("/奖励界面/主页/金币/Value"), "15");
    EXPECT_TRUE(object("/奖励界面/签到/签到成功")->activeInHierarchy());

    click("/HomeCanvas/StartButton");
    ASSERT_FALSE(scenes.asked.empty());
    // What counts is the scene asked for, not the one loaded, so the check holds whether or not
    // the content has a scene of that name.
    EXPECT_EQ(scenes.asked.back(), "5") << "the start button loads the stored level plus one";
}

TEST_F(Screens, AdvertPanelShowsAndItsCloseButtonReportsOnce) {
    open("Menu");
    publisher::PanelAdPresenter presenter;
    int closed = 0;
    presenter.show(engine::AdPresenter::Kind::Reward, [&] { ++closed; });
    frames(1);
    expectTextDrawn(whiteShare("/AdvertPanel/Title"), "advert title");
    EXPECT_EQ(text("/AdvertPanel/Kind"), "激励视频广告");
    // The panel takes the clicks meant for the menu below it.
    click("/MenuCanvas/MainPanel/HomeButton");
    EXPECT_EQ(rt.sceneName(), "Menu");
    // Only the menu itself was ever asked for, so the covered button did not even start a load.
    EXPECT_EQ(scenes.asked.size(), 1u);

    click("/AdvertPanel/Close");
    EXPECT_EQ(closed, 1);
    frames(1);
    // The runtime is asked directly because object() would report the missing panel as a failure.
    // The panel may last until the frame after its close button is clicked.
    EXPECT_EQ(rt.find("AdvertPanel", true), nullptr);
}

}  // namespace
