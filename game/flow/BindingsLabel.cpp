/*
 * Builds the label's text once, in start(), by walking the actions in order and asking the input
 * system which names are bound to each for this player.
 */
#include "game/flow/BindingsLabel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/data/StringTable.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"

namespace {

const auto bindingsLabelRegistration = engine::registerComponent<BindingsLabel>("BindingsLabel")
                                           .field("player", &BindingsLabel::player)
                                           .field("actions", &BindingsLabel::actions)
                                           .field("titles", &BindingsLabel::titles)
                                           .field("label", &BindingsLabel::label);

}  // namespace

void BindingsLabel::start() {
    if (!label) return;
    std::string text;
    for (size_t i = 0; i < actions.size(); ++i) {
        // titles may be shorter than actions: with two actions and one title, the second line
        // begins with the raw name in actions[1].
        std::string line = (i < titles.size() ? engine::StringTable::current().text(titles[i]) : actions[i]) + ":";
        const std::vector<std::string> names = engine::InputSystem::current().bindingNames(player, actions[i]);
        // Names A and B give "title: A, B"; an action with nothing bound leaves just "title:".
        for (size_t n = 0; n < names.size(); ++n) line += (n == 0 ? " " : ", ") + names[n];
        text += (text.empty() ? "" : "\n") + line;
    }
    label->setText(text);
}
