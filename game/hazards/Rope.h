#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

// A chain of jointed links built under a fixed hook when the rope first
// becomes active (in a prepared scene, ahead, so its bodies are made
// there): each link is a clone of a template drawn from the list, a child
// of the rope, pinned to the body above it. Shots cut it.
class Rope : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> hook;
    std::vector<engine::TemplateRef> linkTemplates;
    int numbLinka = 5;
    engine::Ref<engine::HingeJoint2D> top;

    void decideAhead() override;
    void start() override;
    // Pins the second link to the hook, so the top one is out of the chain.
    void removelink();

private:
    static const bool registered_;

    // Ahead: in the prepared scene, whose ahead work then takes the links.
    void generateRope(bool ahead);

    bool generated_ = false;
};
