/*
 * Lowers a trap by one small step per call and asks for its removal, so the caller has to repeat
 * the call for as long as the trap should sink.
 */
#include "game/hazards/TrapSinking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hazards/HazardLayers.h"

namespace TrapSinking {

namespace {

constexpr float kMinStep = 0.01f;
constexpr float kMaxStep = 0.04f;
constexpr float kRemoveSeconds = 1.0f;

}  // namespace

void sink(engine::Collider2D& trapShape) {
    HazardLayers::collide(false);
    engine::Rigidbody2D* body = trapShape.attachedRigidbody();
    // A shape may sit on a child of the trap; taking the body's object moves and removes the trap
    // as a whole.
    engine::GameObject& trap = body ? body->gameObject() : trapShape.gameObject();
    if (body) {
        body->setFreezePositionX(true);
        body->setFreezePositionY(true);
    }
    engine::Transform& t = trap.transform();
    // Fifty calls lower the trap by 0.5 to 2 units in total.
    t.setPosition(t.position() - engine::Vec2{0.0f, engine::Random::range(kMinStep, kMaxStep)});
    trap.runtime().destroy(&trap, kRemoveSeconds);
}

}  // namespace TrapSinking
