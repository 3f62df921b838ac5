/*
 * Checks the small entry components behind the publisher's buttons, labels and start screens by
 * what they ask of the host and which scenes they request. A component queries the host when it is
 * enabled; the test then plays the host's part and posts an answer to the inbox, which finds its
 * target by object and method name in the next frame. Clicks run through FakeUi and scene loads
 * through RecordingScenes, so no real screen is needed. Checks that silence the log for good run
 * in a child process.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HeadlessAdPresenter.h"
#include "engine/platform/HostInbox.h"
#include "game/common/StoredSettings.h"
#include "game/publisher/EmailManager.h"
#include "game/publisher/HWZhuXiao.h"
#include "game/publisher/MoreGameManager.h"
#include "game/publisher/PolicyManager.h"
#include "game/publisher/Splansh2024.h"
#include "game/publisher/VivoStart.h"
#include "game/publisher/homeSrc.h"
#include "tests/game/publisher/PublisherTestSupport.h"

using namespace pubtest;
using engine::GameObject;
using Strings = std::vector<std::string>;

namespace {

class Entries : public PublisherTest {
protected:
    // Posting only queues the answer; the frame delivers it. Since the target is found by name,
    // objects that live side by side need different names, such as "Mail" and "Mail2".
    void answer(const std::string& object, const std::string& method, const std::string& value) {
        engine::HostInbox::instance().post({object, method, value});
        runFrames(1);
    }
    // Built after the base fixture and destroyed before it, so the bindings are in place before a
    // test adds its first component.
    FakeUi ui;
};

// One row per component: how to add it, the host method it queries, the method that takes the
// answer, and the host call its click makes. PolicyManager's row gives
// "SetPolicy(EntryPolicyManager,setPolicy,-1)" and, on a click, "Policy".
struct ClickEntryCase {
    const char* type;
    std::function<void(GameObject&)> add;
    const char* query;
    const char* reply;
    const char* click;
};

const ClickEntryCase kClickEntries[] = {
    {"PolicyManager", [](GameObject& g) { g.addComponent<PolicyManager>(); }, "SetPolicy", "setPolicy", "Policy"},
    {"MoreGameManager", [](GameObject& g) { g.addComponent<MoreGameManager>(); }, "SetMoreGame", "setMoreGame",
     "MoreGame"},
    {"HWZhuXiao", [](GameObject& g) { g.addComponent<HWZhuXiao>(); }, "SetZhuXiao", "setZhuXiao", "CleanPackageData"},
};

}  // namespace

TEST_F(Entries, ClickEntriesQueryAtEveryEnableAndWireTheirClickOnce) {
    for (const auto& c : kClickEntries) {
        SCOPED_TRACE(c.type);
        host.calls.clear();
        GameObject* go = rt.createObject(std::string("Entry") + c.type);
        // The object is already active, so adding the component sends the first query; switching
        // it off and on twice adds the other two.
        c.add(*go);
        go->setActive(false);
        go->setActive(true);
        go->setActive(false);
        go->setActive(true);
        const std::string query = std::string(c.query) + "(" + go->name() + "," + c.reply + ",-1)";
        EXPECT_EQ(host.calls, (Strings{query, query, query}));
        host.calls.clear();
        EXPECT_TRUE(ui.click(go));
        // A single call after three enables shows that the listener was added once; adding it at
        // each enable would give three.
        EXPECT_EQ(host.calls, Strings{c.click});
    }
}

TEST_F(Entries, AnswerMinusOneHidesTheEntryAndOtherAnswersChangeNothing) {
    for (const auto& c : kClickEntries) {
        SCOPED_TRACE(c.type);
        GameObject* go = rt.createObject(std::string("Entry") + c.type);
        c.add(*go);
        answer(go->name(), c.reply, "1");
        EXPECT_TRUE(go->activeSelf());
        answer(go->name(), c.reply, "-1");
        EXPECT_FALSE(go->activeSelf());
        EXPECT_TRUE(log.has("隐藏" + go->name()));
    }
}

TEST_F(Entries, DesktopHostAnswersOnlyTheConfiguredQueries) {
    engine::HeadlessAdPresenter presenter;
    // Only SetPolicy has an answer configured. The other query leaves a log line and nothing else,
    // so its object stays visible.
    engine::DesktopHost desktop({.answers = {{"SetPolicy", "-1"}}}, presenter, engine::HostInbox::instance());
    engine::HostBridge::setCurrent(&desktop);
    GameObject* policy = rt.createObject("Policy");
    policy->addComponent<PolicyManager>();
    GameObject* more = rt.createObject("More");
    more->addComponent<MoreGameManager>();
    EXPECT_TRUE(policy->activeSelf()) << "the answer comes with the next frame";
    runFrames(1);
    EXPECT_FALSE(policy->activeSelf());
    EXPECT_TRUE(more->activeSelf());
    EXPECT_TRUE(log.has("host call SetMoreGame(More, setMoreGame, -1)"));
}

TEST_F(Entries, EmailShowsTheAnsweredAddressOrHidesWithItsLabelUntouched) {
    publisher::PublisherConfig config;
    config.serviceMailDomain = "mail.example";
    publisher::PublisherConfig::setCurrent(config);
    GameObject* go = rt.createObject("Mail");
    // Kept inactive until the label and test value are set, because the query goes out on enabling
    // and has to carry the 7.
    go->setActive(false);
    auto* mail = go->addComponent<EmailManager>();
    mail->EmailNum.object = go;
    mail->TestValue = "7";
    go->setActive(true);
    EXPECT_EQ(host.calls, Strings{"SetEmail(Mail,setEmail,7)"});
    EXPECT_FALSE(ui.interactable(go)) << "the label is no button";

    answer("Mail", "setEmail", "kefu");
    EXPECT_EQ(ui.text(go), "客服邮箱：kefu@mail.example");

    GameObject* other = rt.createObject("Mail2");
    auto* hidden = other->addComponent<EmailManager>();
    hidden->EmailNum.object = other;
    answer("Mail2", "setEmail", "-1");
    EXPECT_FALSE(other->activeSelf());
    // Checks that no text was ever written, which an empty result from text() could not tell apart
    // from an empty label.
    EXPECT_FALSE(ui.hasText(other));
}

TEST_F(Entries, HomeStartLoadsTheSceneAfterTheStoredLevel) {
    auto* start = rt.createObject("Start")->addComponent<homeSrc>();
    // Without this a scene load could end the object, and the second start below needs it again.
    rt.keepAcrossLoads(&start->gameObject());
    start->开始游戏();
    runFrames(1);
    StoredSettings::Level.write(4);
    start->开始游戏();
    runFrames(1);
    // With nothing stored yet the level counts as 0 and scene "1" is asked for; after 4 is written
    // it is "5".
    EXPECT_EQ(scenes.loaded, (Strings{"1", "5"}));
}

TEST_F(Entries, StartScreenOpensTheConsentSceneAfterTwoSecondsWhenIndexIsZero) {
    for (int index : {0, 1}) {
        scenes.loaded.clear();
        // The reference turns empty when its object ends, so the clean-up below can tell whether
        // there is anything left to destroy.
        engine::Ref<GameObject> go = rt.createObject("Start");
        go->setActive(false);
        go->addComponent<VivoStart>()->m_index = index;
        go->setActive(true);
        // Seven ticks of 0.25 s stop just short of the two seconds; the two that follow reach 2.25
        // s and pass them.
        runSeconds(1.75);
        EXPECT_TRUE(scenes.loaded.empty());
        runSeconds(0.5);
        EXPECT_EQ(scenes.loaded, index == 0 ? Strings{"Policy"} : Strings{}) << index;
        if (go) rt.destroyImmediate(go.get());  // unless the scene load has ended it
    }
}

// Both switch the log off for the rest of the process: each runs in a child.
TEST_F(Entries, AgreeSilencesTheLogAndLoadsTheMenu) {
    const std::string got = inChild([&] {
        // Index 1 keeps the timed load of the consent scene out of the way, so the first recorded
        // scene comes from Agree.
        rt.createObject("Consent")->addComponent<VivoStart>()->m_index = 1;
        rt.find("Consent")->getComponent<VivoStart>()->Agree();
        runFrames(1);
        return scenes.loaded.at(0) + (engine::Log::enabled() ? " log on" : " log off");
    });
    EXPECT_EQ(got, "Menu log off");
}

TEST_F(Entries, SplashShowsItsPolicyNoticeOncePerProcess) {
    const std::string got = inChild([&] {
        // The notice has to exist, hidden, before the splash is enabled, so the object is switched
        // on last. Both splashes run in the same child because the memory of having shown the
        // notice lasts as long as the process.
        auto splash = [&] {
            GameObject* go = rt.createObject("Splash");
            go->setActive(false);
            go->addComponent<Splansh2024>();
            GameObject* notice = rt.createObject("policy", go);
            notice->setActive(false);
            go->setActive(true);
            return go;
        };
        GameObject* first = splash();
        runSeconds(3.25);
        GameObject* second = splash();
        runSeconds(3.25);
        // Looks at the notice's own switch. The second splash is off, so activeInHierarchy would
        // be false there whatever had happened to the notice.
        auto shown = [](GameObject* go) { return go->transform().find("policy")->gameObject().activeSelf(); };
        return std::string(shown(first) ? "first shown" : "first hidden") + ", " +
               (second->activeSelf() ? "second active" : "second off") + ", " +
               (shown(second) ? "notice shown" : "notice hidden");
    });
    EXPECT_EQ(got, "first shown, second off, notice hidden");
}
