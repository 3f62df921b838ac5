/*
 * Keeps the renderer list, where each renderer stores its own index so that removal needs no
 * search.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Renderer.h"

namespace engine {

void RenderWorld::RendererList::add(Renderer* renderer) {
    if (renderer->listIndex_ >= 0) return;
    renderer->listIndex_ = int(items_.size());
    items_.push_back(renderer);
}

void RenderWorld::RendererList::remove(Renderer* renderer) {
    if (renderer->listIndex_ < 0) return;
    // The last item fills the gap; -1 is set at the end because last may be the renderer itself.
    Renderer* last = items_.back();
    items_[size_t(renderer->listIndex_)] = last;
    last->listIndex_ = renderer->listIndex_;
    items_.pop_back();
    renderer->listIndex_ = -1;
}

RenderWorld& RenderWorld::instance() {
    static RenderWorld world;
    return world;
}

}  // namespace engine
