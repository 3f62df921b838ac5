#pragma once
#include <limits>
#include <span>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Segment2D.h"
#include "engine/core/Vec2.h"
#include "engine/physics/FanRay2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

struct Collider2D;

// Queries and switches of the current runtime's 2D physics. Every query
// takes a layer mask (the default leaves out layer 2, "Ignore Raycast") and
// sees trigger shapes. Without a physics world queries find nothing.
class Physics2D {
public:
    // The first shape along the ray. An infinite distance casts as far as
    // kMaxCastDistance. A zero direction hits only a shape around the origin.
    static RaycastHit2D raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                LayerMask mask = LayerMask::defaultQuery());
    // Several rays from one origin, each hit into hits at the ray's index
    // exactly as raycast would give it, for the cost of about one cast: the
    // shapes near the rays are gathered once. Casts only as many rays as
    // there are hits; allocates nothing once warmed up.
    static void raycastFan(Vec2 origin, std::span<const FanRay2D> rays, std::span<RaycastHit2D> hits,
                           LayerMask mask = LayerMask::defaultQuery());
    // The first shape on the segment from start to end.
    static RaycastHit2D linecast(Vec2 start, Vec2 end, LayerMask mask = LayerMask::defaultQuery());
    // Several segments, each hit into hits at the segment's index exactly as
    // linecast would give it, with one walk of the tree over the box around
    // them all (worth it where they lie close together, as a burst of
    // particles does). Casts only as many as there are hits; allocates
    // nothing once warmed up.
    static void linecasts(std::span<const Segment2D> segments, std::span<RaycastHit2D> hits,
                          LayerMask mask = LayerMask::defaultQuery());
    // Every shape overlapping the circle, each once, into out (cleared
    // first). Returns how many.
    static int overlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out);
    static std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius,
                                                     LayerMask mask = LayerMask::defaultQuery());
    // Some shape overlapping the circle, or nullptr.
    static Collider2D* overlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::defaultQuery());
    // The first shape overlapping the circle that overlapCircleAll would
    // list, leaving out self and the shapes whose collisions with self are
    // switched off; the walk stops at it.
    static Collider2D* overlapCircleApartFrom(const Collider2D& self, Vec2 center, float radius, LayerMask mask);

    // Switches collisions between two shapes off (or on again); the switch
    // holds until changed or one shape is destroyed, and takes effect at the
    // next step.
    static void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    // The same for every pair of a shape of first and one of second; cheaper
    // than pair by pair for groups.
    static void ignoreCollisions(std::span<Collider2D* const> first, std::span<Collider2D* const> second,
                                 bool ignore = true);
    static bool getIgnoreCollision(const Collider2D& a, const Collider2D& b);
    // Switches collisions between two layers (by number) off or on.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);

    static Vec2 gravity();

    static constexpr float kMaxCastDistance = 10000.0f;
};

}  // namespace engine
