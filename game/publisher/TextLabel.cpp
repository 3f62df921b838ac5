/*
 * Keeps the new text even when there is no object or no bound setText to show it.
 */
#include "game/publisher/TextLabel.h"

#include <utility>

#include "game/publisher/UiBindings.h"

namespace publisher {

void TextLabel::set(std::string value) {
    text = std::move(value);
    engine::GameObject* target = object.get();
    if (target && UiBindings::current().setText) UiBindings::current().setText(*target, text);
}

}  // namespace publisher
