/*
 * Shows short-lived effects and plays thunder, and skips quietly when the effect, source or clips
 * are missing.
 */
#include "game/hazards/HazardEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"

namespace HazardEffects {

engine::GameObject* show(const engine::TemplateRef& effect, engine::Vec2 position, float rotation, float seconds) {
    if (!effect) return nullptr;
    engine::GameObject* clone = engine::instantiate(effect, position, rotation);
    // Removal is already scheduled here, so callers must not keep the returned pointer beyond that
    // time.
    if (clone) clone->runtime().destroy(clone, seconds);
    return clone;
}

void playThunder(engine::AudioSource* source, const std::vector<std::string>& clips) {
    if (!source || clips.empty()) return;
    // Three clips give 0 or 1; one clip gives 0.
    const int drawn = engine::Random::range(0, int(clips.size()) - 1);
    source->playOneShot(clips[size_t(drawn)]);
}

}  // namespace HazardEffects
