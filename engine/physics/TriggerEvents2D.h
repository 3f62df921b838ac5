#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Turns the trigger shapes on its object into scene events, the way a
// pressure plate or a door sensor is made in content: onEnter when the
// first shape (of `tag`, when set) comes inside, onExit when the last one
// has left. A fighter made of many limbs presses it once.
class TriggerEvents2D : public Component {
public:
    // Only shapes on objects with this tag count; empty counts every shape.
    std::string tag;
    Event<> onEnter;
    Event<> onExit;

    // Shapes that count, inside now.
    int inside() const { return inside_; }

    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;

private:
    static const bool registered_;
    bool counts(const Collider2D& other) const;

    int inside_ = 0;
};

}  // namespace engine
