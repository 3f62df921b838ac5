#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {

class Painter;

// Base of everything drawn in the world. Renderers draw by sorting layer
// (SortingLayers), then by sortingOrder, then in creation order; each one
// is listed with the render world while it is active and enabled.
class Renderer : public Component {
public:
    Renderer();

    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // Draws with worldToPixels, the camera's mapping of world units to the frame.
    virtual void draw(Painter& painter, const Affine2& worldToPixels) = 0;

    uint64_t creationIndex() const { return creationIndex_; }

    void onEnable() override;
    void onDisable() override;

    // Registers the sorting fields of a renderer type.
    template <class T>
    static Registration<T> sortingFields(Registration<T> reg) {
        reg.template field<std::string>("sortingLayer", &T::sortingLayer);
        reg.template field<int>("sortingOrder", &T::sortingOrder);
        return reg;
    }

private:
    friend class RenderWorld::RendererList;
    uint64_t creationIndex_;
    int listIndex_ = -1;  // place in the render world's list, while listed
};

}  // namespace engine
