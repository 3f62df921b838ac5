#pragma once
#include "engine/core/Component.h"

// A bot brain that wants to know whether its fighter's limbs touch
// something (the duel bot's `iscolliding`). The brain implements this; the
// limbs tell the first one found on their object or above it.
class LimbContactBrain : public engine::Component {
public:
    virtual void setColliding(bool colliding) = 0;
};
