#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class HandSlot;

// Settings of a punch that deals damage, kept on fists for scenes that set
// them; it acts on nothing.
class PunchDamageScript : public engine::Component {
public:
    bool workonce = true;
    float workoncecounter = 0.0f;
    // Copied from workoncecounter when first active.
    float workoncecounterreturn = 0.0f;
    float punchforce = 10.0f;
    engine::Ref<HandSlot> ınteract;

    void start() override;

private:
    static const bool registered_;
};
