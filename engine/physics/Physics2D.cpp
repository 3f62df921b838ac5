/*
 * Forwards the static queries and switches to the World2D of the current runtime, looked up afresh
 * on each call. Without a world, queries give empty results, layer switches do nothing and gravity
 * reads as zero. The pair switches are the exception: they go to static World2D functions, which
 * get the world as a pointer that may be null.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/World2D.h"

namespace engine {
namespace {

World2D* world() {
    PhysicsWorld2D* w = PhysicsWorld2D::current();
    return w ? &w->internal() : nullptr;
}

// Borrows the world's scratch list, so repeated queries can reuse its storage. The list is shared
// and cleared here, so only the pointer taken from it is handed out.
Collider2D* firstOverlap(Vec2 center, float radius, LayerMask mask, const Collider2D* apartFrom) {
    World2D* w = world();
    if (!w) return nullptr;
    std::vector<Collider2D*>& out = w->queryScratch();
    out.clear();
    w->overlapCircle(center, radius, mask, out, true, apartFrom);
    return out.empty() ? nullptr : out.front();
}

}  // namespace

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    World2D* w = world();
    // The cap turns the default infinite distance into 10000, while a shorter one passes
    // unchanged.
    return w ? w->raycast(origin, direction, std::min(distance, kMaxCastDistance), mask) : RaycastHit2D{};
}

void Physics2D::raycastFan(Vec2 origin, std::span<const FanRay2D> rays, std::span<RaycastHit2D> hits,
                           LayerMask mask) {
    if (World2D* w = world()) w->raycastFan(origin, rays, mask, hits);
    else std::fill(hits.begin(), hits.end(), RaycastHit2D{});
}

RaycastHit2D Physics2D::linecast(Vec2 start, Vec2 end, LayerMask mask) {
    World2D* w = world();
    if (!w) return {};
    const Vec2 d = end - start;
    // The length goes in as the distance without the cap of raycast, so a segment longer than
    // kMaxCastDistance is cast in full.
    return w->raycast(start, d, d.magnitude(), mask);
}

void Physics2D::linecasts(std::span<const Segment2D> segments, std::span<RaycastHit2D> hits, LayerMask mask) {
    if (World2D* w = world()) w->linecasts(segments, mask, hits);
    else std::fill(hits.begin(), hits.end(), RaycastHit2D{});
}

int Physics2D::overlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out) {
    // Cleared before the world is looked up, so the count is 0 and no old entries stay when there
    // is none.
    out.clear();
    if (World2D* w = world()) w->overlapCircle(center, radius, mask, out, false);
    return int(out.size());
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    std::vector<Collider2D*> out;
    overlapCircleAll(center, radius, mask, out);
    return out;
}

Collider2D* Physics2D::overlapCircle(Vec2 center, float radius, LayerMask mask) {
    return firstOverlap(center, radius, mask, nullptr);
}

Collider2D* Physics2D::overlapCircleApartFrom(const Collider2D& self, Vec2 center, float radius, LayerMask mask) {
    return firstOverlap(center, radius, mask, &self);
}

void Physics2D::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) { World2D::setPairIgnored(a, b, ignore, world()); }

void Physics2D::ignoreCollisions(std::span<Collider2D* const> first, std::span<Collider2D* const> second,
                                 bool ignore) {
    World2D::setPairsIgnored(first, second, ignore, world());
}

bool Physics2D::getIgnoreCollision(const Collider2D& a, const Collider2D& b) { return World2D::pairIgnored(a, b); }

void Physics2D::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The matrix stores which layers collide, hence the negation. Without a world the switch is
    // not remembered for one made later.
    if (World2D* w = world()) w->setLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::getIgnoreLayerCollision(int layerA, int layerB) {
    World2D* w = world();
    // Without a world this is false, the same answer as for layers that do collide.
    return w && !w->matrix().collides(layerA, layerB);
}

Vec2 Physics2D::gravity() {
    PhysicsWorld2D* w = PhysicsWorld2D::current();
    return w ? w->gravity() : Vec2{};
}

}  // namespace engine
