/*
 * Runs the reward interface: sign-in, prize wheel, stamina and coins. start finds the panels,
 * wires their buttons and grants what is due; after that, button clicks, the repeating refill and
 * the per-frame wheel step drive everything. The counts live in StoredSettings, and the add and
 * show methods change them there and then redraw the label. Missing interface objects are logged
 * and skipped, so one absent child does not stop the rest of the set-up.
 */
#include "game/publisher/AdMore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/StringTable.h"
#include "game/common/StoredSettings.h"
#include "game/publisher/AreaAdMgr.h"
#include "game/publisher/DateTime.h"
#include "game/publisher/MyHelper.h"
#include "game/publisher/UiBindings.h"

using engine::GameObject;
using engine::Log;

// Static, so it outlasts a single AdMore: the first sign-in set-up clears it, and a later start
// hides the panel.
bool AdMore::onceGame = true;
int AdMore::原生count = 0;

// The sign-in claim dialog and the glowing day mark of one sign-in check.
struct AdMore::SignInClaim {
    engine::Ref<GameObject> 领取;
    engine::Ref<GameObject> cur;
};

// The prize wheel of one start.
struct AdMore::Raffle {
    bool isMoving = false;
    // The sector of the latest draw, or -1 before the first spin, which claimPrize turns away.
    int r = -1;
};

// One turn of the wheel: seconds run so far, the wheel object and the angle to stop at in degrees.
// Eight sectors of 45 degrees fill the circle, so sector 2 means 90.
struct AdMore::Spin {
    float curTime = 0.0f;
    engine::Ref<GameObject> roT;
    int targetR = 0;
};

namespace {

const auto adMoreRegistration = engine::registerComponent<AdMore>("AdMore")
                                    .field("抽奖", &AdMore::抽奖)
                                    .field("defaultTiLi", &AdMore::defaultTiLi)
                                    .field("体力Txt", &AdMore::体力Txt)
                                    .field("金币Txt", &AdMore::金币Txt)
                                    .field("curve", &AdMore::curve)
                                    .op("isShow", &AdMore::isShow)
                                    .op("refillTiLi", &AdMore::refillTiLi);

constexpr float kRefillSeconds = 120.0f;
// The same interval as kRefillSeconds in milliseconds; change both together, or the timer and the
// elapsed-time sum drift apart.
constexpr int64_t kRefillMillis = 120'000;
// Caps the refill by time alone. Rewards and purchases go through addTiLi, which may pass 10.
constexpr int kMostTiLiByRefill = 10;
constexpr int kDaySlots = 7;
constexpr float kSpinSeconds = 8.0f;

unsigned today() { return unsigned(publisher::dateOf(publisher::localNow()).day()); }

// Milliseconds from the epoch in the device's zone to the wall clock now.
int64_t nowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(publisher::localNow() - AreaAdMgr::GetDateTime(int64_t{0})).count();
}

// The stored time of the last refill; 0 (with an error line) when it is not
// a time.
int64_t lastRefillMillis() {
    const std::string text = StoredSettings::beforeTime.read();
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number, so an empty string or "12x" is refused as well as a
    // negative value. The 0 returned then looks like a refill overdue since the epoch, and
    // refillTiLi fills stamina up to its cap.
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0) {
        Log::error("stored \"beforeTime\" is not a time: \"" + text + "\"");
        return 0;
    }
    return value;
}

// The wheel sector for a draw of 0 to 100.
int sectorFor(int d) {
    // Tested from the top down, so each line needs just its lower bound. Draws 11 to 55, 45 of the
    // 101, give sector 7 with 15 coins; 96 to 100 give sector 1 with 40, and 0 to 3 give sector 3
    // with 5. The numbers index 抽奖金币, so reordering that array changes the odds.
    if (d >= 96) return 1;
    if (d >= 86) return 0;
    if (d >= 76) return 6;
    if (d >= 66) return 5;
    if (d >= 56) return 2;
    if (d >= 11) return 7;
    if (d >= 4) return 4;
    return 3;
}

}  // namespace

AdMore::AdMore() {
    // Fast at first, slowing to a crawl after the spin's 8 s, so the wheel
    // always comes round to its target.
    curve = engine::AnimationCurve::through({{0.0f, 0.5f}, {0.3f, 0.5f}, {1.0f, 0.006f}},
                                            engine::AnimationCurve::Tangents::Linear);
}

