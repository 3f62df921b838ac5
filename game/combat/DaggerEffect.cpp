/*
 * Spawns a strike flash from short-lived clones of a template; an unset template shows nothing, so
 * callers need not test it first.
 */
#include "game/combat/DaggerEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"

namespace {

constexpr float kLifetime = 0.2f;
constexpr float kLowerClone = 0.05f;

void place(const engine::TemplateRef& effect, engine::Vec2 at) {
    if (engine::GameObject* clone = engine::instantiate(effect, at, 0.0f)) clone->runtime().destroy(clone, kLifetime);
}

}  // namespace

void DaggerEffect::show(const engine::TemplateRef& effect, engine::Vec2 point) {
    if (!effect) return;
    // A strike at y = 2 puts this clone at 1.95 and the next at 2.
    place(effect, {point.x, point.y - kLowerClone});
    place(effect, point);
}
