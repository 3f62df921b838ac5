#pragma once

namespace engine {
class GameObject;
struct Collider2D;
}  // namespace engine

// Switches a fighter's sensor (the hand's pick-up trigger, a wall check)
// off against every other shape under the fighter's object. Nothing hears
// those pairs, yet each would be tested for overlap every physics step and
// walked by every pair search around the fighter.
void ignoreOwnShapes(engine::Collider2D& sensor, const engine::GameObject& fighter);
