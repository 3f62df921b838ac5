#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Vec2.h"

namespace engine {

// The numbers a field accepts from content, checked when the field is read
// (every component of a vector and every element of a list alike). Float
// fields always take finite numbers only; one that declares no range takes
// magnitudes up to kMaxMagnitude, which keeps absurd values out of physics.
//   registerComponent<Body>("Body")
//       .field("mass", &Body::mass, FieldRange::positive())
//       .field("offset", &Body::offset, FieldRange::world());
struct FieldRange {
    // Largest magnitude of a float field without a range of its own.
    static constexpr double kMaxMagnitude = 1e6;
    // Half the side of the square, centred on the origin, that positions and
    // sizes stay within (world units).
    static constexpr double kWorldExtent = 1e4;

    double min = -kMaxMagnitude;
    double max = kMaxMagnitude;
    bool aboveMin = false;  // min itself is refused

    static FieldRange any() { return {}; }
    // Every 32-bit integer: int fields without a range of their own.
    static FieldRange wholeNumbers() { return between(-2147483648.0, 2147483647.0); }
    // What a field of type V accepts when it declares nothing.
    template <class V>
    static FieldRange defaultFor() {
        if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::vector<int>>) return wholeNumbers();
        else return any();
    }
    // Above 0 (sizes, radii, masses).
    static FieldRange positive(double max = kMaxMagnitude) { return {0.0, max, true}; }
    static FieldRange nonNegative(double max = kMaxMagnitude) { return {0.0, max, false}; }
    static FieldRange between(double min, double max) { return {min, max, false}; }
    // A position or offset inside the world.
    static FieldRange world() { return between(-kWorldExtent, kWorldExtent); }
    // A length or size inside the world, above 0.
    static FieldRange worldSize() { return positive(2 * kWorldExtent); }

    bool contains(double v) const { return (aboveMin ? v > min : v >= min) && v <= max; }
    // "above 0 and at most 20000", "from -10000 to 10000"
    std::string describe() const;
};

// Checks a value just read against the range; false with ctx.fail. Types
// that hold no numbers always pass.
bool checkRange(float v, const FieldRange& range, LoadContext& ctx);
bool checkRange(int v, const FieldRange& range, LoadContext& ctx);
bool checkRange(Vec2 v, const FieldRange& range, LoadContext& ctx);
bool checkRange(const Vec3& v, const FieldRange& range, LoadContext& ctx);
template <class V>
bool checkRange(const std::vector<V>& list, const FieldRange& range, LoadContext& ctx) {
    for (const V& v : list) {
        if (!checkRange(v, range, ctx)) return false;
    }
    return true;
}
template <class V>
bool checkRange(const V&, const FieldRange&, LoadContext&) {
    return true;
}

}  // namespace engine
