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

void PhysicsWorld2D::beginFrame() { dropped_.reset(); }

void PhysicsWorld2D::sceneUnloading() {
    // A world in use (a load from inside a contact hook) or still needed by
    // what is kept across the load stays: the scene's objects take their
    // physics apart one by one, and the prepared scene's is made at its wake.
    if (world_->busy() || world_->servesKeptObjects()) {
        prepared_.reset();
        return;
    }
    world_->detachAll();
    std::unique_ptr<World2D> next = prepared_ ? std::move(prepared_) : freshWorld();
    // Switches made since the prepared world was made hold in it too.
    copySettings(*world_, *next);
    dropped_ = std::exchange(world_, std::move(next));
}

void PhysicsWorld2D::enterPreparedScene() {
    if (!prepared_) prepared_ = freshWorld();
    std::swap(world_, prepared_);
}

void PhysicsWorld2D::leavePreparedScene() { std::swap(world_, prepared_); }

void PhysicsWorld2D::preparedSceneDropped() { prepared_.reset(); }

void PhysicsWorld2D::sceneUnloaded() {
    // A scene loaded from inside a contact hook: renew before the next step.
    if (world_->busy()) renewPending_ = true;
    else renew();
}

void PhysicsWorld2D::renew() {
    renewPending_ = false;
    if (!world_->empty()) return;
    world_ = freshWorld();
}

std::unique_ptr<World2D> PhysicsWorld2D::freshWorld() {
    auto fresh = std::make_unique<World2D>(gravity(), world_->matrix());
    copySettings(*world_, *fresh);
    return fresh;
}

void PhysicsWorld2D::copySettings(World2D& from, World2D& to) {
    to.b2().SetGravity(from.b2().GetGravity());
    to.matrix() = from.matrix();
    to.hitTriggers = from.hitTriggers;
    to.startInColliders = from.startInColliders;
    to.velocityIterations = from.velocityIterations;
    to.positionIterations = from.positionIterations;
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
