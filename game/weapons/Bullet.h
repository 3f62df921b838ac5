#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"

namespace engine {
struct Collision2D;
}
class EnemyHealth;
class PlayerHealth;

// The projectile every gun fires. It flies with the velocity the gun gave
// it and decides everything at its first contact, by the tag of what it
// hit: cuts a rope link, shows its impact effect and goes on scenery, or
// damages a fighter or a level enemy through the entry that matches its
// kind. Its kind is which impact effect its template sets. Friendly fire
// is kept out by layers: player one's bullets fly on layer 12, player two's
// and the bot's on layer 30.
class Bullet : public engine::Component {
public:
    engine::TemplateRef pistolimpact;
    engine::TemplateRef rifleimpact;
    engine::TemplateRef rocketimpact;
    engine::TemplateRef shotgunimpact;
    engine::TemplateRef sniperimpact;
    engine::Ref<EnemyHealth> enemyHealth;
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<engine::GameObject> enemy;
    bool workonce = false;

private:
    bool hasEntered = false;

public:
    engine::TemplateRef bloodparticle;
    bool isplayeronebullet = false;
    bool isplayertwobullet = false;

    // Moves the bullet to its owner's layer. The gun calls it right after
    // marking, so the bullet's first physics step already flies on it.
    void takeOwnersLayer();

    void start() override;
    void onCollisionEnter2D(const engine::Collision2D& contact) override;

private:
    void cutChain(engine::GameObject& link);
    void hitScenery();
    void hitEnemy(engine::GameObject& limb);
    void hitPlayer(engine::GameObject& limb);
    void hitWeapon();
    bool anyImpact() const;
    void showImpact(const engine::TemplateRef& impact) const;
    void vanish();

    static const bool registered_;
};
