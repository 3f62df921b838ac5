#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// Writes how a player's actions are bound, as the bindings file has them
// (keys, game pad, on-screen controls), into a label: one line an action.
class BindingsLabel : public engine::Component {
public:
    int player = 1;
    // The actions listed, in this order, each with the word shown for it.
    std::vector<std::string> actions;
    std::vector<std::string> titles;
    engine::Ref<engine::Text> label;

    void start() override;
};
