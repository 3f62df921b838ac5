/*
 * Registers the line's fields and draws the line as one path in pixels: a piece for each pair of
 * neighbouring points plus a circle at each joint, filled together in one colour.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

const auto lineRendererRegistration = Renderer::sortingFields(registerComponent<LineRenderer>("LineRenderer"))
                                          .field("points", &LineRenderer::points)
                                          .field("useWorldSpace", &LineRenderer::useWorldSpace)
                                          .field("width", &LineRenderer::width)
                                          .field("color", &LineRenderer::color)
                                          .field("loop", &LineRenderer::loop);

// A line is drawn from at most this many points; more is a content mistake.
constexpr int kMaxPoints = 4096;

}  // namespace

void LineRenderer::setPositionCount(int count) { points.resize(size_t(std::clamp(count, 0, kMaxPoints))); }

void LineRenderer::setPosition(int index, Vec2 position) {
    if (index < 0 || index >= kMaxPoints) {
        Log::error("line renderer '" + gameObject().path() + "': no point " + std::to_string(index));
        return;
    }
    // A gap is filled with default points: index 3 on an empty line leaves four points.
    if (size_t(index) >= points.size()) points.resize(size_t(index) + 1);
    points[size_t(index)] = position;
}

void LineRenderer::draw(Painter& painter, const Affine2& worldToPixels) {
    const size_t n = std::min(points.size(), size_t(kMaxPoints));
    if (n < 2) return;
    const Affine2 toPixels = useWorldSpace ? worldToPixels : worldToPixels * transform().localToWorld();
    Path& path = painter.path();
    path.clear();
    ShapeTessellator& shapes = painter.tessellator();
    // A loop needs three points, or the closing segment would retrace the first. Four looped
    // points give four segments, the last wrapping to point 0 through the modulo; left open they
    // give three.
    const size_t segments = loop && n > 2 ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) shapes.appendSegment(points[i], points[(i + 1) % n], width, toPixels, path);
    // An open line gets no circle at its two ends: of four points, 1 and 2 are joints, while a
    // loop has all four.
    const size_t firstJoint = loop && n > 2 ? 0 : 1;
    const size_t endJoint = loop && n > 2 ? n : n - 1;
    for (size_t i = firstJoint; i < endJoint; ++i) shapes.appendCircle(points[i], width * 0.5f, toPixels, path);
    painter.fill(path, color);
}

}  // namespace engine
