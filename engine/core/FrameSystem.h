#pragma once

namespace engine {

// An engine subsystem that takes part in the frame (input, physics,
// rendering, audio). The runtime calls the systems in registration order.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Step 1: read input.
    virtual void beginFrame() {}
    // Step 2, per physics step, after every physics-step hook: advance the
    // simulation and deliver its queued events.
    virtual void physicsStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
    // Step 8; not called in a frame that loaded a scene.
    virtual void render() {}
    // Called when the current scene is about to be unloaded, before any of
    // its objects' hooks run. When the scene replacing it was prepared, its
    // ahead work (enterPreparedScene) is what the system takes on.
    virtual void sceneUnloading() {}
    // Around the ahead work of a prepared scene's components: between the
    // two, the system serves the prepared scene instead of the running one.
    virtual void enterPreparedScene() {}
    virtual void leavePreparedScene() {}
    // The prepared scene is dropped (its objects end next, without hooks):
    // whatever the system built ahead for it goes.
    virtual void preparedSceneDropped() {}
    // Called when the current scene is unloaded (its objects are gone).
    virtual void sceneUnloaded() {}
};

}  // namespace engine