void AdMore::start() {
    engine::Runtime& runtime = engine::Runtime::current();
    std::vector<AdMore*> all;
    runtime.findObjectsOfType(all);
    if (all.size() > 1) runtime.destroy(&all.front()->gameObject());
    runtime.keepAcrossLoads(&gameObject());

    // Both panels are found first because the set-ups below search inside them. staminaSetUp also
    // has to precede refillTiLi, as it stores the starting stamina of a first run.
    签到 = find(&gameObject(), "签到");
    抽奖 = find(&gameObject(), "抽奖");
    signInSetUp();
    raffleSetUp();
    staminaSetUp();
    // The timer first fires after 120 s, so the direct call that follows credits the time the game
    // was closed and fills the label at once.
    invokeRepeating("refillTiLi", kRefillSeconds, kRefillSeconds);
    refillTiLi();
    showCoins();
    wire(find(&gameObject(), "主页/金币/金币激励"), [](AdMore& m) { m.addCoins(10); });
    wire(find(&gameObject(), "金币不足/金币激励"), [](AdMore& m) { m.addCoins(10); });
}

void AdMore::update() {
    if (!a) return;
    // The step may clear or replace `a` while it runs.
    const auto step = a;
    step();
}

// Switches the first child and leaves this object itself active.
void AdMore::isShow(bool isShow) { setShown(childAt(&gameObject(), 0), isShow); }

bool AdMore::judgeHaveTiLi() {
    const int tiLi = StoredSettings::TiLi.read();
    // Tested before spending, so the stored count does not go below zero: 1 passes and leaves 0,
    // while 0 opens the panel.
    if (tiLi < 1) {
        setShown(体力.get(), true);
        return false;
    }
    StoredSettings::TiLi.write(tiLi - 1);
    Log::info("当前体力" + std::to_string(tiLi - 1));
    return true;
}

void AdMore::refillTiLi() {
    const int64_t now = nowMillis();
    const int64_t before = lastRefillMillis();
    // Whole intervals only: 300 s since the last refill gives 300000 / 120000 = 2.
    const int64_t add = (now - before) / kRefillMillis;
    Log::info("增加的体力" + std::to_string(add));
    const int tiLi = StoredSettings::TiLi.read();
    if (now < before) {
        // The clock went back: count from now rather than wait for the old time.
        StoredSettings::beforeTime.write(std::to_string(now));
    } else if (add >= 1 && tiLi <= kMostTiLiByRefill - 1) {
        // The sum is taken in 64 bits because add is huge when the stored time was 0; after the
        // cap it fits an int. With 8 stamina and 5 due, the result is 10. At 10 or more this
        // branch is skipped and beforeTime stays as it was.
        StoredSettings::TiLi.write(int(std::min<int64_t>(tiLi + add, kMostTiLiByRefill)));
        StoredSettings::beforeTime.write(std::to_string(now));
    }
    showTiLi();
}

// ---- finding and wiring the interface ----

GameObject* AdMore::find(GameObject* from, std::string_view path) const {
    // A null start object is handled like a missing path: logged, then null. That lets calls be
    // nested without checks between them; childAt follows the same rule.
    engine::Transform* hit = from ? from->transform().find(path) : nullptr;
    if (!hit) {
        Log::error("AdMore: no \"" + std::string(path) + "\" below " +
                   (from ? from->path() : std::string("a missing object")));
        return nullptr;
    }
    return &hit->gameObject();
}

GameObject* AdMore::childAt(GameObject* from, int index) const {
    engine::Transform* hit = from ? from->transform().child(index) : nullptr;
    if (!hit) {
        Log::error("AdMore: no child " + std::to_string(index) + " of " +
                   (from ? from->path() : std::string("a missing object")));
        return nullptr;
    }
    return &hit->gameObject();
}

void AdMore::setShown(GameObject* object, bool shown) const {
    if (object) object->setActive(shown);
}

void AdMore::wire(GameObject* button, Action action) {
    // A missing button was already logged by find or childAt, so it is passed over quietly.
    if (!button) return;
    // The listener outlives nothing it uses: it checks that this AdMore is still there.
    publisher::addClick(*button, [self = engine::Ref<AdMore>(this), action = std::move(action)] {
        if (AdMore* m = self.get()) action(*m);
    });
}

// ---- sign-in ----

void AdMore::signInSetUp() {
    // The flag is read before it is cleared below. 主签到 has to be found before signInCheck, which
    // marks the day slots inside it.
    setShown(签到.get(), onceGame);
    onceGame = false;
    主签到 = find(签到.get(), "主签到");
    signInCheck();
    markClaimedDays();
}

