/*
 * Sorts each contact of a bullet by the tag of what it hit and runs the matching reaction: cut a
 * chain, or show impact effects, deal damage and remove the bullet. The effect templates set on a
 * bullet also decide its damage, through the kImpacts table that the hit methods loop over.
 * workonce and hasEntered carry state between contacts, because a bullet can touch several things
 * before it is gone.
 */
#include "game/weapons/Bullet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/physics/Collision2D.h"
#include "game/common/Layers.h"
#include "game/common/SceneLookup.h"
#include "game/common/Tags.h"
#include "game/health/EnemyHealth.h"
#include "game/health/PlayerHealth.h"

namespace {

constexpr float kImpactSeconds = 1.0f;
constexpr float kRopeSeconds = 0.2f;

// An impact effect, and the damage entry it stands for on a fighter and on
// a level enemy, in the order the effects are shown.
struct Impact {
    // Pointers to members let one constant table serve all bullets: the hit methods apply them to
    // the bullet and to the health component found.
    engine::TemplateRef Bullet::*effect;
    void (PlayerHealth::*onFighter)();
    void (EnemyHealth::*onEnemy)();
};

const Impact kImpacts[] = {
    {&Bullet::rifleimpact, &PlayerHealth::takeDamageRifle, &EnemyHealth::takeDamageRifle},
    {&Bullet::pistolimpact, &PlayerHealth::takeDamagePistol, &EnemyHealth::takeDamagePistol},
    {&Bullet::rocketimpact, &PlayerHealth::takeDamageRocket, &EnemyHealth::takeDamageRocket},
    {&Bullet::sniperimpact, &PlayerHealth::takeDamageSniper, &EnemyHealth::takeDamageSniper},
    // The shotgun has no entry of its own: each pellet deals sniper damage.
    {&Bullet::shotgunimpact, &PlayerHealth::takeDamageSniper, &EnemyHealth::takeDamageSniper},
};

bool isSceneryAlways(const engine::GameObject& hit) {
    return hit.compareTag(Tags::Trap) || hit.compareTag(Tags::CameraLimit) || hit.compareTag(Tags::Rock) ||
           hit.compareTag(Tags::Step);
}

}  // namespace

const bool Bullet::registered_ = [] {
    engine::registerComponent<Bullet>("Bullet")
        .field("pistolimpact", &Bullet::pistolimpact)
        .field("rifleimpact", &Bullet::rifleimpact)
        .field("rocketimpact", &Bullet::rocketimpact)
        .field("shotgunimpact", &Bullet::shotgunimpact)
        .field("sniperimpact", &Bullet::sniperimpact)
        .field("enemyHealth", &Bullet::enemyHealth)
        .field("playerHealth", &Bullet::playerHealth)
        .field("enemy", &Bullet::enemy)
        .field("workonce", &Bullet::workonce)
        .field("hasEntered", &Bullet::hasEntered)
        .field("bloodparticle", &Bullet::bloodparticle)
        .field("isplayeronebullet", &Bullet::isplayeronebullet)
        .field("isplayertwobullet", &Bullet::isplayertwobullet);
    return true;
}();

void Bullet::start() { takeOwnersLayer(); }

void Bullet::takeOwnersLayer() {
    // With both flags set the second call wins; with neither, the object keeps its layer.
    if (isplayeronebullet) gameObject().setLayer(Layers::BulletOfPlayer1);
    if (isplayertwobullet) gameObject().setLayer(Layers::BulletOfPlayer2);
}

// Several checks may act on one contact: the bullet only goes at the end
// of the frame, and `workonce` keeps it to one hit.
void Bullet::onCollisionEnter2D(const engine::Collision2D& contact) {
    engine::GameObject& hit = contact.gameObject();
    // Cutting leaves workonce alone, so the same bullet can still hit something after the chain;
    // hasEntered limits it to one cut.
    if (hit.compareTag(Tags::Chain) && !hasEntered) cutChain(hit);
    // workonce guards only the Environment tag here; the other scenery tags react on every
    // contact. hitScenery sets it, so the checks below are then skipped.
    if ((hit.compareTag(Tags::Environment) && !workonce) || isSceneryAlways(hit)) hitScenery();
    if ((hit.compareTag(Tags::Enemy) || hit.compareTag(Tags::BodyEnemy)) && !workonce) hitEnemy(hit);
    if ((hit.compareTag(Tags::Player) || hit.compareTag(Tags::BodyPlayer)) && !workonce) hitPlayer(hit);
    if (hit.compareTag(Tags::Equipable) && !workonce) hitWeapon();
}

// The link goes now, the whole rope shortly after; the bullet flies on.
void Bullet::cutChain(engine::GameObject& link) {
    hasEntered = true;
    engine::Runtime& runtime = link.runtime();
    // A link without a parent is destroyed alone.
    if (engine::Transform* rope = link.transform().parent()) runtime.destroy(&rope->gameObject(), kRopeSeconds);
    runtime.destroy(&link);
}

void Bullet::hitScenery() {
    workonce = true;
    for (const Impact& impact : kImpacts) {
        // Only the effects set on this bullet count. One with just pistolimpact shows that effect,
        // and in hitEnemy and hitPlayer deals pistol damage; with two set, both entries apply.
        if (!(this->*impact.effect)) continue;
        showImpact(this->*impact.effect);
        vanish();
    }
}

void Bullet::hitEnemy(engine::GameObject& limb) {
    workonce = true;
    // Looked up from the limb that was hit, replacing any earlier value. If none is found, the
    // effect still shows but no damage is dealt.
    enemyHealth = SceneLookup::fromLimbOwner<EnemyHealth>(limb);
    for (const Impact& impact : kImpacts) {
        if (!(this->*impact.effect)) continue;
        showImpact(this->*impact.effect);
        if (EnemyHealth* health = enemyHealth.get()) (health->*impact.onEnemy)();
        vanish();
    }
}

void Bullet::hitPlayer(engine::GameObject& limb) {
    workonce = true;
    playerHealth = SceneLookup::fromLimbOwner<PlayerHealth>(limb);
    for (const Impact& impact : kImpacts) {
        if (!(this->*impact.effect)) continue;
        showImpact(this->*impact.effect);
        if (PlayerHealth* health = playerHealth.get()) (health->*impact.onFighter)();
    }
    // Outside the loop, unlike in hitEnemy, so a bullet with no effect set also goes when it hits
    // a fighter.
    vanish();
}

void Bullet::hitWeapon() {
    workonce = true;
    // A bullet without effects is not removed here, but workonce is already set, so it can no
    // longer hurt a fighter or enemy.
    if (!anyImpact()) return;
    for (const Impact& impact : kImpacts) {
        if (this->*impact.effect) showImpact(this->*impact.effect);
    }
    vanish();
}

bool Bullet::anyImpact() const {
    for (const Impact& impact : kImpacts) {
        if (this->*impact.effect) return true;
    }
    return false;
}

// A clone at the bullet, turned as its template, gone after a second.
void Bullet::showImpact(const engine::TemplateRef& impact) const {
    // Reads through the template, so callers must pass a reference they have checked to be set.
    const float rotation = impact.target->root().rotation;
    if (engine::GameObject* effect = engine::instantiate(impact, transform().position(), rotation))
        effect->runtime().destroy(effect, kImpactSeconds);
}

void Bullet::vanish() { gameObject().runtime().destroy(&gameObject()); }
