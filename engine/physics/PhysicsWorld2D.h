#pragma once
#include <memory>

#include "engine/core/FrameSystem.h"
#include "engine/core/Vec2.h"

namespace engine {

class Runtime;
class World2D;

// The 2D physics of one runtime: a frame system that owns the Box2D world,
// steps it at every fixed step and then delivers the contact and trigger
// events. Gravity and the layer matrix come from ProjectSettings::current()
// when it is made (make it after the project settings are loaded); layer
// switches made at run time last until changed, across scene loads. The
// world is made afresh when a scene unloads and no body is left, so every
// scene starts from the same state: when nothing kept across the load has
// physics, the old world goes as a whole before the scene's objects end
// (they find no body, shape or joint left to take apart, and no contact
// ends with an event), and its memory is freed at the next frame. A scene
// prepared beside the running one gets a world of its own, where its
// bodies and shapes are made ahead; that world becomes the stepped one when
// the old one goes (else it is dropped and they are made at the wake). It must
// not outlive its runtime; destroying it first is safe (the components
// then stop simulating).
class PhysicsWorld2D final : public FrameSystem {
public:
    // Registers itself with the runtime (its one registration) and leaves
    // it when destroyed; the owner must not add it again.
    explicit PhysicsWorld2D(Runtime& runtime);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The world of a runtime, or nullptr.
    static PhysicsWorld2D* of(const Runtime& runtime);
    // The world of the current runtime, or nullptr.
    static PhysicsWorld2D* current();

    void beginFrame() override;
    void physicsStep(float fixedDeltaTime) override;
    void sceneUnloading() override;
    void sceneUnloaded() override;
    void enterPreparedScene() override;
    void leavePreparedScene() override;
    void preparedSceneDropped() override;

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    // Queries see trigger shapes (on by default).
    bool queriesHitTriggers() const;
    void setQueriesHitTriggers(bool on);
    // A cast that starts inside a shape hits it at distance 0 (on by default).
    bool queriesStartInColliders() const;
    void setQueriesStartInColliders(bool on);

    World2D& internal() { return *world_; }

private:
    void renew();
    // An empty world with this one's settings.
    std::unique_ptr<World2D> freshWorld();
    static void copySettings(World2D& from, World2D& to);

    Runtime& runtime_;
    std::unique_ptr<World2D> world_;
    // A world dropped whole at an unload, freed at the next frame.
    std::unique_ptr<World2D> dropped_;
    // The prepared scene's world (the stepped one while its ahead work runs).
    std::unique_ptr<World2D> prepared_;
    bool renewPending_ = false;
};

}  // namespace engine
