#pragma once
#include <string_view>
#include <vector>

#include "engine/data/Template.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// What the two reusable 3D projectiles share: their effect clones and the
// damage message they send to what they hit.
namespace Projectile3D {

// A clone of the effect at the owner's pose, carried by the owner.
engine::GameObject* attachEffect(const engine::TemplateRef& effect, engine::Component& owner);
// Shown again: wakes the body, plays the carried effect's sound when sound
// is on, and hides the projectile ("Hide_Bullet") after its life.
void arm(engine::Component& projectile, engine::GameObject* effect, bool sound);
// Hidden: the body sleeps and the pending hide is dropped.
void disarm(engine::Component& projectile);
// Writes the height of a hit into its entry of the damage info (grown to
// its full size when content gave a shorter one).
void recordHeight(std::vector<float>& info, float height);
// Sends the damage message to every component of target that takes it;
// a target without a receiver is no error (only level content adds them).
// The message carries the height of the hit (entry 2 of the info).
void sendDamage(engine::GameObject& target, std::string_view message, const std::vector<float>& info);

inline constexpr int kInfoSize = 7;
inline constexpr size_t kHeightEntry = 2;
inline constexpr float kLifeSeconds = 3.0f;

}  // namespace Projectile3D
