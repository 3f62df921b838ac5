#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class FeedbackPlayer;
class Image;
struct Collision2D;
}  // namespace engine
namespace Flopkins {
class Flopkin;
class FlopkinController;
}  // namespace Flopkins
class BotBrain;
class MatchFlow;
class RagdollLimb;
class SplatPainter;

// The health of one duel fighter (and of the campaign's player), on the
// fighter's top object. Weapons and hazards call its damage entry points;
// death makes the fighter limp, stops its controller or bot brain and
// reports the round's end to the match flow by the fighter's name.
class PlayerHealth : public engine::Component {
public:
    float damageKnife = 0.0f;
    float damageRifle = 0.0f;
    float damagePistol = 0.0f;
    float damageRocket = 0.0f;
    float damageSniper = 0.0f;
    // Seven times what one punch-type hit costs.
    float damagePunch = 0.0f;

private:
    engine::Ref<engine::FeedbackPlayer> hitFeedBack;
    engine::Ref<engine::FeedbackPlayer> DeadFeedBack;

public:
    bool alreadydied = false;
    engine::Ref<engine::Image> healthimage;
    // Its value on the scene object is the full health.
    float health = 0.0f;
    float healthreturn = 0.0f;
    float healthReduce = 0.0f;
    engine::Ref<Flopkins::Flopkin> flopkin;

private:
    engine::Ref<Flopkins::FlopkinController> FlopkinController;

public:
    engine::Ref<MatchFlow> twoPlayerGameManagement;
    engine::Ref<BotBrain> aicontrol;
    engine::Ref<SplatPainter> cps;
    std::string diesound;
    engine::Ref<engine::AudioSource> audioSource;
    bool inSaw = false;
    engine::Ref<engine::GameObject> enemy;

    void takeDamageRifle();
    void takeDamagePistol();
    void takeDamageRocket();
    void takeDamageSniper();
    void takeDamageKnife();
    void takeDamagePunch();
    void deadCheck();
    void reborn();
    void diexplode();
    void spawnBlood(RagdollLimb& limb, const engine::Collision2D& col);
    // Names what deals the next damage or death (a hazard calls this right
    // before it hurts), for the death line of the event record; the entry
    // points otherwise name their own weapon. A literal: it is kept as is.
    void blame(std::string_view cause);

    void awake() override;
    void start() override;
    void update() override;

private:
    static const bool registered_;

    void takeDamage(float amount, std::string_view entryPoint, std::string_view weapon);
    // The cause named by blame, once, or else the fallback.
    std::string_view takeBlame(std::string_view fallback);
    void die();

    std::string_view cause_;
    std::string_view blamed_;
};
