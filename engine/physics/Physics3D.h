#pragma once

namespace engine {

// Switches of the current runtime's 3D layer.
class Physics3D {
public:
    // Switches contacts between two layers (by number) off or on.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
