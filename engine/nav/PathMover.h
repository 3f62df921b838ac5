#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {

class Rigidbody2D;
class Seeker;

// Follows the paths the Seeker on its object finds: every frame it works
// out the velocity it wants (toward the next waypoint at `maxSpeed`, zero
// at the end of the path) and, with `canMove`, gives it to the object's
// rigid body. Without `canMove` it only reports where the object is headed,
// for whatever moves it another way.
class PathMover : public Component {
public:
    float maxSpeed = 3.0f;              // world units per second
    float pickNextWaypointDist = 1.0f;  // world units
    bool canMove = false;

    Vec2 desiredVelocity() const { return desired_; }
    bool reachedEndOfPath() const { return atEnd_; }

    void start() override;
    void update() override;

private:
    static const bool registered_;

    Ref<Seeker> seeker_;
    Ref<Rigidbody2D> body_;
    uint32_t seenPath_ = 0;
    size_t waypoint_ = 0;
    Vec2 desired_;
    bool atEnd_ = true;
};

}  // namespace engine
