/*
 * Drives a reusable 3D shot through show, hit and hide. Enabling clears the hit flag and lets
 * Projectile3D arm the body, sound and hide timer; the first collision reports the damage and
 * deactivates the object, and disabling disarms it. The two effect clones are made once in start
 * and serve every later showing.
 */
#include "game/weapons/Mermi.h"

#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Vec3Codec.h"
#include "engine/data/Content.h"
#include "engine/physics/Collision3D.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/Projectile3D.h"

namespace {

// The receiver is found by these exact names, so a misspelt one reaches nobody and raises no
// error.
constexpr std::string_view kSniperMessage = "Enemy_Damage_Process_SniperBullet";
constexpr std::string_view kBulletMessage = "Enemy_Damage_Process_Bullet";
// The level enemies' tags.
constexpr std::array<std::string_view, 8> kEnemyTags = {
    "Enemy", "Kukla", "Enemy_Ranged", "Enemy_Sniper", "Enemy_FlamerMan", "Enemy_RocketMan", "Enemy_Scientist",
    "EnemyBoss"};

bool isEnemy(const engine::GameObject& hit) {
    for (std::string_view tag : kEnemyTags) {
        if (hit.compareTag(tag)) return true;
    }
    return false;
}

}  // namespace

// A static member rather than a file constant, because the lambda names the private hasCollided.
// Hide_Bullet must stay registered under this name: the hide timer calls it by that string.
const bool Mermi::registered_ = [] {
    engine::registerComponent<Mermi>("Mermi")
        .field("impactParticle", &Mermi::impactParticle)
        .field("projectileParticle", &Mermi::projectileParticle)
        .field("impactNormal", &Mermi::impactNormal)
        .field("hasCollided", &Mermi::hasCollided)
        .field("SniperBullet", &Mermi::SniperBullet)
        .field("SOUND_is_ON", &Mermi::SOUND_is_ON)
        .field("Enemy_Damage_info", &Mermi::Enemy_Damage_info)
        .op("Hide_Bullet", &Mermi::Hide_Bullet);
    return true;
}();

Mermi::Mermi() : Enemy_Damage_info(Projectile3D::kInfoSize, 0.0f) {}

void Mermi::start() {
    projectileEffect_ = Projectile3D::attachEffect(projectileParticle, *this);
    // Made without a parent, unlike the carried effect, so hiding the bullet does not hide the
    // impact.
    impactEffect_ = engine::instantiate(impactParticle, {}, 0.0f);
    if (impactEffect_) impactEffect_->setActive(false);
}

void Mermi::onEnable() {
    hasCollided = false;
    Projectile3D::arm(*this, projectileEffect_.get(), SOUND_is_ON);
}

void Mermi::onDisable() {
    Projectile3D::disarm(*this);
}

void Mermi::Hide_Bullet() { gameObject().setActive(false); }

void Mermi::onCollisionEnter3D(const engine::Collision3D& contact) {
    // One shot counts one hit: further contacts are ignored until onEnable clears the flag.
    if (hasCollided) return;
    hasCollided = true;
    if (SniperBullet) showImpact();
    engine::GameObject& hit = contact.gameObject();
    if (isEnemy(hit)) {
        // The height must be written before the send, which reads it back out of the info.
        Projectile3D::recordHeight(Enemy_Damage_info, contact.contact(0).point.y);
        Projectile3D::sendDamage(hit, SniperBullet ? kSniperMessage : kBulletMessage, Enemy_Damage_info);
    }
    // Whatever was hit, enemy or not, ends the shot.
    Hide_Bullet();
}

void Mermi::showImpact() {
    engine::GameObject* effect = impactEffect_.get();
    if (!effect) return;
    effect->transform().setPosition(transform().position());
    // Activated before play, since the clone has been kept inactive since start.
    effect->setActive(true);
    if (auto* particles = effect->getComponentInChildren<engine::ParticleSystem>()) particles->play();
    if (!SOUND_is_ON) return;
    if (auto* sound = effect->getComponentInChildren<engine::AudioSource>()) sound->setEnabled(true);
}
