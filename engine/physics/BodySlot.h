#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/PoolAllocator.h"
#include "engine/core/Vec2.h"
#include "engine/physics/PoseCache.h"

class b2Body;

namespace engine {

class GameObject;
class Rigidbody2D;
struct Collider2D;

// One Box2D body and what keeps it in step with its object's transform: the
// body of a Rigidbody2D, or the implicit static body of a collider that has
// no Rigidbody2D above it. Engine-internal.
struct BodySlot {
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // nullptr for an implicit static body
    PoolVector<Collider2D*> colliders;
    // The transform pose (world, raw degrees) the body last agreed with; a
    // different pose before a step means code or a parent moved the object.
    Vec2 syncedPosition;
    float syncedRotation = 0.0f;
    int index = -1;  // place in the world's slot list
    int depth = 0;   // in the object tree, as of the last step
    WorldPose parentPose;  // the parent's pose at the last step
    // Transform::changeClock() when the body and its object last agreed;
    // nothing in the object's chain changed since unless a stamp is later.
    uint64_t agreedAt = 0;
    bool agreed = false;
};

}  // namespace engine
