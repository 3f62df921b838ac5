#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

// A pin: the bodies turn freely about the anchor, optionally within limits
// (degrees, relative to the angle the bodies had when the joint was made).
class HingeJoint2D : public Joint2D {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void setLimits(float lowerDegrees, float upperDegrees);
    // This body's angle relative to the connected one, from the pose at
    // creation (degrees); 0 when the joint does not hold.
    float jointAngle() const;
    // The turn (degrees, counter-clockwise, maybe past half a turn) that
    // brings this body to the world angle target or a whole turn from it,
    // while the connected body turns by connectedTurn, chosen so the joint
    // ends inside its limits: of such ends the nearest to where the joint
    // stands, or, when none lies inside, the end nearest the limits. A
    // short turn that would cross a limit goes the long way round instead.
    // Without limits, or while the joint does not hold, the shortest turn.
    float turnWithinLimits(float targetDegrees, float connectedTurnDegrees) const;

protected:
    b2Joint* create(b2World& world, const Bodies& bodies) override;

private:
    static const bool registered_;
    bool useLimits_ = false;
    float lowerAngle_ = 0.0f;
    float upperAngle_ = 359.0f;
};

}  // namespace engine