void AdMore::signInCheck() {
    // Once the day is claimed, the marks are redrawn but neither the glow nor the claim buttons
    // are wired.
    if (StoredSettings::DAY.read() == int(today())) {
        Log::info("oldDay");
        markClaimedDays();
        return;
    }
    Log::info("isNewDay");
    int week = StoredSettings::WEEK.read();
    // WEEK holds 7 after a full cycle, so the next new day starts again at slot 0. A negative
    // stored value restarts too, keeping the slot index in range.
    if (week >= kDaySlots || week < 0) {
        StoredSettings::WEEK.write(0);
        week = 0;
    }
    // With WEEK at 3, slots 0 to 2 are marked as claimed and slot 3 gets the glow further down.
    for (int i = 0; i < week; ++i) {
        GameObject* slot = childAt(主签到.get(), i);
        setShown(find(slot, "guang"), false);
        setShown(find(slot, "ylq"), true);
    }
    // Shared because the click handlers use it long after this method has returned.
    auto dialog = std::make_shared<SignInClaim>();
    dialog->领取 = find(签到.get(), "领取");
    dialog->cur = find(childAt(主签到.get(), week), "guang");
    if (GameObject* glow = dialog->cur.get()) {
        glow->setActive(true);
        wire(glow, [dialog](AdMore& m) {
            m.setShown(dialog->领取.get(), true);
            Log::info("一次");
        });
    }
    wire(find(dialog->领取.get(), "双倍领取"), [dialog](AdMore& m) { m.claim(*dialog, true); });
    wire(find(dialog->领取.get(), "单倍领取"), [dialog](AdMore& m) { m.claim(*dialog, false); });
}

int AdMore::markClaimedDays() {
    const int week = StoredSettings::WEEK.read();
    Log::info("之前累计签到的天数 " + std::to_string(week));
    // Capped at the seven slots, since WEEK may hold a larger stored number. The uncapped count is
    // returned, and claim checks it.
    for (int i = 0; i < std::min(week, kDaySlots); ++i) setShown(find(childAt(主签到.get(), i), "ylq"), true);
    return week;
}

void AdMore::claim(SignInClaim& dialog, bool doubling) {
    setShown(dialog.cur.get(), false);
    markClaimedDays();
    StoredSettings::DAY.write(int(today()));
    // WEEK rises before it is read back, so n is the one-based number of the day just claimed. On
    // the third sign-in it goes from 2 to 3, and index 2 pays 15 coins, or 30 when doubled.
    StoredSettings::WEEK.add(1);
    const int n = markClaimedDays();
    Log::info("签到成功，奖励处理");
    setShown(find(签到.get(), "签到成功"), true);
    if (n >= 1 && n <= kDaySlots) {
        addCoins(签到金币[size_t(n - 1)] * (doubling ? 2 : 1));
    } else {
        Log::error("AdMore: sign-in " + std::to_string(n) + " is outside the cycle; no coins given");
    }
    setShown(dialog.领取.get(), false);
    showCoins();
}

// ---- the prize wheel ----

void AdMore::raffleSetUp() {
    // The close, spin and claim handlers hold this one object between them, so a claim sees the
    // sector the last spin drew.
    auto raffle = std::make_shared<Raffle>();
    主抽奖 = find(抽奖.get(), "主抽奖");
    wire(find(主抽奖.get(), "关闭"), [raffle](AdMore&) { raffle->isMoving = false; });
    wire(find(主抽奖.get(), "领取"), [raffle](AdMore& m) { m.spin(raffle); });
    GameObject* dialog = find(抽奖.get(), "领取");
    wire(find(dialog, "双倍领取"), [raffle](AdMore& m) { m.claimPrize(*raffle, 2); });
    wire(find(dialog, "单倍领取"), [raffle](AdMore& m) { m.claimPrize(*raffle, 1); });
}

void AdMore::spin(const std::shared_ptr<Raffle>& raffle) {
    if (raffle->isMoving) return;
    // Looked up before isMoving is set, so a missing wheel does not leave the raffle locked.
    GameObject* wheel = find(主抽奖.get(), "wheelVideo");
    if (!wheel) return;
    raffle->isMoving = true;
    // The prize is settled here, before the wheel moves; the turning merely leads to it. A draw of
    // 60 means sector 2, 20 coins and a stop near 90 degrees.
    const int d = engine::Random::range(0, 101);
    Log::info("随机到 " + std::to_string(d));
    raffle->r = sectorFor(d);
    const int coins = 抽奖金币[size_t(raffle->r)];
    auto turn = std::make_shared<Spin>(Spin{0.0f, wheel, raffle->r * 45});
    Log::info(std::to_string(coins) + "抽奖金币，目标值" + std::to_string(turn->targetR));
    if (engine::Transform* label = 抽奖 ? MyHelper::FindChild(抽奖->transform(), "Text金币") : nullptr) {
        const std::string& unit = engine::StringTable::current().text("home.prize_coins");
        publisher::TextLabel{&label->gameObject(), {}}.set(std::to_string(coins) + unit);
    }
    // Storing the step starts the spin, since update runs it from the next call on. The captures
    // keep the raffle and turn alive for as long as the step exists.
    a = [self = engine::Ref<AdMore>(this), raffle, turn] {
        if (AdMore* m = self.get()) m->spinStep(*raffle, *turn);
    };
}

