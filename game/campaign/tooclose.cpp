/*
 * Turns physics contacts on one side of an enemy into steering for its AIBehaviourScript. start
 * finds that brain up the hierarchy, and the object's name decides which side this sensor covers.
 * Obstacles turn the enemy away from the sensor, while a player touching the rear sensor turns it
 * around. The handlers share the brain's enemyseen flag: entering triggers are ignored during a
 * chase, but staying against an obstacle or hitting a wall ends it.
 */
#include "game/campaign/tooclose.h"

#include <algorithm>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/campaign/AIBehaviourScript.h"
#include "game/common/Tags.h"

namespace {

const auto toocloseRegistration = engine::registerComponent<tooclose>("tooclose")
                                      .field("rb2", &tooclose::rb2)
                                      .op("deneme", &tooclose::deneme)
                                      .op("changedirection", &tooclose::changedirection);

constexpr std::string_view kRightSensor = "Right";
// Sensor -> body limb -> "Root" -> enemy.
constexpr int kBrainDepth = 3;
constexpr engine::Vec2 kShove{30.0f, 0.0f};
// A bumper that hits a wall mid-chase lets a ready jump happen, no other.
constexpr float kChaseJumpCap = 1.0f;

bool isObstacle(const engine::GameObject& other) {
    return other.compareTag(Tags::Environment) || other.compareTag(Tags::Enemy);
}

}  // namespace

void tooclose::start() {
    engine::Transform* at = &transform();
    // Stops early when the hierarchy is shallower than three levels. The brain then stays null and
    // the steering handlers do nothing.
    for (int up = 0; up < kBrainDepth && at; ++up) at = at->parent();
    aIBehaviourScript = at ? at->gameObject().getComponent<AIBehaviourScript>() : nullptr;
}

// Any name other than "Right" counts as the left sensor.
bool tooclose::isRight() const { return gameObject().name() == kRightSensor; }

// The right sensor turns the enemy left, the left one right.
void tooclose::turnAway(AIBehaviourScript& brain) const {
    // targetint and facing are set as a pair, 1 with left and 2 with right. Changing one alone
    // would make them disagree.
    if (isRight()) {
        brain.targetint = 1;
        brain.faceLeft();
    } else {
        brain.targetint = 2;
        brain.faceRight();
    }
}

void tooclose::onTriggerStay2D(engine::Collider2D& other) {
    AIBehaviourScript* brain = aIBehaviourScript.get();
    if (!brain || !isObstacle(other.gameObject())) return;
    // Runs for as long as the contact lasts, so a chase cannot resume while the sensor still
    // overlaps the obstacle.
    brain->enemyseen = false;
    brain->keepmoving = true;
    turnAway(*brain);
}

void tooclose::onTriggerEnter2D(engine::Collider2D& other) {
    AIBehaviourScript* brain = aIBehaviourScript.get();
    if (!brain || brain->enemyseen) return;
    if (other.gameObject().compareTag(Tags::Player)) {
        // The player came up from behind: turn toward it.
        if (isRight() == brain->facingRight()) return;
        // Only the rear sensor gets here. An enemy facing left and touched on its right sensor
        // gets targetint 2 and faces right.
        if (isRight()) {
            brain->targetint = 2;
            brain->faceRight();
        } else {
            brain->targetint = 1;
            brain->faceLeft();
        }
        brain->keepmoving = true;
        return;
    }
    if (isObstacle(other.gameObject())) turnAway(*brain);
}

void tooclose::onCollisionEnter2D(const engine::Collision2D& contact) {
    engine::GameObject& other = contact.gameObject();
    if (other.compareTag(Tags::Enemy)) {
        if (engine::Rigidbody2D* body = contact.otherRigidbody) body->addForce(kShove);
        // Contact with another enemy only pushes it; turning away from enemies is left to the
        // trigger handlers.
        return;
    }
    AIBehaviourScript* brain = aIBehaviourScript.get();
    if (!brain || !other.compareTag(Tags::Environment)) return;
    if (brain->enemyseen) {
        // The cap only lowers the counter: 3 becomes 1, while 0.4 stays 0.4. This must run before
        // enemyseen is cleared below, since the flag is what tells a chase from a patrol.
        brain->jumpcounter = std::min(brain->jumpcounter, kChaseJumpCap);
        brain->jump();
        if (!isRight()) engine::Log::info("jumpie");
    }
    brain->enemyseen = false;
    brain->keepmoving = true;
    turnAway(*brain);
}
