#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// One link of a rope. When first active it learns what it hangs from and
// hangs one sprite height below the link above (or right on the hook), and
// tells that link it now hangs below it.
class RopeSegment : public engine::Component {
public:
    engine::Ref<engine::GameObject> connectedabove;
    engine::Ref<engine::GameObject> connedtecbelow;

    void start() override;
    // Hangs again from what its joint holds, and goes when that is no link.
    void checkifunlinked();

private:
    static const bool registered_;

    void hangFromAbove();
};
