#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

// Holds the two bodies in the pose they had when the joint was made. A
// frequency above 0 makes the hold springy.
class FixedJoint2D : public Joint2D {
public:
    float frequency() const { return frequency_; }
    void setFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

protected:
    b2Joint* create(b2World& world, const Bodies& bodies) override;

private:
    static const bool registered_;
    float frequency_ = 0.0f;
    float dampingRatio_ = 0.0f;
};

}  // namespace engine
