/*
 * Finds the upright pixel box around a laid-out rectangle from its four mapped corners, since a
 * turn or flip can make any of them the outermost.
 */
#include "engine/ui/UiNode.h"

#include <algorithm>

namespace engine {

Rect UiNode::pixelBounds() const {
    const Vec2 corners[4] = {toPixels.apply(rect.min), toPixels.apply({rect.max.x, rect.min.y}), toPixels.apply(rect.max),
                             toPixels.apply({rect.min.x, rect.max.y})};
    Rect r{corners[0], corners[0]};
    for (Vec2 c : corners) {
        r.min = {std::min(r.min.x, c.x), std::min(r.min.y, c.y)};
        r.max = {std::max(r.max.x, c.x), std::max(r.max.y, c.y)};
    }
    return r;
}

}  // namespace engine
