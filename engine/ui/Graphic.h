#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiNode.h"

namespace engine {

class Painter;

// Base of what a canvas draws (images, labels). raycastTarget makes it
// catch pointer events for itself or the nearest handler above it.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // A button's state colour, multiplied with color when drawn.
    void setStateTint(const Color& tint) { tint_ = tint; }
    Color drawColor() const { return color * tint_; }

    virtual void draw(Painter& painter, const UiNode& node) = 0;

    template <class T>
    static Registration<T> graphicFields(Registration<T> reg) {
        reg.template field<Color>("color", &T::color);
        reg.template field<bool>("raycastTarget", &T::raycastTarget);
        return reg;
    }

private:
    Color tint_ = Color::white();
};

}  // namespace engine
