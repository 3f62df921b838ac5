#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/ActionContext.h"

namespace engine {
struct Collider2D;
}

// A radial push on the ragdoll centres around it. The push grows with the
// distance inside the radius (the offset is not normalised).
class Explosion : public engine::Component {
public:
    float explosionRadius = 2.0f;
    float explosionForce = 100.0f;

    // Bound to an input action: explodes when the action starts.
    void OnExplode(const engine::ActionContext& context);
    // Pushes every ragdoll centre within the radius once per shape in range.
    void explode();

private:
    // Shared by every explosion (main thread, read at once), so it keeps its
    // room when a new one is cloned.
    inline static std::vector<engine::Collider2D*> hits_;
};
