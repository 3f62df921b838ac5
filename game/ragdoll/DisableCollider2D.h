#pragma once
#include <vector>


#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace engine {
struct Collider2D;
}

// Switches off collisions between two groups of collision shapes of one
// object tree; with the defaults, between all limbs of a ragdoll, so a
// fighter's limbs never collide with each other. Pairs once switched off
// stay off, even when the groups change later.
class DisableCollider2D : public engine::Component {
public:
    enum class Target { ThisColliders = 0, ThisAndChildrenColliders = 1, ChildrenColliders = 2 };

    Target target1 = Target::ChildrenColliders;
    Target target2 = Target::ChildrenColliders;

    void disableColliders(Target first, Target second);
    std::vector<engine::Collider2D*> getColliders(Target target) const;

    void awake() override;
    void update() override;

private:
    Target currentTarget1 = Target::ThisColliders;
    Target currentTarget2 = Target::ThisColliders;
};

// "ThisColliders", "ThisAndChildrenColliders", "ChildrenColliders", or 0..2.
template <>
struct engine::FieldCodec<DisableCollider2D::Target> {
    static const char* typeName() { return "collider target"; }
    static bool read(DisableCollider2D::Target& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(DisableCollider2D::Target target);
};
