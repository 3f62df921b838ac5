#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldValue.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiNode.h"

namespace engine {

// Places a UI object in its parent's rectangle (canvas units, y up). The
// anchors are fractions of the parent's rectangle; equal anchors pin a
// point, apart they stretch. The object's size is the anchors' span plus
// sizeDelta, and its pivot sits at the anchors' reference point (the
// anchors' span at the pivot fraction) plus anchoredPosition. The object's
// Transform rotation and scale turn and scale it about the pivot; its
// Transform position is not used. Objects under a canvas without one take
// their parent's rectangle whole.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    // This object laid out in parent, its parent's node.
    UiNode placeIn(const UiNode& parent) const;
    // Where it is on screen now, in frame pixels (y down); empty when it
    // is not under an active canvas.
    Rect screenRect() const;
    // For the state dump: the screen rectangle as [left, top, right,
    // bottom] in frame pixels while it shows, else null, and whether the
    // object draws anything there (an enabled graphic).
    FieldValue liveState() const;
};

}  // namespace engine
