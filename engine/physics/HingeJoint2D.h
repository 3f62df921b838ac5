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

protected:
    b2Joint* create(b2World& world, const Bodies& bodies) override;

private:
    static const bool registered_;
    bool useLimits_ = false;
    float lowerAngle_ = 0.0f;
    float upperAngle_ = 359.0f;
};

}  // namespace engine
