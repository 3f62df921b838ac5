#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/data/Template.h"

namespace engine {
struct Collision3D;
}

// A level enemy's reusable projectile of the 3D layer: hidden after 3 s or
// at its first hit, armed again when shown. A hit on a player sends the
// player's shape a damage message by name.
class Enemy_Bullet_Script : public engine::Component {
public:
    engine::TemplateRef projectileParticle;
    std::vector<engine::Ref<engine::GameObject>> trailParticles;
    engine::Vec3 impactNormal{};

private:
    bool hasCollided = false;

public:
    bool SOUND = false;
    std::vector<float> Enemy_Damage_info;

    Enemy_Bullet_Script();

    void Hide_Bullet();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onCollisionEnter3D(const engine::Collision3D& contact) override;

private:
    static const bool registered_;
    engine::Ref<engine::GameObject> projectileEffect_;
};
