/*
 * Turns the Seeker's latest path into a wanted velocity each frame. It holds only an index into
 * that path, drops waypoints that are close enough, and aims at the next one; the body's velocity
 * is written only when canMove is set and there is a body.
 */
#include "engine/nav/PathMover.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

const bool PathMover::registered_ = [] {
    registerComponent<PathMover>("PathMover")
        .field("maxSpeed", &PathMover::maxSpeed)
        .field("pickNextWaypointDist", &PathMover::pickNextWaypointDist)
        .field("canMove", &PathMover::canMove);
    return true;
}();

void PathMover::start() {
    seeker_ = getComponent<Seeker>();
    body_ = getComponent<Rigidbody2D>();
}

void PathMover::update() {
    desired_ = {};
    if (!seeker_) return;
    const auto& points = seeker_->lastPath().vectorPath;
    // A changed path count means a new path, so the index starts again; an old index could skip
    // its first waypoints.
    if (seeker_->pathCount() != seenPath_) {
        seenPath_ = seeker_->pathCount();
        waypoint_ = 0;
    }
    const Vec2 at = body_ ? body_->position() : transform().position();
    while (waypoint_ < points.size() && Vec2::distance(at, points[waypoint_]) < pickNextWaypointDist) ++waypoint_;
    // An empty path also counts as its end, which leaves the wanted velocity at zero.
    atEnd_ = waypoint_ >= points.size();
    if (!atEnd_) desired_ = (points[waypoint_] - at).normalized() * maxSpeed;
    if (canMove && body_) body_->setVelocity(desired_);
}

}  // namespace engine
