/*
 * Draws a shape filling its node's rectangle, whole or cut to a fill fraction. A whole image goes
 * straight to the painter. A partial one is first outlined into the painter's path, then
 * clipToFill clips that outline against convex pieces into the spare path and fills the result.
 * Both paths are the painter's scratch space, cleared before each use.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

#include "engine/core/EnumCodec.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, FillMethod> kFillNames[] = {
    {"none", FillMethod::None},
    {"horizontal", FillMethod::Horizontal},
    {"vertical", FillMethod::Vertical},
    {"radial", FillMethod::Radial},
};

const auto imageRegistration = Image::imageFields(registerComponent<Image>("Image"));

}  // namespace

bool FieldCodec<FillMethod>::read(FillMethod& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kFillNames}.read(out, j, ctx);
}

FieldValue FieldCodec<FillMethod>::write(FillMethod method) { return EnumCodec{kFillNames}.write(method); }

void Image::draw(Painter& painter, const UiNode& node) {
    // A fraction that is not finite counts as 0 and so draws nothing, unless fillMethod is None,
    // which ignores the fraction.
    const float fill = std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.0f, 1.0f) : 0.0f;
    if (fillMethod != FillMethod::None && fill <= 0.0f) return;
    const Vec2 centre = node.rect.center();
    // Moves the origin to the rectangle's centre, because the shape is passed with only a size and
    // no position.
    const Affine2 toPixels = node.toPixels * Affine2{1, 0, 0, 1, centre.x, centre.y};
    if (fillMethod == FillMethod::None || fill >= 1.0f) {
        painter.fillShape(shape, node.rect.size(), toPixels, drawColor(), MaskInteraction::None, coverage_);
        return;
    }
    Path& path = painter.path();
    path.clear();
    painter.tessellator().append(shape, node.rect.size(), toPixels, path);
    clipToFill(painter, node, fill);
}

// Cuts the outline down to the filled part, with convex pieces in pixels.
void Image::clipToFill(Painter& painter, const UiNode& node, float fill) {
    const Rect r = node.rect;
    const Vec2 size = r.size();
    const Affine2& m = node.toPixels;
    Path& filled = painter.spare();
    filled.clear();
    const auto clipTo = [&](std::initializer_list<Vec2> localCorners) {
        // Room for four corners: a strip uses all of them, a wedge three.
        Vec2 piece[4];
        size_t n = 0;
        for (Vec2 c : localCorners) piece[n++] = m.apply(c);
        painter.clipper().clip(painter.path(), std::span<const Vec2>(piece, n), filled);
    };
    // The strip pieces reach a little past the rectangle so edges stay exact.
    const Vec2 pad = size * 0.01f + Vec2{1.0f, 1.0f};
    if (fillMethod == FillMethod::Horizontal) {
        // Only the edge where the fill ends is exact. For x from 0 to 200 and a fill of 0.25,
        // pad.x is 3: origin 1 keeps 150 to 203, any other origin -3 to 50.
        const float x0 = fillOrigin == 1 ? r.max.x - size.x * fill : r.min.x - pad.x;
        const float x1 = fillOrigin == 1 ? r.max.x + pad.x : r.min.x + size.x * fill;
        clipTo({{x0, r.min.y - pad.y}, {x1, r.min.y - pad.y}, {x1, r.max.y + pad.y}, {x0, r.max.y + pad.y}});
    } else if (fillMethod == FillMethod::Vertical) {
        const float y0 = fillOrigin == 1 ? r.max.y - size.y * fill : r.min.y - pad.y;
        const float y1 = fillOrigin == 1 ? r.max.y + pad.y : r.min.y + size.y * fill;
        clipTo({{r.min.x - pad.x, y0}, {r.max.x + pad.x, y0}, {r.max.x + pad.x, y1}, {r.min.x - pad.x, y1}});
    } else {
        // Wedges of at most 90 degrees are convex; each reaches past the corners.
        static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        const Vec2 c = r.center();
        // A wedge is a triangle, so its outer side cuts inside the circle of this radius, at worst
        // to 0.707 of it. For a 30x40 rectangle reach is 102 and that side stays at least 72 from
        // the centre, well past the corners at 25.
        const float reach = 2.0f * (size.magnitude() + 1.0f);
        const float start = kStart[std::clamp(fillOrigin, 0, 3)];
        const float sweep = (fillClockwise ? -360.0f : 360.0f) * fill;
        // A clockwise fill of 0.6 sweeps -216 degrees, which makes 3 wedges of 72 degrees each.
        const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / 90.0f)));
        for (int i = 0; i < pieces; ++i) {
            const float a0 = start + sweep * float(i) / float(pieces);
            const float a1 = start + sweep * float(i + 1) / float(pieces);
            clipTo({c, c + Vec2::rotate({reach, 0.0f}, a0), c + Vec2::rotate({reach, 0.0f}, a1)});
        }
    }
    painter.fill(filled, drawColor());
}

}  // namespace engine
