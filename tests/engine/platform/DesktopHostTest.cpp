// The desktop host: adverts through the presenter, a closed reward advert
// reported to the object and operation it is configured with, and Set
// queries answered from its table, all delivered by the inbox.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HeadlessAdPresenter.h"
#include "engine/platform/HostInbox.h"

namespace {

using Kind = engine::AdPresenter::Kind;

// Records what reaches it through the inbox, so the tests can check both how often and with which
// value.
struct HostListener : engine::Component {
    int rewards = 0;
    std::vector<std::string> answers;
    void rewarded() { ++rewards; }
    void answer(std::string value) { answers.push_back(std::move(value)); }
};
// The host is given its targets as strings, so the operation names registered here must match
// rewardMethod and the names passed to call().
const auto hostTestListenerRegistration = engine::registerComponent<HostListener>("HostTestListener")
                     .op("rewarded", &HostListener::rewarded)
                     .op("answer", &HostListener::answer);

class DesktopHostTest : public ::testing::Test {
protected:
    // Only SetPolicy has an answer in the table, which leaves any other query free to test the
    // unanswered case.
    engine::DesktopHost::Config config() const {
        return {.answers = {{"SetPolicy", "1"}}, .rewardObject = "Receiver", .rewardMethod = "rewarded"};
    }

    sdtest::LogCapture log_;
    engine::Runtime runtime_;
    // Members are initialized in the order they are declared, so runtime_ has to stand above this
    // line. The object in the runtime owns the listener; this is only a pointer to it.
    HostListener* listener_ = runtime_.createObject("Receiver")->addComponent<HostListener>();
    engine::HeadlessAdPresenter ads_;
    engine::HostInbox inbox_;
};

TEST_F(DesktopHostTest, OnlyAClosedRewardAdvertReachesTheConfiguredTarget) {
    engine::DesktopHost host(config(), ads_, inbox_);
    host.call("ShowAD_YS");
    host.call("ShowAD_JL");
    host.call("ShowJLVideo");
    host.call("StartGame");
    // Four calls open three adverts, as StartGame shows none.
    ASSERT_EQ(ads_.openCount(), 3u);
    int rewards = 0;
    // Adverts close in the order they were opened, so the expected count of rewards runs 0, 1, 1.
    for (Kind kind : {Kind::Custom, Kind::Reward, Kind::Video}) {
        EXPECT_EQ(ads_.oldestKind(), kind);
        ads_.closeOldest();
        EXPECT_EQ(listener_->rewards, rewards) << "nothing before the inbox delivers";
        inbox_.deliver();
        if (kind == Kind::Reward) ++rewards;
        EXPECT_EQ(listener_->rewards, rewards);
    }
    EXPECT_TRUE(log_.errors().empty()) << log_.allErrors();
}

TEST_F(DesktopHostTest, ARewardAdvertClosedAfterItsHostIsGoneIsStillReported) {
    {
        engine::DesktopHost host(config(), ads_, inbox_);
        host.call("ShowAD_JL");
    }
    // The host no longer exists here, so the report of the closed advert must not rely on it.
    ASSERT_TRUE(ads_.closeOldest());
    inbox_.deliver();
    EXPECT_EQ(listener_->rewards, 1);
}

TEST_F(DesktopHostTest, AnswersOnlyTheConfiguredSetQueries) {
    engine::DesktopHost host(config(), ads_, inbox_);
    // The answer is the table's "1" and not the "-1" sent along with the call. SetEmail is not in
    // the table and gets no answer at all, not even its own "x".
    host.call("SetPolicy", "Receiver", "answer", "-1");
    host.call("SetEmail", "Receiver", "answer", "x");
    EXPECT_TRUE(listener_->answers.empty()) << "answers come with the next delivery";
    inbox_.deliver();
    EXPECT_EQ(listener_->answers, std::vector<std::string>{"1"});
    EXPECT_EQ(ads_.openCount(), 0u);
}

}  // namespace
