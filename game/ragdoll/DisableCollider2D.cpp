/*
 * Gathers two groups of collision shapes and has the physics ignore collisions between them, on
 * waking and again when a target changes. The targets last applied are remembered, so update costs
 * two comparisons while nothing changes. One table serves both names and numbers when a target is
 * read from content.
 */
#include "game/ragdoll/DisableCollider2D.h"

#include <string_view>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumCodec.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

using Target = DisableCollider2D::Target;

namespace {

// Kept in the order of the enum's values; its size is also the limit for targets given as numbers.
constexpr std::pair<std::string_view, Target> kTargets[] = {
    {"ThisColliders", Target::ThisColliders},
    {"ThisAndChildrenColliders", Target::ThisAndChildrenColliders},
    {"ChildrenColliders", Target::ChildrenColliders},
};

const auto disableCollider2DRegistration = engine::registerComponent<DisableCollider2D>("DisableCollider2D")
                                               .field("target1", &DisableCollider2D::target1)
                                               .field("target2", &DisableCollider2D::target2);

}  // namespace

bool engine::FieldCodec<Target>::read(Target& out, const FieldValue& j, LoadContext& ctx) {
    if (j.isInt()) {
        const int n = j.asInt();
        // Checked before the cast, since 3 or -1 would make a Target that names no group.
        if (n < 0 || n >= int(std::size(kTargets))) return ctx.fail("expected a collider target of 0, 1 or 2");
        out = Target(n);
        return true;
    }
    return EnumCodec{kTargets}.read(out, j, ctx);
}

engine::FieldValue engine::FieldCodec<Target>::write(Target target) { return EnumCodec{kTargets}.write(target); }

void DisableCollider2D::awake() { disableColliders(target1, target2); }

void DisableCollider2D::update() {
    // Compares targets, not shapes: a collider added later under unchanged targets is not picked
    // up here.
    if (target1 != currentTarget1 || target2 != currentTarget2) disableColliders(target1, target2);
}

void DisableCollider2D::disableColliders(Target first, Target second) {
    currentTarget1 = first;
    currentTarget2 = second;
    const std::vector<engine::Collider2D*> group1 = getColliders(first);
    // One group against itself, so the shapes are gathered once and passed as both sides.
    if (second == first) {
        engine::Physics2D::ignoreCollisions(group1, group1);
        return;
    }
    engine::Physics2D::ignoreCollisions(group1, getColliders(second));
}

std::vector<engine::Collider2D*> DisableCollider2D::getColliders(Target target) const {
    std::vector<engine::Collider2D*> shapes;
    if (target == Target::ThisColliders) {
        gameObject().getComponents(shapes);
        return shapes;
    }
    gameObject().getComponentsInChildren(shapes);
    if (target == Target::ChildrenColliders) {
        // The search also returns shapes on this object itself; they are dropped by comparing
        // owners.
        std::erase_if(shapes, [this](const engine::Collider2D* c) { return &c->gameObject() == &gameObject(); });
    }
    return shapes;
}
