/*
 * Runs a projectile that is hidden and shown again instead of being destroyed. Enabling clears
 * hasCollided and arms it through Projectile3D; the first collision passes damage on if a player
 * was hit and deactivates the object whatever was hit; disabling disarms it. Enemy_Damage_info is
 * the buffer that the damage message carries.
 */
#include "game/weapons/Enemy_Bullet_Script.h"

#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Vec3Codec.h"
#include "engine/physics/Collision3D.h"
#include "game/common/Tags.h"
#include "game/weapons/Projectile3D.h"

namespace {

constexpr std::string_view kDamageMessage = "DamageProcess";
// The player takes the message half-way up from the hit.
constexpr float kHeightFactor = 0.5f;

}  // namespace

const bool Enemy_Bullet_Script::registered_ = [] {
    engine::registerComponent<Enemy_Bullet_Script>("Enemy_Bullet_Script")
        .field("projectileParticle", &Enemy_Bullet_Script::projectileParticle)
        .field("trailParticles", &Enemy_Bullet_Script::trailParticles)
        .field("impactNormal", &Enemy_Bullet_Script::impactNormal)
        .field("hasCollided", &Enemy_Bullet_Script::hasCollided)
        .field("SOUND", &Enemy_Bullet_Script::SOUND)
        .field("Enemy_Damage_info", &Enemy_Bullet_Script::Enemy_Damage_info)
        .op("Hide_Bullet", &Enemy_Bullet_Script::Hide_Bullet);
    return true;
}();

Enemy_Bullet_Script::Enemy_Bullet_Script() : Enemy_Damage_info(Projectile3D::kInfoSize, 0.0f) {}

void Enemy_Bullet_Script::start() { projectileEffect_ = Projectile3D::attachEffect(projectileParticle, *this); }

void Enemy_Bullet_Script::onEnable() {
    hasCollided = false;
    Projectile3D::arm(*this, projectileEffect_.get(), SOUND);
}

void Enemy_Bullet_Script::onDisable() {
    Projectile3D::disarm(*this);
    hasCollided = false;
}

void Enemy_Bullet_Script::Hide_Bullet() { gameObject().setActive(false); }

void Enemy_Bullet_Script::onCollisionEnter3D(const engine::Collision3D& contact) {
    // The flag is set before the damage goes out, so a contact arriving meanwhile is ignored.
    // onDisable and onEnable clear it for the next flight.
    if (hasCollided) return;
    hasCollided = true;
    engine::GameObject& hit = contact.gameObject();
    if (hit.compareTag(Tags::Player)) {
        // The height has to be written before sendDamage, which is given the same buffer. A
        // contact at y = 3 records 1.5.
        Projectile3D::recordHeight(Enemy_Damage_info, kHeightFactor * contact.contact(0).point.y);
        Projectile3D::sendDamage(hit, kDamageMessage, Enemy_Damage_info);
    }
    Hide_Bullet();
}
