#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Renderer.h"

namespace engine {

// A line through two or more points (a laser beam, a rope), of one width
// and colour, with round joints between segments.
class LineRenderer : public Renderer {
public:
    std::vector<Vec2> points;
    // World positions, or positions in the object's local space.
    bool useWorldSpace = true;
    float width = 0.1f;
    Color color = Color::white();
    // Joins the last point back to the first.
    bool loop = false;

    int positionCount() const { return int(points.size()); }
    void setPositionCount(int count);
    // Sets point index, growing the line when index is past its end.
    void setPosition(int index, Vec2 position);

    void draw(Painter& painter, const Affine2& worldToPixels) override;
};

}  // namespace engine
