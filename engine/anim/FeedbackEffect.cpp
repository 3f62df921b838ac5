/*
 * Converts feedback effects between field values and FeedbackEffect. Reading checks the outer
 * record, sizes the step list and passes each entry to readStep, which stops at the first problem
 * and reports it through the LoadContext. Writing goes the other way and shares the kKinds table
 * with the reader, so both use the same kind names.
 */
#include "engine/anim/FeedbackEffect.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

using Kind = FeedbackEffect::Step::Kind;
// A new Kind needs a row here: without one readStep rejects its name, and write falls back to
// "shake".
constexpr std::pair<const char*, Kind> kKinds[] = {
    {"shake", Kind::Shake}, {"flash", Kind::Flash}, {"punch", Kind::Punch}, {"sound", Kind::Sound}};

// A missing key counts as success and leaves the default in `out`. A negative or unreadable number
// fails, with `out` untouched.
bool number(const FieldValue& j, const char* key, float& out, LoadContext& ctx) {
    if (!j.has(key)) return true;
    float v = 0.0f;
    if (!readFloat(j[key], v) || v < 0) return ctx.fail(std::string("\"") + key + "\" must be a finite number, 0 or more");
    out = v;
    return true;
}

bool readStep(FeedbackEffect::Step& step, const FieldValue& j, LoadContext& ctx) {
    if (!j.isRecord() || !j.has("kind")) return ctx.fail("a feedback step needs a \"kind\"");
    bool known = false;
    for (const auto& [name, kind] : kKinds) {
        if (j["kind"] == name) {
            step.kind = kind;
            known = true;
        }
    }
    if (!known) return ctx.fail("feedback \"kind\" must be shake, flash, punch or sound");
    if (!number(j, "delay", step.delay, ctx) || !number(j, "duration", step.duration, ctx) ||
        !number(j, "amount", step.amount, ctx) || !number(j, "frequency", step.frequency, ctx) ||
        !number(j, "volume", step.volume, ctx))
        return false;
    // A missing, null or empty target all mean that none was given. This is kept apart from the
    // reference itself, so the player can tell "no target" from a target that cannot be found.
    step.hasTarget = j.has("target") && !j["target"].isNull() && j["target"] != "";
    if (step.hasTarget && !FieldCodec<Ref<GameObject>>::read(step.target, j["target"], ctx)) return false;
    if (j.has("color") && !FieldCodec<Color>::read(step.color, j["color"], ctx)) return false;
    if (j.has("clip") && !FieldCodec<std::string>::read(step.clip, j["clip"], ctx)) return false;
    // Checked after "clip" has been read, since only then is it known to be empty.
    if (step.kind == Kind::Sound && step.clip.empty()) return ctx.fail("a sound step needs a \"clip\"");
    return true;
}

}  // namespace

// On failure `out` may already hold the name and some of the steps.
bool FieldCodec<FeedbackEffect>::read(FeedbackEffect& out, const FieldValue& j, LoadContext& ctx) {
    if (!j.isRecord() || !j.has("steps") || !j["steps"].isList())
        return ctx.fail("expected a feedback effect {\"name\": ..., \"steps\": [...]}");
    if (j.has("name") && !FieldCodec<std::string>::read(out.name, j["name"], ctx)) return false;
    // Sized first: deferred target references point into the steps.
    out.steps.assign(j["steps"].size(), {});
    for (size_t i = 0; i < out.steps.size(); ++i) {
        if (!readStep(out.steps[i], j["steps"][i], ctx)) return false;
    }
    return true;
}

// Writes all fields for all kinds, including those a kind does not use. A step without a target
// gets an empty field value, which readStep takes as no target.
FieldValue FieldCodec<FeedbackEffect>::write(const FeedbackEffect& effect) {
    FieldValue steps = FieldValue::list();
    for (const auto& s : effect.steps) {
        const char* kind = "shake";
        for (const auto& [name, k] : kKinds) {
            if (k == s.kind) kind = name;
        }
        steps.push(FieldValue::record({{"kind", kind},
                         {"target", s.hasTarget ? FieldValue(objectPathOf(s.target.get())) : FieldValue()},
                         {"delay", s.delay},
                         {"duration", s.duration},
                         {"amount", s.amount},
                         {"frequency", s.frequency},
                         {"color", FieldCodec<Color>::write(s.color)},
                         {"clip", s.clip},
                         {"volume", s.volume}}));
    }
    return FieldValue::record({{"name", effect.name}, {"steps", steps}});
}

}  // namespace engine
