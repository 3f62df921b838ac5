/*
 * Builds keyed curves from field values or plain points, evaluates them, and writes them back.
 * fromValue checks the whole input, lets through make slopes by the tangent rule, then puts
 * explicit slopes over those. evaluate brings the time into the key range with wrapTime, finds the
 * segment around it and blends its two keys. Slopes and segments divide by time differences, so
 * key times must strictly increase.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {
namespace {

// Read in both directions: fromValue looks up the mode by name and toValue the name by mode, so a
// new mode needs a row here or it is written as "clamp".
constexpr std::pair<const char*, AnimationCurve::Wrap> kWraps[] = {{"clamp", AnimationCurve::Wrap::Clamp},
                                                                   {"loop", AnimationCurve::Wrap::Loop},
                                                                   {"pingPong", AnimationCurve::Wrap::PingPong}};
constexpr std::pair<const char*, AnimationCurve::Tangents> kTangents[] = {{"smooth", AnimationCurve::Tangents::Smooth},
                                                                          {"linear", AnimationCurve::Tangents::Linear},
                                                                          {"flat", AnimationCurve::Tangents::Flat}};

// Leaves `out` alone when no name matches. The table's size is deduced, so adding a row needs no
// other change.
template <class E, size_t N>
bool named(const FieldValue& j, const std::pair<const char*, E> (&names)[N], E& out) {
    for (const auto& [name, value] : names) {
        if (j == name) {
            out = value;
            return true;
        }
    }
    return false;
}

float slope(const AnimationCurve::Key& a, const AnimationCurve::Key& b) {
    return (b.value - a.value) / (b.time - a.time);
}

}  // namespace

AnimationCurve AnimationCurve::through(const std::vector<std::pair<float, float>>& points, Tangents tangents,
                                       Wrap wrap) {
    std::vector<Key> keys;
    for (const auto& [t, v] : points) keys.push_back({t, v, 0.0f, 0.0f});
    const size_t n = keys.size();
    if (tangents != Tangents::Flat) {
        for (size_t i = 0; i < n; ++i) {
            // An end key has a segment on one side only and uses that slope for both; a lone key
            // gets 0. For points (0,0), (1,10), (3,10) the segment slopes are 10 and 0: linear
            // gives the middle key 10 in and 0 out, smooth gives it 10/3 on both sides.
            const float before = i > 0 ? slope(keys[i - 1], keys[i]) : (n > 1 ? slope(keys[0], keys[1]) : 0.0f);
            const float after = i + 1 < n ? slope(keys[i], keys[i + 1]) : before;
            if (tangents == Tangents::Linear) {
                keys[i].inTangent = before;
                keys[i].outTangent = after;
            } else {
                const float s = (i > 0 && i + 1 < n) ? slope(keys[i - 1], keys[i + 1]) : (i == 0 ? after : before);
                keys[i].inTangent = keys[i].outTangent = s;
            }
        }
    }
    return AnimationCurve(std::move(keys), wrap);
}

// Needs at least one key; evaluate returns before this for an empty curve.
float AnimationCurve::wrapTime(float time) const {
    const float start = keys_.front().time;
    const float span = keys_.back().time - start;
    // Both ends count as inside, so a looping curve asked for exactly its last key's time gives
    // that key's value instead of jumping to the first.
    if (span <= 0.0f || (time >= start && time <= start + span)) return std::clamp(time, start, start + span);
    switch (wrap_) {
        case Wrap::Loop: return start + math::repeat(time - start, span);
        // Folds a there-and-back trip of twice the span. With keys from 0 to 2, time 3 gives 2 -
        // |3 - 2| = 1, on the way back.
        case Wrap::PingPong: return start + span - std::fabs(math::repeat(time - start, 2.0f * span) - span);
        case Wrap::Clamp: break;
    }
    return std::clamp(time, start, start + span);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_[0].value;
    const float t = wrapTime(time);
    // The segment starts at the key before the first one later than t. At the last key that index
    // would have no successor, so it is capped: with keys at 0, 1, 3 and t = 3, index 2 becomes 1
    // and s is 1, which yields the last value. The cap needs two keys, hence the early returns
    // above.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    const size_t i = std::min(size_t(std::max<std::ptrdiff_t>(next - keys_.begin() - 1, 0)), keys_.size() - 2);
    const Key& a = keys_[i];
    const Key& b = keys_[i + 1];
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // Slopes are in value per unit of time while s runs from 0 to 1, so each is scaled by dt. With
    // flat slopes, halfway from 0 to 10 gives 5.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * dt * b.inTangent;
}

bool AnimationCurve::fromValue(const FieldValue& j, AnimationCurve& out, std::string& error) {
    if (!j.isRecord() || !j.has("keys") || !j["keys"].isList()) {
        error = "expected a curve {\"keys\": [[time, value], ...]}";
        return false;
    }
    Wrap wrap = Wrap::Clamp;
    if (j.has("wrap") && !named(j["wrap"], kWraps, wrap)) {
        error = "curve \"wrap\" must be clamp, loop or pingPong";
        return false;
    }
    Tangents tangents = Tangents::Smooth;
    if (j.has("tangents") && !named(j["tangents"], kTangents, tangents)) {
        error = "curve \"tangents\" must be smooth, linear or flat";
        return false;
    }
    std::vector<std::pair<float, float>> points;
    // Runs parallel to points: the key itself where it brings its own slopes, null where the made
    // ones stay.
    std::vector<const FieldValue*> given;
    for (const FieldValue& k : j["keys"].items()) {
        float unused = 0.0f;
        const bool shaped = k.isList() && (k.size() == 2 || k.size() == 4) &&
                            std::all_of(k.items().begin(), k.items().end(),
                                        [&](const FieldValue& n) { return readFloat(n, unused); });
        if (!shaped) {
            error = "a curve key is [time, value] or [time, value, inTangent, outTangent], finite numbers";
            return false;
        }
        // Equal times are refused as well, since a segment of zero duration would divide by zero
        // in slope and evaluate.
        if (!points.empty() && !(k[0].asFloat() > points.back().first)) {
            error = "curve keys must be in increasing time order";
            return false;
        }
        points.emplace_back(k[0].asFloat(), k[1].asFloat());
        given.push_back(k.size() == 4 ? &k : nullptr);
    }
    // `out` is first written here, after every check, so a failed read leaves the caller's curve
    // unchanged.
    out = through(points, tangents, wrap);
    for (size_t i = 0; i < given.size(); ++i) {
        if (!given[i]) continue;
        out.keys_[i].inTangent = (*given[i])[2].asFloat();
        out.keys_[i].outTangent = (*given[i])[3].asFloat();
    }
    return true;
}

// Writes all four numbers for each key, so the slopes survive a round trip and the tangent rule
// need not be stored.
FieldValue AnimationCurve::toValue() const {
    FieldValue keys = FieldValue::list();
    for (const Key& k : keys_) keys.push(FieldValue::list({k.time, k.value, k.inTangent, k.outTangent}));
    const char* wrap = "clamp";
    for (const auto& [name, value] : kWraps) {
        if (value == wrap_) wrap = name;
    }
    return FieldValue::record({{"keys", keys}, {"wrap", wrap}});
}

}  // namespace engine
