#pragma once
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/data/Template.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// The effects and sounds that hazards and damage areas share.
namespace HazardEffects {

// A clone of the effect at a pose, removed after the given game seconds;
// nullptr when no effect is set or the clone fails.
engine::GameObject* show(const engine::TemplateRef& effect, engine::Vec2 position, float rotation, float seconds);

// Plays one thunder clip drawn from all but the last of the list (a list of
// one plays its only clip; an empty list or no source plays nothing).
void playThunder(engine::AudioSource* source, const std::vector<std::string>& clips);

}  // namespace HazardEffects
