#pragma once
#include <box2d/box2d.h>

#include "engine/core/Vec2.h"

namespace engine {

struct Collider2D;

// Conversions between the engine's types and Box2D's, for the physics
// files that talk to Box2D directly. A fixture's user data is its collider.
inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Collider2D* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace engine
