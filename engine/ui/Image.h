#pragma once
#include "engine/core/FieldCodec.h"
#include "engine/render/CoverageCache.h"
#include "engine/render/Shape.h"
#include "engine/ui/Graphic.h"

namespace engine {

// How much of an image is drawn: all of it, or fillAmount of it from one
// side (horizontal, vertical) or swept around its centre (radial).
enum class FillMethod { None, Horizontal, Vertical, Radial };

template <>
struct FieldCodec<FillMethod> {
    static const char* typeName() { return "fill method"; }
    static bool read(FillMethod& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(FillMethod method);
};

// A shape filling its rectangle: panels, bars, icons, the prize wheel.
// fillOrigin picks where the fill starts: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
class Image : public Graphic {
public:
    Shape shape;
    FillMethod fillMethod = FillMethod::None;
    // 0..1 (a health bar's health fraction).
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    void draw(Painter& painter, const UiNode& node) override;

    template <class T>
    static Registration<T> imageFields(Registration<T> reg) {
        Graphic::graphicFields(reg);
        reg.template field<Shape>("shape", &T::shape);
        reg.template field<FillMethod>("fillMethod", &T::fillMethod);
        reg.template field<float>("fillAmount", &T::fillAmount);
        reg.template field<int>("fillOrigin", &T::fillOrigin);
        reg.template field<bool>("fillClockwise", &T::fillClockwise);
        return reg;
    }

private:
    void clipToFill(Painter& painter, const UiNode& node, float fill);

    // A whole image that stays put replays its coverage (see CoverageCache).
    CoverageCache coverage_;
};

}  // namespace engine
