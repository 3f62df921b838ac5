#pragma once
#include "engine/core/LayerMask.h"
#include "engine/core/Vec2.h"

// Where the duel bot must not go for a gun: near any shape on the arena's
// "Hazard" layer (stakes, saws, flames, acid). The bot cannot brake by
// itself, so a gun lying on or beside a hazard is one it would die taking.
class HazardZone {
public:
    // How near a hazard's shape a gun counts as lying in it, in world units:
    // about the reach of the hand that takes it.
    static constexpr float kReach = 1.0f;

    // Takes the layer from the project's settings; without such a layer
    // nothing is a hazard.
    HazardZone();

    bool holds(engine::Vec2 at) const;

private:
    engine::LayerMask hazards_;
};
