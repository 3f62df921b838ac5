#include "game/publisher/EngineUiBindings.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/publisher/UiBindings.h"

namespace publisher {

void EngineUiBindings::install() {
    UiBindings& ui = UiBindings::current();
    ui.addClick = [](engine::GameObject& go, std::function<void()> onClick) {
        engine::Button* button = go.getComponent<engine::Button>();
        if (!button) button = go.addComponent<engine::Button>();
        button->onClick.addListener(std::move(onClick));
    };
    ui.setInteractable = [](engine::GameObject& go, bool on) {
        if (engine::Button* button = go.getComponent<engine::Button>()) button->interactable = on;
    };
    ui.setText = [](engine::GameObject& go, const std::string& text) {
        engine::Text* label = go.getComponent<engine::Text>();
        if (!label) {
            engine::Log::error("publisher: label " + go.path() + " has no Text to show \"" + text + "\"");
            return;
        }
        label->setText(text);
    };
}

}  // namespace publisher