void AdMore::spinStep(Raffle& raffle, Spin& spin) {
    const float t = spin.curTime;
    // The speed is k * 10000 degrees a second. At 2.4 s the curve gives 0.5 and the time share
    // 0.3, so 1500; at 8 s it is 0.006 * 1, so 60.
    const float k = curve.evaluate(t / kSpinSeconds) * (t / kSpinSeconds);
    spin.curTime += engine::Time::deltaTime();
    GameObject* wheel = spin.roT.get();
    // If the wheel object has gone, the spin ends and the raffle is unlocked rather than waiting
    // for a stop that cannot come.
    if (!wheel) {
        raffle.isMoving = false;
        a = nullptr;
        return;
    }
    engine::Transform& turn = wheel->transform();
    turn.setLocalRotation(std::fmod(turn.localRotation() + engine::Time::deltaTime() * k * 10000.0f, 360.0f));
    const float z = turn.rotation();
    // After 8 s the wheel runs on until it is within half a sector of the target. For a target of
    // 90 that is 67.5 to 112.5 degrees, so it stops inside the drawn sector.
    if (spin.curTime > kSpinSeconds && std::fabs(float(spin.targetR) - z) <= 22.5f) {
        raffle.isMoving = false;
        // Dropping the step here does not destroy the raffle and spin in use, because update is
        // running its own copy.
        a = nullptr;
        startRoutine(showAfter(find(抽奖.get(), "领取"), 2.0f));
    }
}

void AdMore::claimPrize(const Raffle& raffle, int times) {
    if (raffle.r < 0 || raffle.r >= int(抽奖金币.size())) return;
    addCoins(抽奖金币[size_t(raffle.r)] * times);
    setShown(find(抽奖.get(), "领取"), false);
    setShown(find(抽奖.get(), "领取成功"), true);
}

// Takes a Ref by value, as the object may be destroyed during the wait; setShown then gets null
// and does nothing.
engine::Routine AdMore::showAfter(engine::Ref<GameObject> object, float seconds) {
    co_await engine::WaitSeconds(seconds);
    setShown(object.get(), true);
}

// ---- stamina and coins ----

void AdMore::staminaSetUp() {
    wire(find(&gameObject(), "主页/体力/体力激励"), [](AdMore& m) { m.addTiLi(5); });
    // The marker is written with the grant, so the starting stamina is given once and a player who
    // later spends down to 0 does not get it again.
    if (StoredSettings::TiLiFirst.read() == 0) {
        StoredSettings::TiLiFirst.write(1);
        StoredSettings::TiLi.write(defaultTiLi);
    }
    体力 = find(&gameObject(), "体力");
    GameObject* page = childAt(体力.get(), 0);
    wire(childAt(childAt(page, 0), 0), [](AdMore&) { engine::Runtime::current().loadScene("Home"); });
    wire(find(page, "视频体力"), [](AdMore& m) { m.addTiLi(5); });
    wire(find(page, "金币体力"), [](AdMore& m) { m.buyTiLi(); });
}

void AdMore::addTiLi(int amount) {
    StoredSettings::TiLi.add(amount);
    showTiLi();
}

void AdMore::addCoins(int amount) {
    StoredSettings::Coin.add(amount);
    showCoins();
}

void AdMore::buyTiLi() {
    const int coins = StoredSettings::Coin.read();
    // The price is 10 coins: 10 passes and leaves 0, while 9 opens the shortage panel. Widening
    // first keeps the subtraction from overflowing on an extreme stored value.
    if (int64_t(coins) - 10 < 0) {
        setShown(find(&gameObject(), "金币不足"), true);
        return;
    }
    StoredSettings::Coin.write(coins - 10);
    showCoins();
    addTiLi(1);
    setShown(find(体力.get(), "获得体力"), true);
}

void AdMore::showCoins() { 金币Txt.set(std::to_string(StoredSettings::Coin.read())); }

void AdMore::showTiLi() { 体力Txt.set(std::to_string(StoredSettings::TiLi.read())); }
