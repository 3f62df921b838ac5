/*
 * Free functions that act on whichever projectile they are given and keep no state of their own. A
 * projectile calls arm when shown and disarm when hidden, as a pair; on a hit it calls
 * recordHeight, then sendDamage.
 */
#include "game/weapons/Projectile3D.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/data/Content.h"
#include "engine/physics/Rigidbody3D.h"

namespace Projectile3D {

engine::GameObject* attachEffect(const engine::TemplateRef& effect, engine::Component& owner) {
    const engine::Transform& pose = owner.transform();
    return engine::instantiate(effect, pose.position(), pose.rotation(), &owner.gameObject());
}

void arm(engine::Component& projectile, engine::GameObject* effect, bool sound) {
    if (auto* body = projectile.getComponent<engine::Rigidbody3D>()) body->wakeUp();
    if (sound && effect) {
        if (auto* source = effect->getComponentInChildren<engine::AudioSource>()) source->play();
    }
    // Called by name, so the projectile's type must register a "Hide_Bullet" operation.
    projectile.invoke("Hide_Bullet", kLifeSeconds);
}

void disarm(engine::Component& projectile) {
    if (auto* body = projectile.getComponent<engine::Rigidbody3D>()) body->sleep();
    // Without this, a shot hidden at 1 s and shown again at 2 s would be hidden by its old timer
    // at 3 s, after one second instead of three.
    projectile.cancelAllInvokes();
}

void recordHeight(std::vector<float>& info, float height) {
    // Only a vector of two entries or fewer grows, to seven; one of three already has entry 2 and
    // keeps its size.
    if (info.size() <= kHeightEntry) info.resize(size_t(kInfoSize), 0.0f);
    info[kHeightEntry] = height;
}

void sendDamage(engine::GameObject& target, std::string_view message, const std::vector<float>& info) {
    const engine::Value height = info.size() > kHeightEntry ? engine::Value(info[kHeightEntry]) : engine::Value();
    // By index: a receiver may add components.
    for (size_t i = 0; i < target.components().size(); ++i) {
        engine::Component& c = *target.components()[i];
        const engine::OperationInfo* op = c.type() ? c.type()->operation(message) : nullptr;
        if (op) op->call(c, height);
    }
}

}  // namespace Projectile3D
