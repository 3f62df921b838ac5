#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/ProjectSettings.h"
#include "engine/core/Runtime.h"
#include "engine/physics/World2D.h"

namespace engine {
namespace {

std::vector<std::pair<const Runtime*, PhysicsWorld2D*>>& worlds2D() {
    static std::vector<std::pair<const Runtime*, PhysicsWorld2D*>> worlds;
    return worlds;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Runtime& runtime)
    : runtime_(runtime),
      world_(std::make_unique<World2D>(ProjectSettings::current().gravity, ProjectSettings::current().matrix2d)) {
    worlds2D().emplace_back(&runtime, this);
    runtime.addSystem(this);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    runtime_.removeSystem(this);
    std::erase_if(worlds2D(), [this](const auto& e) { return e.second == this; });
    world_->detachAll();
}

PhysicsWorld2D* PhysicsWorld2D::of(const Runtime& runtime) {
    for (const auto& [rt, world] : worlds2D()) {
        if (rt == &runtime) return world;
    }
    return nullptr;
}

PhysicsWorld2D* PhysicsWorld2D::current() { return Runtime::hasCurrent() ? of(Runtime::current()) : nullptr; }

void PhysicsWorld2D::physicsStep(float fixedDeltaTime) {
    if (renewPending_) renew();
    world_->step(fixedDeltaTime);
    world_->deliverEvents();
}

void PhysicsWorld2D::sceneUnloaded() {
    // A scene loaded from inside a contact hook: renew before the next step.
    if (world_->busy()) renewPending_ = true;
    else renew();
}

void PhysicsWorld2D::renew() {
    renewPending_ = false;
    if (!world_->empty()) return;
    auto fresh = std::make_unique<World2D>(gravity(), world_->matrix());
    fresh->hitTriggers = world_->hitTriggers;
    fresh->startInColliders = world_->startInColliders;
    fresh->velocityIterations = world_->velocityIterations;
    fresh->positionIterations = world_->positionIterations;
    world_ = std::move(fresh);
}

Vec2 PhysicsWorld2D::gravity() const {
    b2Vec2 g = world_->b2().GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld2D::setGravity(Vec2 gravity) { world_->b2().SetGravity({gravity.x, gravity.y}); }

bool PhysicsWorld2D::queriesHitTriggers() const { return world_->hitTriggers; }
void PhysicsWorld2D::setQueriesHitTriggers(bool on) { world_->hitTriggers = on; }
bool PhysicsWorld2D::queriesStartInColliders() const { return world_->startInColliders; }
void PhysicsWorld2D::setQueriesStartInColliders(bool on) { world_->startInColliders = on; }

}  // namespace engine
