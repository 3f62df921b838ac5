#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/publisher/TextLabel.h"

// The reward economy: a daily sign-in over a seven-day cycle, a free prize
// wheel, stamina that refills with time or is bought with coins, and coins.
// Sits on the reward interface object, whose children hold the home bar,
// the panels and the wheel; the object persists across scene loads.
class AdMore : public engine::Component {
private:
    std::array<int, 7> 签到金币 = {5, 10, 15, 20, 25, 30, 35};
    std::array<int, 8> 抽奖金币 = {35, 40, 20, 5, 10, 25, 30, 15};
    engine::Ref<engine::GameObject> 签到;

public:
    engine::Ref<engine::GameObject> 抽奖;

private:
    std::function<void()> a;  // the running wheel spin, run every frame

public:
    static bool onceGame;  // show the sign-in panel at the next start
    int defaultTiLi = 10;
    publisher::TextLabel 体力Txt;
    publisher::TextLabel 金币Txt;
    static int 原生count;

private:
    engine::Ref<engine::GameObject> 主签到;
    engine::Ref<engine::GameObject> 主抽奖;

public:
    engine::AnimationCurve curve;  // speed profile of the wheel

private:
    int ra = 0;
    engine::Ref<engine::GameObject> 体力;

public:
    AdMore();

    void start() override;
    void update() override;

    void isShow(bool isShow);
    // Spends one stamina; false (with the stamina panel shown) when none is left.
    bool judgeHaveTiLi();
    // The refill timer's operation.
    void refillTiLi();

private:
    struct SignInClaim;
    struct Raffle;
    struct Spin;
    using Action = std::function<void(AdMore&)>;

    engine::GameObject* find(engine::GameObject* from, std::string_view path) const;
    engine::GameObject* childAt(engine::GameObject* from, int index) const;
    void setShown(engine::GameObject* object, bool shown) const;
    void wire(engine::GameObject* button, Action action);

    void signInSetUp();
    void signInCheck();
    int markClaimedDays();
    void claim(SignInClaim& dialog, bool doubling);

    void raffleSetUp();
    void spin(const std::shared_ptr<Raffle>& raffle);
    void spinStep(Raffle& raffle, Spin& spin);
    void claimPrize(const Raffle& raffle, int times);

    void staminaSetUp();
    void addTiLi(int amount);
    void addCoins(int amount);
    void buyTiLi();
    void showCoins();
    void showTiLi();

    engine::Routine showAfter(engine::Ref<engine::GameObject> object, float seconds);
};
