#pragma once
#include "engine/core/Component.h"

namespace engine {

// Lets content show and hide its object from a bound call (a button that
// opens a panel or a confirm step): "Show" and "Hide" switch the object on
// and off; they work while it is off, as the component then still exists.
class ActiveSwitch : public Component {
public:
    void Show();
    void Hide();
};

}  // namespace engine
