#include "game/bots/JumpObstacle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bots/BotLookup.h"
#include "game/bots/aiControl.h"

const bool JumpObstacle::registered_ = [] {
    registerZone<JumpObstacle>("JumpObstacle");
    return true;
}();

void JumpObstacle::onTriggerStay2D(engine::Collider2D& other) {
    if (workonce) return;
    aiControl* bot = BotLookup::botOfShape(other);
    if (!bot) return;
    // Every limb inside reports a stay; the bot is lifted once per step.
    const bool pushed = pushedThisStep(*bot);
    aicontrol = bot;
    bot->moveVector.x = 0.0f;
    bot->inAir = true;
    if (pushed || !bot->centerOfMass) return;
    bot->centerOfMass->addForce({0.0f, force}, engine::ForceMode2D::Impulse);
    pushedAt_ = engine::Time::fixedTime();
}

void JumpObstacle::onTriggerExit2D(engine::Collider2D& other) {
    if (aiControl* bot = BotLookup::botOfShape(other)) bot->inAir = false;
}

bool JumpObstacle::pushedThisStep(const aiControl& bot) const {
    return aicontrol == &bot && pushedAt_ == double(engine::Time::fixedTime());
}
