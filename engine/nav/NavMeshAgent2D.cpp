/*
 * Steers an object along corners taken from the PathGrid's mesh. SetDestination() only records the
 * goal and may make a new path due; update() then counts time, has replan() refill corners_ when
 * it is due, and has move() turn the current corner into a velocity. With no destination, update()
 * leaves both body and transform alone.
 */
#include "engine/nav/NavMeshAgent2D.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathGrid.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr float kDegreesPerRadian = 57.2957795f;

}  // namespace

const bool NavMeshAgent2D::registered_ = [] {
    registerComponent<NavMeshAgent2D>("NavMeshAgent2D")
        .field("speed", &NavMeshAgent2D::speed)
        .field("stoppingDistance", &NavMeshAgent2D::stoppingDistance)
        .field("repathSeconds", &NavMeshAgent2D::repathSeconds)
        .field("updateRotation", &NavMeshAgent2D::updateRotation)
        .field("updateUpAxis", &NavMeshAgent2D::updateUpAxis);
    return true;
}();

void NavMeshAgent2D::start() {
    grid_ = gameObject().runtime().findObjectOfType<PathGrid>();
    body_ = getComponent<Rigidbody2D>();
}

void NavMeshAgent2D::SetDestination(Vec2 destination) {
    // A goal that shifts by more than stoppingDistance makes the next update() replan at once. A
    // smaller shift, such as 0.1 against 0.2, waits for the regular replan, so a slowly moving
    // target does not cause a search on each call.
    const bool moved = !hasDestination_ || Vec2::distance(destination, destination_) > stoppingDistance;
    destination_ = destination;
    hasDestination_ = true;
    if (moved) sinceReplan_ = repathSeconds;
}

void NavMeshAgent2D::update() {
    velocity_ = {};
    if (!hasDestination_) return;
    const Vec2 at = body_ ? body_->position() : transform().position();
    sinceReplan_ += Time::deltaTime();
    if (sinceReplan_ >= repathSeconds) replan(at);
    move(at);
}

void NavMeshAgent2D::replan(Vec2 at) {
    sinceReplan_ = 0.0f;
    const NavMesh2D* mesh = grid_ ? grid_->navMesh() : nullptr;
    // The index belongs to the old corners and must restart with the new list. After a failed
    // search the list is empty and move() stops the object.
    corner_ = 0;
    if (!mesh || !mesh->findPath(at, destination_, corners_)) corners_.clear();
}

void NavMeshAgent2D::move(Vec2 at) {
    while (corner_ < corners_.size() && Vec2::distance(at, corners_[corner_]) <= stoppingDistance) ++corner_;
    if (corner_ < corners_.size()) velocity_ = (corners_[corner_] - at).normalized() * speed;
    // A zero velocity is passed on too, or the body would keep drifting after the last corner.
    if (body_) body_->setVelocity(velocity_);
    else transform().setPosition(at + velocity_ * Time::deltaTime());
    // Motion straight up gives 90 degrees. With both flags on, an object standing still is set to
    // 0 degrees.
    if (updateRotation && velocity_.sqrMagnitude() > 0.0f)
        transform().setRotation(std::atan2(velocity_.y, velocity_.x) * kDegreesPerRadian);
    else if (updateUpAxis)
        transform().setRotation(0.0f);
}

}  // namespace engine
