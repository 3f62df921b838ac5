#pragma once
#include <string>

namespace engine {

// A surface named in project.json's "physicsMaterials" ("Ice": a floor
// nothing grips). A shape that names one takes its friction and bounciness
// in place of its own, so one entry retunes every floor of that kind.
struct PhysicsMaterial2D {
    std::string name;         // empty: the shape keeps its own values
    float friction = 0.4f;    // Box2D sliding friction, 0 = frictionless
    float bounciness = 0.0f;  // restitution, 0 = no bounce, 1 = elastic
};

}  // namespace engine
