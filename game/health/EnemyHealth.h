#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine
namespace Flopkins {
class Flopkin;
class FlopkinController;
}  // namespace Flopkins
class BotBrain;
class CampaignFlow;
class MatchFlow;

// The health of a campaign level enemy, shown as a bar and five hearts.
// Same entry points and death as the fighter health, without effects or
// drain; it can revive (`enemydie`) or remove its body (`diexplode`).
// Under a duel name it reports its death to the match flow.
class EnemyHealth : public engine::Component {
private:
    engine::Ref<Flopkins::FlopkinController> FlopkinController;

public:
    engine::Ref<MatchFlow> twoPlayerGameManagement;
    engine::Ref<BotBrain> aicontrol;
    float damageKnife = 0.0f;
    float damageRifle = 0.0f;
    float damagePistol = 0.0f;
    float damageRocket = 0.0f;
    float damageSniper = 0.0f;
    float damagePunch = 0.0f;
    bool inSaw = false;
    engine::Ref<engine::Image> healthimage;
    float health = 0.0f;
    float healthreturn = 0.0f;
    float destroywait = 2.5f;
    bool alreadydied = false;
    engine::Ref<Flopkins::Flopkin> flopkin;
    engine::Ref<CampaignFlow> gameManagement;

private:
    engine::Ref<engine::AudioSource> audioSource;

public:
    std::string diesound;
    engine::Ref<engine::GameObject> heart1;
    engine::Ref<engine::GameObject> heart2;
    engine::Ref<engine::GameObject> heart3;
    engine::Ref<engine::GameObject> heart4;
    engine::Ref<engine::GameObject> heart5;
    engine::Ref<engine::GameObject> enemy;

    void takeDamageRifle();
    void takeDamagePistol();
    void takeDamageRocket();
    void takeDamageSniper();
    void takeDamageKnife();
    void takeDamagePunch();
    void deadCheck();
    void enemydie();
    void diexplode();

    void start() override;

private:
    static const bool registered_;

    void takeDamage(float amount, std::string_view entryPoint);
    void showHearts();
    void die();
};
