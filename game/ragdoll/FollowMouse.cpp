/*
 * Moves its object to an aim point that trails the opponent's torso. On start it reads the stored
 * mode first, because the torso a fighter named Player1 aims at depends on it, then looks up the
 * torso and the fighter's health component once and keeps both. Each frame blends the point toward
 * the torso, while the input event jumps it there in one go, provided the fighter has health left.
 */
#include "game/ragdoll/FollowMouse.h"

#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/common/ObjectNames.h"
#include "game/common/StoredSettings.h"
#include "game/ragdoll/RagdollLimbIK.h"

namespace {

constexpr std::string_view kHealthType = "PlayerHealth";
constexpr std::string_view kHealthField = "health";

const auto followMouseRegistration = engine::registerComponent<FollowMouse>("FollowMouse")
                                         .field("armLerp", &FollowMouse::armLerp)
                                         .field("position", &FollowMouse::position)
                                         .field("istwoplayer", &FollowMouse::istwoplayer)
                                         .field("ınteract", &FollowMouse::ınteract)
                                         .field("player2", &FollowMouse::player2)
                                         .field("iAmBot", &FollowMouse::iAmBot)
                                         .op("OnMouseMove", &FollowMouse::OnMouseMove);

}  // namespace

void FollowMouse::start() {
    whatplayer = StoredSettings::whatplayer.read();
    // Any stored value other than 1 or 2 leaves istwoplayer as it was.
    if (whatplayer == 1) istwoplayer = false;
    if (whatplayer == 2) istwoplayer = true;
    findOpponent();
    ragdollLimbIK = getComponent<RagdollLimbIK>();
    findHealth();
}

void FollowMouse::update() {
    if (const engine::GameObject* torso = player2.get()) {
        // The clamp stops a long frame from overshooting. With armLerp 10, a 0.02 s frame covers
        // 0.2 of the gap, while a 0.25 s frame gives 2.5, cut to 1, and lands on the torso.
        const float t = engine::math::clamp(armLerp * engine::Time::deltaTime(), 0.0f, 1.0f);
        position = engine::Vec2::lerp(position, torso->transform().position(), t);
    }
    // Written even without a torso, so the object then holds its last aim point.
    transform().setPosition(position);
}

void FollowMouse::OnMouseMove() {
    // The playerHealth test must come before health(), which dereferences it.
    if (!player2 || !playerHealth || health() <= 0.0f) return;
    position = player2->transform().position();
}

// Aim target -> "Root" -> fighter.
engine::GameObject* FollowMouse::fighter() const {
    engine::Transform* root = transform().parent();
    engine::Transform* top = root ? root->parent() : nullptr;
    return top ? &top->gameObject() : nullptr;
}

void FollowMouse::findOpponent() {
    const engine::GameObject* self = fighter();
    if (!self) return;
    std::string_view torso;
    if (self->name() == ObjectNames::Bot) torso = ObjectNames::Player1Body;
    if (self->name() == ObjectNames::Player1) torso = istwoplayer ? ObjectNames::Player2Body : ObjectNames::BotBody;
    if (self->name() == ObjectNames::Player2) torso = ObjectNames::Player1Body;
    // A fighter with none of the three names keeps whatever player2 already holds.
    if (!torso.empty()) player2 = gameObject().runtime().find(torso);
}

void FollowMouse::findHealth() {
    const engine::GameObject* self = fighter();
    const engine::ComponentType* type = engine::ComponentRegistry::instance().find(kHealthType);
    if (!self || !type) return;
    for (const auto& c : self->components()) {
        if (c->type() != type) continue;
        playerHealth = c.get();
        break;
    }
    healthField_ = type->field(kHealthField);
}

float FollowMouse::health() const {
    // A missing or non-numeric field reads as 0, which OnMouseMove treats as no health left.
    const engine::FieldValue value = healthField_ ? healthField_->write(*playerHealth) : engine::FieldValue();
    return value.isNumber() ? value.asFloat() : 0.0f;
}
