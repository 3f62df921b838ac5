#pragma once
#include "engine/core/GameObject.h"
#include "game/common/Tags.h"

// The tag tests close combat makes on what it touches.
namespace CombatTags {

inline bool isFighterLimb(const engine::GameObject& object) {
    return object.compareTag(Tags::Player) || object.compareTag(Tags::BodyPlayer);
}

inline bool isEnemyLimb(const engine::GameObject& object) {
    return object.compareTag(Tags::Enemy) || object.compareTag(Tags::BodyEnemy);
}

}  // namespace CombatTags
