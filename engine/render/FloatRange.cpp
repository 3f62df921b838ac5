/*
 * Converts a FloatRange to and from its content form, a bare number or a two-element list.
 */
#include "engine/render/FloatRange.h"

namespace engine {

bool FieldCodec<FloatRange>::read(FloatRange& out, const FieldValue& j, LoadContext& ctx) {
    if (j.isNumber()) {
        out = FloatRange(j.asFloat());
        return true;
    }
    if (j.isList() && j.size() == 2 && j[0].isNumber() && j[1].isNumber()) {
        out = {j[0].asFloat(), j[1].asFloat()};
        return true;
    }
    return ctx.fail("expected a number or [min, max]");
}

FieldValue FieldCodec<FloatRange>::write(const FloatRange& range) {
    // Equal bounds take the short form: [2, 2] is written as 2, which reads back the same.
    if (range.min == range.max) return range.min;
    return FieldValue::list({range.min, range.max});
}

}  // namespace engine
