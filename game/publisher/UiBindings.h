#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace publisher {

// How the publisher layer reaches the UI's buttons and labels; the UI glue
// sets these. While one is unset, its calls do nothing (texts are still kept
// in the components' TextLabel fields).
struct UiBindings {
    // Adds a click listener to the object's button, giving the object a
    // button when it has none.
    std::function<void(engine::GameObject&, std::function<void()>)> addClick;
    // Turns the object's button on or off; nothing when it has none.
    std::function<void(engine::GameObject&, bool)> setInteractable;
    // Shows the text on the object's label.
    std::function<void(engine::GameObject&, const std::string&)> setText;

    static UiBindings& current();
};

// Adds onClick to the button's click listeners (nothing while unbound).
void addClick(engine::GameObject& button, std::function<void()> onClick);

}  // namespace publisher
