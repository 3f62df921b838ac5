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
    // Step 8.
    virtual void render() {}
    // Called when the current scene is about to be unloaded, before any of
    // its objects' hooks run.
    virtual void sceneUnloading() {}
    // Called when the current scene is unloaded (its objects are gone).
    virtual void sceneUnloaded() {}
};

}  // namespace engine
