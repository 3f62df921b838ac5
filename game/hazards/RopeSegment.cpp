/*
 * Links one rope segment to whatever body its hinge joint holds, recording the neighbours in both
 * directions and setting the anchor. The rope's own removal code follows the downward reference
 * written here.
 */
#include "game/hazards/RopeSegment.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

const bool RopeSegment::registered_ = [] {
    engine::registerComponent<RopeSegment>("RopeSegment")
        .field("connectedabove", &RopeSegment::connectedabove)
        .field("connedtecbelow", &RopeSegment::connedtecbelow)
        .op("checkifunlinked", &RopeSegment::checkifunlinked);
    return true;
}();

void RopeSegment::start() { hangFromAbove(); }

void RopeSegment::hangFromAbove() {
    auto* joint = getComponent<engine::HingeJoint2D>();
    const engine::Rigidbody2D* aboveBody = joint ? joint->connectedBody() : nullptr;
    connectedabove = aboveBody ? &aboveBody->gameObject() : nullptr;
    if (!aboveBody) return;
    engine::Vec2 anchor{};
    // A body above that is no segment, such as a plain hook, keeps the zero anchor. Below a
    // segment with a sprite 0.5 high, the anchor is (0, -0.5).
    if (RopeSegment* upper = aboveBody->getComponent<RopeSegment>()) {
        upper->connedtecbelow = &gameObject();
        const auto* sprite = upper->gameObject().getComponentInChildren<engine::SpriteRenderer>();
        anchor = {0.0f, sprite ? -sprite->size.y : 0.0f};
    }
    // Turned off first, so the joint doesn't work out an anchor of its own over the one set next.
    joint->setAutoConfigureConnectedAnchor(false);
    joint->setConnectedAnchor(anchor);
}

void RopeSegment::checkifunlinked() {
    // Refreshes `connectedabove` from the joint first, since the test below would otherwise judge
    // an old neighbour.
    hangFromAbove();
    const engine::GameObject* above = connectedabove.get();
    if (!above || !above->getComponent<RopeSegment>()) gameObject().runtime().destroy(&gameObject());
}
