#pragma once

namespace engine {
struct Collider2D;
}

// How a trap goes down in a kill zone or a pool, once per physics step
// while it stays inside.
namespace TrapSinking {

// Stops collisions between the hazard layers (so the trap passes through
// the bed), holds the trap's body in place, lowers it by a small random
// step and removes it a second later (the first removal asked for wins).
void sink(engine::Collider2D& trapShape);

}  // namespace TrapSinking
