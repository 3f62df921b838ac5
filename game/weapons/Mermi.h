#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/data/Template.h"

namespace engine {
struct Collision3D;
}

// A reusable projectile of the 3D layer: hidden after 3 s or at its first
// hit, armed again when shown. A hit on a level enemy sends it a damage
// message by name; a sniper shot also shows its impact effect.
class Mermi : public engine::Component {
public:
    engine::TemplateRef impactParticle;
    engine::TemplateRef projectileParticle;
    engine::Vec3 impactNormal{};

private:
    bool hasCollided = false;

public:
    bool SniperBullet = false;
    bool SOUND_is_ON = true;
    std::vector<float> Enemy_Damage_info;

    Mermi();

    void Hide_Bullet();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onCollisionEnter3D(const engine::Collision3D& contact) override;

private:
    void showImpact();

    static const bool registered_;
    engine::Ref<engine::GameObject> projectileEffect_;
    engine::Ref<engine::GameObject> impactEffect_;
};
