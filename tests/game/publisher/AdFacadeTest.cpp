/*
 * Follows advert requests from a screen's ShowAD through the ADSS facade to the host, and the
 * reward back into Total_Cash. Most tests let a recording host list the calls and invoke
 * RVCallBack themselves. The later ones post messages to the HostInbox, which are delivered when a
 * frame runs. The look-up of the facade, the single start of the region look-up and the child
 * search of MyHelper are covered as well.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/DesktopHost.h"
#include "engine/platform/HeadlessAdPresenter.h"
#include "engine/platform/HostInbox.h"
#include "game/common/StoredSettings.h"
#include "game/publisher/ADSS.h"
#include "game/publisher/AreaAdMgr.h"
#include "game/publisher/MyHelper.h"
#include "game/publisher/ShowAD.h"
#include "tests/game/publisher/PublisherTestSupport.h"

using namespace pubtest;
using StoredSettings::Total_Cash;
using Strings = std::vector<std::string>;
using engine::GameObject;

namespace {

class AdFacade : public PublisherTest {
protected:
    // The counter is static and outlives a test, so it is reset to make the alternation start with
    // the custom advert.
    AdFacade() { ShowAD::ADtpeyNum = 0; }

    ShowAD* screen(bool enableShow = false, bool jlShow = false, bool different = false) {
        auto* go = rt.createObject("Screen");
        // The object stays inactive while the flags are set. The enable step then runs with the
        // final flags, and only when a test activates the object.
        go->setActive(false);
        auto* ad = go->addComponent<ShowAD>();
        ad->isEnableShow = enableShow;
        ad->isJLShow = jlShow;
        ad->isDiffrentAD = different;
        return ad;
    }
};

}  // namespace

TEST_F(AdFacade, RewardActionPaysForEveryCallBackOnceArmed) {
    ShowAD* ad = screen();
    ADSS::Ins()->RVCallBack();
    EXPECT_EQ(Total_Cash.read(), 0) << "no reward action in a fresh process";

    // Show_JL() arms the reward action, which is not used up by a callback: two callbacks pay 500
    // each, and a third after another request brings the total to 1500.
    ad->Show_JL();
    ADSS::Ins()->RVCallBack();
    ADSS::Ins()->RVCallBack();
    EXPECT_EQ(Total_Cash.read(), 1000);

    ADSS::Ins()->ShowRewardVideoAd();
    ADSS::Ins()->RVCallBack();
    EXPECT_EQ(Total_Cash.read(), 1500) << "ShowRewardVideoAd keeps the armed action";
    EXPECT_EQ(host.calls, (Strings{"ShowAD_JL", "ShowAD_JL"}));
}

TEST_F(AdFacade, DifferentTypeAlternatesCustomAndRewardVideoAcrossScreens) {
    ShowAD* first = screen();
    ShowAD* second = screen();
    first->ShowDiffrentTypeAD();
    // The turn is shared between screens: the second one continues with the reward video instead
    // of starting at the custom advert.
    second->ShowDiffrentTypeAD();
    first->ShowDiffrentTypeAD();
    EXPECT_EQ(host.calls, (Strings{"ShowAD_YS", "ShowJLVideo", "ShowAD_YS"}));
}

TEST_F(AdFacade, EnableStepRequestsInOrderEachTimeTheScreenIsEnabled) {
    ShowAD* ad = screen(true, true);
    ad->gameObject().setActive(true);
    // Disabling requests nothing, so two activations give exactly two pairs of calls.
    ad->gameObject().setActive(false);
    ad->gameObject().setActive(true);
    EXPECT_EQ(host.calls, (Strings{"ShowAD_YS", "ShowJLVideo", "ShowAD_YS", "ShowJLVideo"}));
}

TEST_F(AdFacade, InsFindsThePlacedFacadeOrMakesOneKeptAcrossLoads) {
    auto* placed = rt.createObject("Ads")->addComponent<ADSS>();
    EXPECT_EQ(ADSS::Ins(), placed);
    // The count stays at one object, which shows that Ins() found the placed facade and created
    // nothing.
    EXPECT_EQ(rt.objectCount(), 1u);

    placed->gameObject().setActive(false);
    ADSS* made = ADSS::Ins();
    ASSERT_NE(made, placed) << "an inactive facade is not found";
    EXPECT_EQ(made->gameObject().name(), "ADSS");
    EXPECT_TRUE(made->gameObject().keptAcrossLoads());
    EXPECT_EQ(ADSS::Ins(), made);
}

TEST_F(AdFacade, ScreensStartEachLookUpOnce) {
    screen()->gameObject().setActive(true);
    screen()->gameObject().setActive(true);
    // Both screens have been enabled by now, yet there is one manager and one error line, so the
    // second screen did not start the look-up again.
    runFrames(2);
    std::vector<AreaAdMgr*> managers;
    rt.findObjectsOfType(managers);
    EXPECT_EQ(managers.size(), 1u);
    EXPECT_EQ(log.errors(), Strings{"Failed to get city address: no region look-up host is set"});
}

TEST_F(AdFacade, HomeLoadsTheHomeScene) {
    screen()->首页();
    runFrames(1);
    EXPECT_EQ(scenes.loaded, Strings{"Home"});
}

// The desktop host end to end: the stand-in advert, its close button, and
// the reward reported back on the main thread.
TEST_F(AdFacade, DesktopRewardAdvertReportsTheRewardOnTheMainThread) {
    engine::HeadlessAdPresenter presenter;
    engine::DesktopHost desktop(publisher::PublisherConfig{}.desktopHost(), presenter, engine::HostInbox::instance());
    // Replaces the recording host, so requests now open adverts in the presenter.
    engine::HostBridge::setCurrent(&desktop);
    ShowAD* ad = screen();

    ad->ShowCustomAd();
    ad->Show_JL();
    ASSERT_EQ(presenter.openCount(), 2u);
    EXPECT_EQ(presenter.oldestKind(), engine::AdPresenter::Kind::Custom);
    // The custom advert was opened first and is closed first. Both closings together pay 500, so
    // the custom one earns nothing.
    presenter.closeOldest();
    EXPECT_EQ(presenter.oldestKind(), engine::AdPresenter::Kind::Reward);
    presenter.closeOldest();
    EXPECT_EQ(Total_Cash.read(), 0) << "the reward waits for the main thread's frame";
    runFrames(1);
    EXPECT_EQ(Total_Cash.read(), 500);

    // Posts from another thread, as a host may. The join guarantees that the message is in the
    // inbox before the next frame, and the still armed action pays again.
    std::thread([] { engine::HostInbox::instance().post({"ADSS", "RVCallBack", ""}); }).join();
    runFrames(1);
    EXPECT_EQ(Total_Cash.read(), 1000);
    EXPECT_TRUE(log.has("host call ShowAD_JL"));
}

TEST_F(AdFacade, HostMessageWithNoReceiverIsAnErrorLine) {
    rt.createObject("Plain");
    engine::HostInbox::instance().post({"Nobody", "RVCallBack", ""});
    // Here the object exists but has no component that takes the message, while "Nobody" has no
    // object at all. Each case logs its own error.
    engine::HostInbox::instance().post({"Plain", "RVCallBack", "x"});
    runFrames(1);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(AdFacade, FindChildTriesDirectChildrenThenEachChildDepthFirst) {
    GameObject* root = rt.createObject("Root");
    GameObject* a = rt.createObject("A", root);
    // The tree is Root/A/X/T and Root/B/T. Root has no direct child "T" yet, so A's whole subtree
    // is searched before B, and the deeper T wins.
    GameObject* deep = rt.createObject("T", rt.createObject("X", a));
    GameObject* shallow = rt.createObject("T", rt.createObject("B", root));
    EXPECT_EQ(&MyHelper::FindChild(root->transform(), "T")->gameObject(), deep) << "A's subtree comes before B";
    EXPECT_EQ(&MyHelper::FindChild(root->transform(), "B/T")->gameObject(), shallow);
    // Added last, yet found first, because direct children are tried before any subtree.
    GameObject* direct = rt.createObject("T", root);
    EXPECT_EQ(&MyHelper::FindChild(root->transform(), "T")->gameObject(), direct);
    EXPECT_EQ(MyHelper::FindChild(root->transform(), "None"), nullptr);
}
