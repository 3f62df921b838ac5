/*
 * Keeps one shared set of UI hooks, created empty on first use, for the glue to fill in.
 */
#include "game/publisher/UiBindings.h"

#include <utility>

namespace publisher {

UiBindings& UiBindings::current() {
    static UiBindings bindings;
    return bindings;
}

void addClick(engine::GameObject& button, std::function<void()> onClick) {
    if (UiBindings::current().addClick) UiBindings::current().addClick(button, std::move(onClick));
}

}  // namespace publisher
