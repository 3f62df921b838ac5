/*
 * Draws one object tree into a frame: gathers its renderers, drops the hidden ones, sorts the rest
 * into drawing order and has each draw through a Painter set up for the view.
 */
#include "engine/render/ObjectPicture.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

// Active within the tree: the root's own state and its parents' do not count.
bool shownBelow(const GameObject& object, const GameObject& root) {
    // The walk stops only at root, so object must be root itself or lie somewhere below it.
    for (const GameObject* o = &object; o != &root; o = &o->transform().parent()->gameObject()) {
        if (!o->activeSelf()) return false;
    }
    return true;
}

}  // namespace

void ObjectPicture::render(const GameObject& root, const View& view, Framebuffer& out, GlyphCache& glyphs) {
    out.clear(view.background);
    std::vector<Renderer*> renderers;
    root.getComponentsInChildren(renderers, true);
    std::erase_if(renderers, [&](const Renderer* r) { return !r->enabled() || !shownBelow(r->gameObject(), root); });
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        const int la = SortingLayers::indexOf(a->sortingLayer), lb = SortingLayers::indexOf(b->sortingLayer);
        if (la != lb) return la < lb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationIndex() < b->creationIndex();
    });
    // The floor on the height keeps a zero or negative view from breaking the division.
    const float pixelsPerUnit = float(out.height()) / std::max(view.height, 1e-3f);
    // World y points up and pixel y down, hence the minus. With a frame 200 pixels high and a view
    // of 10 units, a unit is 20 pixels and a point one unit above the centre lands at y = 100 - 20
    // = 80.
    const Affine2 worldToPixels{pixelsPerUnit,
                                0,
                                0,
                                -pixelsPerUnit,
                                float(out.width()) * 0.5f - view.center.x * pixelsPerUnit,
                                float(out.height()) * 0.5f + view.center.y * pixelsPerUnit};
    Painter painter(out, glyphs);
    for (Renderer* r : renderers) r->draw(painter, worldToPixels);
}

}  // namespace engine
