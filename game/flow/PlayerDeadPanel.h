#pragma once
#include "engine/core/Component.h"

// On a panel shown at a fighter's death: time stands still while it shows
// and runs again when it is hidden. In the arena the match flow sets the
// time scale again on the next frame, so there the freeze is one frame.
class PlayerDeadPanel : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
};
