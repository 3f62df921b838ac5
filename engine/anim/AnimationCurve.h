#pragma once
#include <string>
#include <vector>


#include "engine/core/FieldCodec.h"

namespace engine {

// A value over time: keys with in and out slopes, cubic Hermite between
// them, and a wrap mode for times outside the keys.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };
    enum class Wrap { Clamp, Loop, PingPong };
    // How keys given without slopes get them: smooth (the slope between
    // the neighbours; an end key takes its segment's), linear (each side
    // the slope of its segment), or flat (zero).
    enum class Tangents { Smooth, Linear, Flat };

    AnimationCurve() = default;
    // Keys must be in increasing time order.
    explicit AnimationCurve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp) : keys_(std::move(keys)), wrap_(wrap) {}
    // Keys through the points with slopes made by the rule.
    static AnimationCurve through(const std::vector<std::pair<float, float>>& points, Tangents tangents,
                                  Wrap wrap = Wrap::Clamp);

    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }
    Wrap wrap() const { return wrap_; }
    bool empty() const { return keys_.empty(); }
    // Time of the last key (0 without keys).
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // {"keys": [[t, v], [t, v, in, out], ...], "wrap": "clamp"|"loop"|"pingPong",
    //  "tangents": "smooth"|"linear"|"flat"}; the problem in `error` when false.
    static bool fromValue(const FieldValue& j, AnimationCurve& out, std::string& error);
    FieldValue toValue() const;

private:
    float wrapTime(float time) const;
    std::vector<Key> keys_;
    Wrap wrap_ = Wrap::Clamp;
};

template <>
struct FieldCodec<AnimationCurve> {
    static const char* typeName() { return "curve"; }
    static bool read(AnimationCurve& out, const FieldValue& j, LoadContext& ctx) {
        std::string error;
        return AnimationCurve::fromValue(j, out, error) || ctx.fail(error);
    }
    static FieldValue write(const AnimationCurve& curve) { return curve.toValue(); }
};

}  // namespace engine
