/*
 * Drives AdMore through its interface: stamina refill, daily sign-in, the prize wheel, purchases
 * and reward buttons. The fixture pins the time zone and the clock, and open() builds the object
 * tree, attaches AdMore and runs its first frame. Tests usually write stored settings before
 * open(), because the start reads them, then click objects by path and check settings, labels and
 * visibility. Another open() acts as a fresh start of the scene with the stored values kept.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/Random.h"
#include "game/common/StoredSettings.h"
#include "game/publisher/AdMore.h"
#include "tests/game/publisher/PublisherTestSupport.h"

using namespace pubtest;
using namespace std::chrono;
using engine::GameObject;

namespace {

// The reward interface as the scene lays it out, with the device in UTC+8
// so that stored milliseconds are those of the UTC clock.
class Rewards : public PublisherTest {
protected:
    Rewards() {
        // The zone belongs to the whole process, so the earlier value is kept for the destructor
        // to put back. An unset variable stays distinct from an empty one.
        if (const char* tz = getenv("TZ")) oldTz_ = tz;
        // POSIX zone strings count the offset westwards, so "CST-8" is eight hours ahead of UTC.
        // The C library takes up the change with tzset().
        setenv("TZ", "CST-8", 1);
        tzset();
        // A static flag that survives from test to test. True makes the next start count as the
        // first of the process.
        AdMore::onceGame = true;
        setNow(sys_days{2024y / March / 6} + 2h);  // 10:00 on the 6th in UTC+8
    }
    // Every part the tests' interface has is found.
    void TearDown() override { EXPECT_TRUE(log.errors().empty()) << log.errors().front(); }

    ~Rewards() override {
        if (oldTz_) {
            setenv("TZ", oldTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // The source reads now_ at each query, so this clock stands still until a test moves it.
    // Running frames does not advance it.
    void setNow(sys_time<milliseconds> moment) {
        now_ = moment;
        publisher::PublisherClock::setSource([this] { return system_clock::time_point(now_); });
    }
    void advance(milliseconds by) { setNow(now_ + by); }
    int64_t nowMillis() const { return now_.time_since_epoch().count(); }

    // Builds the interface, starts its AdMore and returns it.
    AdMore* open() {
        // The previous tree goes away immediately, so two AdMore components never act on the same
        // stored values.
        if (reward_) rt.destroyImmediate(reward_);
        reward_ = rt.createObject("Reward");
        // Inactive until every part and label is in place, because AdMore looks for its parts when
        // it starts.
        reward_->setActive(false);
        for (const char* path :
             {"主页/金币/金币激励", "主页/体力/体力激励", "金币不足/金币激励", "体力/page/inner/home",
              "体力/page/视频体力", "体力/page/金币体力", "体力/获得体力", "签到/领取/双倍领取", "签到/领取/单倍领取",
              "签到/签到成功", "抽奖/主抽奖/关闭", "抽奖/主抽奖/领取", "抽奖/主抽奖/wheelVideo", "抽奖/领取/双倍领取",
              "抽奖/领取/单倍领取", "抽奖/领取成功", "抽奖/prize/Text金币"})
            make(path);
        // Each of the seven days has two marks, both hidden at first: "guang" is shown on the day
        // that can be claimed, "ylq" on days already claimed.
        for (int i = 0; i < 7; ++i) {
            at(make("签到/主签到/day" + std::to_string(i) + "/guang"))->setActive(false);
            at(make("签到/主签到/day" + std::to_string(i) + "/ylq"))->setActive(false);
        }
        // Panels and notices start hidden.
        for (const char* path :
             {"金币不足", "体力", "体力/获得体力", "签到/领取", "签到/签到成功", "抽奖/领取", "抽奖/领取成功"})
            at(path)->setActive(false);
        auto* more = reward_->addComponent<AdMore>();
        // The labels live outside the reward tree and are made once, so they survive its
        // rebuilding and each new AdMore is pointed at the same ones.
        if (!tiLiLabel_) tiLiLabel_ = rt.createObject("TiLiLabel");
        if (!coinLabel_) coinLabel_ = rt.createObject("CoinLabel");
        more->体力Txt.object = tiLiLabel_;
        more->金币Txt.object = coinLabel_;
        reward_->setActive(true);
        runFrames(1);
        return more;
    }

    // Paths start below the Reward object, and hidden parts are found too, which lets tests open a
    // panel before clicking in it.
    GameObject* at(const std::string& path) const {
        engine::Transform* t = reward_->transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    // Whether AdMore has shown the object (its own flag; a panel around it may be hidden).
    bool shown(const std::string& path) const { return at(path)->activeSelf(); }
    void click(const std::string& path) { EXPECT_TRUE(ui.click(at(path))) << path; }
    std::string tiLiText() const { return ui.text(tiLiLabel_); }
    std::string coinText() const { return ui.text(coinLabel_); }

    // Seeds the draws so that the next spin draws d with lo <= d <= hi.
    static void seedForDraw(int lo, int hi) {
        // Tries seeds from 1 upwards until the first draw lies in the wanted span. A span outside
        // 0 to 100 would keep the loop running for ever.
        for (uint64_t seed = 1;; ++seed) {
            engine::Random::seed(seed);
            const int d = engine::Random::range(0, 101);
            if (d >= lo && d <= hi) {
                // The trial draw has moved the generator on, so the seed is set again. Nothing
                // else may draw between this call and the spin.
                engine::Random::seed(seed);
                return;
            }
        }
    }

    FakeUi ui;

private:
    // Makes the objects along the path that are missing; returns the path.
    std::string make(const std::string& path) {
        GameObject* parent = reward_;
        size_t from = 0;
        while (from <= path.size()) {
            // For the last name find() returns npos, which min() turns into the path's length. The
            // position then moves one past the end and the loop finishes.
            const size_t slash = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, slash - from);
            engine::Transform* existing = parent->transform().find(name);
            parent = existing ? &existing->gameObject() : rt.createObject(name, parent);
            from = slash + 1;
        }
        return path;
    }

    GameObject* reward_ = nullptr;
    GameObject* tiLiLabel_ = nullptr;
    GameObject* coinLabel_ = nullptr;
    sys_time<milliseconds> now_;
    std::optional<std::string> oldTz_;
};

}  // namespace

TEST_F(Rewards, FirstRunFillsStaminaAndItsFirstRefillStoresNothing) {
    log.clear();
    open();
    EXPECT_EQ(StoredSettings::TiLi.read(), 10);
    // The first fill happens only while this flag is unset. Tests that need another stamina level
    // therefore write 1 here before open().
    EXPECT_EQ(StoredSettings::TiLiFirst.read(), 1);
    EXPECT_FALSE(store.hasKey("beforeTime"));
    EXPECT_EQ(tiLiText(), "10");
    EXPECT_EQ(coinText(), "0");
}

TEST_F(Rewards, RefillAddsOnePerTwoMinutesUpToTen) {
    // 250 s hold two whole steps of 120 s: 3 becomes 5, while 9 would become 11 and is held at 10.
    // The stamp moves to the current time, which drops the remainder. When less than one step has
    // passed the old stamp stays, so the waiting time is not lost. A stamp in the future adds
    // nothing but is replaced, so that refilling can go on.
    const struct {
        const char* what;
        int tiLi;
        std::string before;
        int expected;
        bool stamped;
    } cases[] = {
        {"250 s: 2 more, capped; the 10 s left are lost", 9, "-250000", 10, true},
        {"250 s from 3", 3, "-250000", 5, true},
        {"under two minutes", 9, "-119999", 9, false},
        {"full", 10, "-1000000", 10, false},
        {"refill time in the future: the clock went back", 5, "+60000", 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoredSettings::TiLiFirst.write(1);
        StoredSettings::TiLi.write(c.tiLi);
        // The offsets are in milliseconds relative to the pinned clock, and the setting is stored
        // as decimal text.
        const std::string before = std::to_string(nowMillis() + std::stoll(c.before));
        StoredSettings::beforeTime.write(before);
        open();
        EXPECT_EQ(StoredSettings::TiLi.read(), c.expected);
        EXPECT_EQ(StoredSettings::beforeTime.read(), c.stamped ? std::to_string(nowMillis()) : before);
        EXPECT_EQ(tiLiText(), std::to_string(c.expected));
    }
}

TEST_F(Rewards, UnreadableRefillTimeCountsFromTheEpoch) {
    StoredSettings::TiLiFirst.write(1);
    StoredSettings::TiLi.write(2);
    StoredSettings::beforeTime.write("soon");
    open();
    EXPECT_EQ(log.errors(), std::vector<std::string>{"stored \"beforeTime\" is not a time: \"soon\""});
    // This error is expected, so it is removed before TearDown, which fails on any line left over.
    log.clear();
    EXPECT_EQ(StoredSettings::TiLi.read(), 10);
    EXPECT_EQ(StoredSettings::beforeTime.read(), std::to_string(nowMillis()));
}

TEST_F(Rewards, RefillTimerRunsEveryTwoMinutes) {
    StoredSettings::TiLiFirst.write(1);
    StoredSettings::TiLi.write(5);
    StoredSettings::beforeTime.write(std::to_string(nowMillis()));
    open();
    for (int expected : {6, 7}) {
        // Two clocks are involved: advance() moves the time used to work out the refill,
        // runSeconds() the engine time that fires the timer. Either alone would add nothing. The
        // extra quarter second leaves room for the frame in which the timer fires.
        advance(120s);
        runSeconds(120.25);
        EXPECT_EQ(StoredSettings::TiLi.read(), expected);
    }
}

TEST_F(Rewards, SeventhSignInPaysThirtyFiveOrSeventyDoubledAndTheCycleRestarts) {
    for (bool doubling : {false, true}) {
        SCOPED_TRACE(doubling ? "double" : "single");
        AdMore::onceGame = true;
        StoredSettings::Coin.write(0);
        // Six days are signed and the last one was the 5th. The clock says the 6th, so the seventh
        // day, index 6, is open.
        StoredSettings::WEEK.write(6);
        StoredSettings::DAY.write(5);
        open();
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(shown("签到/主签到/day" + std::to_string(i) + "/ylq")) << i;
        ASSERT_TRUE(shown("签到/主签到/day6/guang"));
        click("签到/主签到/day6/guang");
        EXPECT_TRUE(shown("签到/领取"));
        EXPECT_TRUE(log.has("一次"));
        click(doubling ? "签到/领取/双倍领取" : "签到/领取/单倍领取");
        EXPECT_EQ(StoredSettings::Coin.read(), doubling ? 70 : 35);
        EXPECT_EQ(coinText(), doubling ? "70" : "35");
        EXPECT_EQ(StoredSettings::WEEK.read(), 7);
        EXPECT_EQ(StoredSettings::DAY.read(), 6);
        EXPECT_FALSE(shown("签到/领取"));
        EXPECT_FALSE(shown("签到/主签到/day6/guang"));
        EXPECT_TRUE(shown("签到/签到成功"));
        EXPECT_TRUE(shown("签到/主签到/day6/ylq"));

        // On the next day a finished week of 7 goes back to 0, so day 0 can be claimed again and
        // its claimed mark is gone.
        advance(24h);
        open();
        EXPECT_EQ(StoredSettings::WEEK.read(), 0);
        EXPECT_TRUE(shown("签到/主签到/day0/guang"));
        EXPECT_FALSE(shown("签到/主签到/day0/ylq"));
        // Back to the 6th, so that the second pass meets the same stored day as the first.
        advance(-24h);
    }
}

TEST_F(Rewards, SameDayOfTheMonthCountsAsSignedIn) {
    StoredSettings::WEEK.write(2);
    // Only the day of the month is stored, so any 6th matches today. With WEEK at 2, days 0 and 1
    // carry the claimed mark and no day can be claimed.
    StoredSettings::DAY.write(6);  // the 6th of some month
    open();
    EXPECT_TRUE(log.has("oldDay"));
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(shown("签到/主签到/day" + std::to_string(i) + "/guang")) << i;
    EXPECT_TRUE(shown("签到/主签到/day1/ylq"));
    EXPECT_FALSE(shown("签到/主签到/day2/ylq"));
}

TEST_F(Rewards, SignInPanelShowsOnlyAtTheFirstStartOfTheProcess) {
    open();
    EXPECT_TRUE(shown("签到"));
    // onceGame is not set back here, so this start is no longer the first one and the panel stays
    // hidden.
    open();
    EXPECT_FALSE(at("签到")->activeSelf());
}

TEST_F(Rewards, SpinDrawPicksTheSectorAndShowsThePrizeAtOnce) {
    const struct {
        int d;
        const char* label;
        const char* target;
    } cases[] = {{96, "40金币", "40抽奖金币，目标值45"}, {3, "5金币", "5抽奖金币，目标值135"}};
    for (const auto& c : cases) {
        open();
        // Equal limits pin the draw to one value: 96 falls in the sector of 40 coins, 3 in that of
        // 5 coins. No frame runs after the click, so the label must already be set.
        seedForDraw(c.d, c.d);
        click("抽奖/主抽奖/领取");
        EXPECT_TRUE(log.has("随机到 " + std::to_string(c.d)));
        EXPECT_TRUE(log.has(c.target));
        EXPECT_EQ(ui.text(at("抽奖/prize/Text金币")), c.label);
    }
}

TEST_F(Rewards, WheelWithTargetZeroStopsBetweenZeroAndTwentyTwoAndAHalf) {
    open();
    seedForDraw(86, 95);  // sector 0: 35 coins
    log.clear();
    click("抽奖/主抽奖/领取");
    // Clicked while the wheel turns. The log was cleared before the first click, so counting the
    // draw lines shows whether a second draw took place.
    click("抽奖/主抽奖/领取");
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) { return l.starts_with("随机到 "); }),
              1)
        << "a running spin is not restarted";
    engine::Transform& wheel = at("抽奖/主抽奖/wheelVideo")->transform();
    float last = wheel.rotation();
    int stillFrames = 0;
    // The wheel counts as stopped after three frames in a row with the same angle, and any
    // movement starts the count again. The limit of 1800 frames keeps a wheel that never stops
    // from hanging the test.
    for (int frame = 0; frame < 60 * 30 && stillFrames < 3; ++frame) {
        runFrames(1);
        stillFrames = wheel.rotation() == last ? stillFrames + 1 : 0;
        last = wheel.rotation();
    }
    ASSERT_EQ(stillFrames, 3) << "the wheel never stopped";
    EXPECT_GE(last, 0.0f);
    EXPECT_LE(last, 22.5f);
    EXPECT_FALSE(shown("抽奖/领取"));
    // The claim panel follows the stop with a delay, so it must still be hidden just before this
    // wait and visible after it.
    runSeconds(2.25);
    ASSERT_TRUE(shown("抽奖/领取"));
    click("抽奖/领取/双倍领取");
    // The sector's 35 coins, doubled.
    EXPECT_EQ(StoredSettings::Coin.read(), 70);
    EXPECT_TRUE(shown("抽奖/领取成功"));
    EXPECT_FALSE(shown("抽奖/领取"));
}

TEST_F(Rewards, BuyingStaminaCostsTenCoins) {
    // The two rows sit on either side of the price: 10 coins are just enough and buy one stamina,
    // 9 buy nothing and bring up the shortage notice.
    const struct {
        int coins;
        int coinsAfter;
        int tiLiAfter;
        bool bought;
    } cases[] = {{10, 0, 4, true}, {9, 9, 3, false}};
    for (const auto& c : cases) {
        StoredSettings::TiLiFirst.write(1);
        StoredSettings::TiLi.write(3);
        // Stamped with the current time, so the start refills nothing and any change in stamina
        // comes from the purchase.
        StoredSettings::beforeTime.write(std::to_string(nowMillis()));
        StoredSettings::Coin.write(c.coins);
        open();
        at("体力")->setActive(true);
        click("体力/page/金币体力");
        EXPECT_EQ(StoredSettings::Coin.read(), c.coinsAfter) << c.coins;
        EXPECT_EQ(StoredSettings::TiLi.read(), c.tiLiAfter) << c.coins;
        EXPECT_EQ(shown("体力/获得体力"), c.bought) << c.coins;
        EXPECT_EQ(shown("金币不足"), !c.bought) << c.coins;
    }
}

TEST_F(Rewards, StaminaCheckSpendsOneOrShowsTheStaminaPanel) {
    AdMore* more = open();
    // Written after open(), so the refill at the start cannot change it. The first check spends
    // the last unit; the second finds none, leaves the value at 0 and shows the panel.
    StoredSettings::TiLi.write(1);
    EXPECT_TRUE(more->judgeHaveTiLi());
    EXPECT_EQ(StoredSettings::TiLi.read(), 0);
    EXPECT_FALSE(shown("体力"));
    EXPECT_FALSE(more->judgeHaveTiLi());
    EXPECT_EQ(StoredSettings::TiLi.read(), 0);
    EXPECT_TRUE(shown("体力"));
}

TEST_F(Rewards, ButtonsGrantCoinsAndStaminaAndLeadHome) {
    StoredSettings::TiLiFirst.write(1);
    StoredSettings::TiLi.write(0);
    StoredSettings::beforeTime.write(std::to_string(nowMillis()));
    AdMore* more = open();
    click("主页/金币/金币激励");
    at("金币不足")->setActive(true);
    click("金币不足/金币激励");
    // The two coin buttons together bring 20.
    EXPECT_EQ(StoredSettings::Coin.read(), 20);
    EXPECT_EQ(coinText(), "20");
    click("主页/体力/体力激励");
    at("体力")->setActive(true);
    click("体力/page/视频体力");
    // The two stamina buttons together fill it from 0 to 10.
    EXPECT_EQ(StoredSettings::TiLi.read(), 10);
    EXPECT_EQ(tiLiText(), "10");
    click("体力/page/inner/home");
    runFrames(1);
    EXPECT_EQ(scenes.loaded, std::vector<std::string>{"Home"});
    more->isShow(false);
    EXPECT_FALSE(shown("主页"));
}
