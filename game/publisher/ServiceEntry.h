#pragma once
#include <string>

#include "engine/core/Component.h"

// A service entry on the game's screens: asks the host whether to show it
// each time it is enabled and hides itself when the host answers "-1".
class ServiceEntry : public engine::Component {
public:
    std::string TestValue = "-1";  // third text of the host query

protected:
    // The host's answer to the query.
    void hideOnMinusOne(const std::string& value);
};
