/*
 * Builds a chain of cloned links under a hook and can later drop the topmost link from it.
 * Building may run ahead of time or at start, and a shared flag keeps it to one build. Removal
 * relies on the neighbour references that the link components record when they start.
 */
#include "game/hazards/Rope.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hazards/RopeSegment.h"

const bool Rope::registered_ = [] {
    engine::registerComponent<Rope>("Rope")
        .field("hook", &Rope::hook)
        .field("linkTemplates", &Rope::linkTemplates)
        .field("numbLinka", &Rope::numbLinka)
        .field("top", &Rope::top)
        .op("removelink", &Rope::removelink);
    return true;
}();

void Rope::decideAhead() { generateRope(true); }

void Rope::start() { generateRope(false); }

void Rope::generateRope(bool ahead) {
    // The flag is set only once these checks pass, so a call that finds the setup incomplete
    // doesn't use up the one build.
    if (generated_ || numbLinka <= 0 || !hook || linkTemplates.empty()) return;
    generated_ = true;
    engine::Rigidbody2D* above = hook.get();
    for (int i = 0; i < numbLinka; ++i) {
        const engine::TemplateRef& link = linkTemplates[size_t(engine::Random::range(0, int(linkTemplates.size())))];
        engine::GameObject* clone = engine::instantiate(link, transform().position(), 0.0f, &gameObject());
        if (!clone) return;
        if (ahead) clone->runtime().activateAhead(*clone);
        auto* joint = clone->getComponent<engine::HingeJoint2D>();
        auto* body = clone->getComponent<engine::Rigidbody2D>();
        if (!joint || !body) {
            // A clone lacking a joint or a body can't carry the chain, so it is removed and the
            // rope ends at the link before it.
            clone->runtime().destroyImmediate(clone);
            return;
        }
        joint->setConnectedBody(above);
        if (i == 0) top = joint;
        // Link 0 hangs from the hook, link 1 from link 0, and so on.
        above = body;
    }
}

void Rope::removelink() {
    const engine::HingeJoint2D* first = top.get();
    const RopeSegment* segment = first ? first->getComponent<RopeSegment>() : nullptr;
    engine::GameObject* below = segment ? segment->connedtecbelow.get() : nullptr;
    auto* joint = below ? below->getComponent<engine::HingeJoint2D>() : nullptr;
    engine::Rigidbody2D* hookBody = hook.get();
    if (!joint || !hookBody) return;
    joint->setConnectedBody(hookBody);
    if (auto* body = below->getComponent<engine::Rigidbody2D>()) body->setPosition(hookBody->position());
    // Moving `top` down lets a further call drop the next link; the last link has none below, so
    // the call returns early.
    top = joint;
}
