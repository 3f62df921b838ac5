#pragma once
#include <box2d/box2d.h>

namespace engine {

// Box2D's polygon ray cast and point test see only the polygon's core: they
// leave out its radius. A polygon rounded beyond Box2D's skin (a
// capsule, a box with an edge radius) is met here where it touches, the core
// grown by its radius. Other shapes go to Box2D as they are.
// Engine-internal.

// The radius of a polygon rounded beyond Box2D's skin; 0 for a plain
// polygon and any other shape.
float roundingOf(const b2Shape& shape);

// b2Fixture::RayCast, with a rounded polygon's outline: the nearest point
// where the segment enters the shape; false when it starts inside.
bool rayCastFixture(const b2Fixture& fixture, b2RayCastOutput* output, const b2RayCastInput& input, int32 childIndex);

// b2Fixture::TestPoint, with a rounded polygon's outline.
bool fixtureHolds(const b2Fixture& fixture, const b2Vec2& worldPoint);

}  // namespace engine
