/*
 * Turns a failed range test into a load error quoting both the refused value and the accepted
 * interval. Every overload widens its numbers to double and goes through check, so scalars and
 * vectors report alike.
 */
#include "engine/core/FieldRange.h"

#include <cstdio>

namespace engine {
namespace {

std::string number(double v) {
    char buf[32];
    // Six significant digits at most: 20000 prints as 20000, 1000000 as 1e+06.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

bool check(double v, const FieldRange& range, LoadContext& ctx) {
    if (range.contains(v)) return true;
    return ctx.fail(number(v) + " is out of range: expected " + range.describe());
}

}  // namespace

std::string FieldRange::describe() const {
    if (aboveMin) return "above " + number(min) + " and at most " + number(max);
    return "from " + number(min) + " to " + number(max);
}

bool checkRange(float v, const FieldRange& range, LoadContext& ctx) { return check(v, range, ctx); }

bool checkRange(int v, const FieldRange& range, LoadContext& ctx) { return check(v, range, ctx); }

bool checkRange(Vec2 v, const FieldRange& range, LoadContext& ctx) {
    // Stops at the first bad component, so one vector reports one error.
    return check(v.x, range, ctx) && check(v.y, range, ctx);
}

bool checkRange(const Vec3& v, const FieldRange& range, LoadContext& ctx) {
    return check(v.x, range, ctx) && check(v.y, range, ctx) && check(v.z, range, ctx);
}

}  // namespace engine
