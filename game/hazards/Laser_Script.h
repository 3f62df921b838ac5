#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

// A laser: every frame it casts along its right direction and draws the
// beam from its fire point to what the ray meets (or 100 units on when
// nothing is in the way). A fighter's limb in the beam takes a punch-type
// hit on every frame it stays there.
class Laser_Script : public engine::Component {
private:
    // World units.
    float defDistanceRay = 100.0f;

public:
    engine::Ref<engine::GameObject> laserFirePoint;
    engine::Ref<engine::LineRenderer> _lineRenderer;

    void awake() override;
    void update() override;

private:
    static const bool registered_;

    void draw(engine::Vec2 from, engine::Vec2 to);
    void drawClear(const engine::Transform& firePoint);

    engine::Transform* _transform = nullptr;
};
