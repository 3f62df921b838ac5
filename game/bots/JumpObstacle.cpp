/*
 * Reacts to each limb's trigger report by halting the bot and marking it airborne, and remembers
 * the bot and step of the last impulse to give one per step.
 */
#include "game/bots/JumpObstacle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/BotLookup.h"

const bool JumpObstacle::registered_ = [] {
    registerZone<JumpObstacle>("JumpObstacle").field("letsDescend", &JumpObstacle::letsDescend);
    return true;
}();

void JumpObstacle::onTriggerStay2D(engine::Collider2D& other) {
    if (workonce) return;
    AssistedBot* bot = BotLookup::botOfShape(other);
    if (!bot || (letsDescend && bot->targetBelow())) return;
    // Every limb inside reports a stay; the bot is lifted once per step.
    const bool pushed = pushedThisStep(*bot);
    aicontrol = bot;
    bot->stopWalking();
    bot->setInAir(true);
    engine::Rigidbody2D* centre = bot->centreOfMass();
    if (pushed || !centre) return;
    centre->addForce({0.0f, force}, engine::ForceMode2D::Impulse);
    pushedAt_ = engine::Time::fixedTime();
}

void JumpObstacle::onTriggerExit2D(engine::Collider2D& other) {
    // One limb leaving clears the flag; a limb still inside sets it again with its next stay.
    if (AssistedBot* bot = BotLookup::botOfShape(other)) bot->setInAir(false);
}

bool JumpObstacle::pushedThisStep(const AssistedBot& bot) const {
    return aicontrol == &bot && pushedAt_ == double(engine::Time::fixedTime());
}
