#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

// A spring between the anchors that pulls toward a rest distance. The
// frequency (hertz) sets the stiffness; 0 makes a rigid rod.
class SpringJoint2D : public Joint2D {
public:
    float frequency() const { return frequency_; }
    void setFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);
    // With autoConfigureDistance the rest distance is the anchors' distance
    // when the joint is made.
    float distance() const { return distance_; }
    void setDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void setAutoConfigureDistance(bool on);

protected:
    b2Joint* create(b2World& world, const Bodies& bodies) override;

private:
    static const bool registered_;
    float frequency_ = 1.0f;
    float dampingRatio_ = 0.0f;
    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
};

}  // namespace engine
