/*
 * Converts colours, object references and bound calls between content values and their in-memory
 * form. Reading checks the shape of a value and reports the first problem through the load
 * context. A bound call is read in two stages: its component type and operation are checked
 * against the registry at once, while its target is filled in by a callback when the load context
 * resolves the object path.
 */
#include "engine/core/FieldCodec.h"

#include <cstdio>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Takes '#' and six or eight hex digits of either case; out is written only on success, so a
// refused text leaves the colour as it was.
bool parseHex(const std::string& s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        char ch = s[i];
        int d = (ch >= '0' && ch <= '9') ? ch - '0' : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10 : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + unsigned(d);
    }
    // Six digits carry no alpha, so full opacity is appended: "#FF8000" is read as 0xFF8000 and
    // becomes 0xFF8000FF.
    if (s.size() == 7) v = (v << 8) | 0xFF;
    out = Color::fromHex(v);
    return true;
}

// A bound call's argument: bool, whole number, finite float or text.
bool readArgument(const FieldValue& a, Value& out) {
    // An integer that readInt refuses is not retried as a float, because the float branch excludes
    // integers; it fails instead of losing precision unnoticed.
    int whole = 0;
    float number = 0.0f;
    if (a.isBool()) out = a.asBool();
    else if (a.isText()) out = a.text();
    else if (a.isInt() && readInt(a, whole)) out = whole;
    else if (!a.isInt() && readFloat(a, number)) out = number;
    else return false;
    return true;
}

}  // namespace

bool FieldCodec<Color>::read(Color& out, const FieldValue& j, LoadContext& ctx) {
    if (j.isText() && parseHex(j.text(), out)) return true;
    if (j.isList() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so a list of three channels gives an opaque colour.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!readFloat(j[i], c[i])) return ctx.fail("expected colour channels as finite numbers");
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return ctx.fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

FieldValue FieldCodec<Color>::write(const Color& c) { return FieldValue::list({c.r, c.g, c.b, c.a}); }

std::string objectPathOf(const GameObject* object) { return object ? object->path() : std::string(); }

std::string objectPathOf(const Component* component) {
    return component ? component->gameObject().path() : std::string();
}

FieldValue FieldCodec<Ref<GameObject>>::write(const Ref<GameObject>& r) { return objectPathOf(r.get()); }

bool BoundCallCodec::read(std::vector<BoundCall>& out, const FieldValue& j, LoadContext& ctx,
                          std::type_index eventSignature) {
    out.clear();
    if (j.isNull()) return true;
    if (!j.isList()) return ctx.fail("expected a list of bound calls");
    // Sized once before the loop because the deferred callbacks hold references to the elements:
    // growing the list inside the loop, or resizing it before the callbacks have run, would leave
    // them dangling.
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& e = j[i];
        if (!e["target"].isText() || !e["component"].isText() || !e["op"].isText())
            return ctx.fail("a bound call needs \"target\", \"component\" and \"op\"");
        const ComponentType* type = ComponentRegistry::instance().find(e["component"].text());
        if (!type) return ctx.fail("unknown component '" + e["component"].text() + "' in bound call");
        const OperationInfo* op = type->operation(e["op"].text());
        if (!op) return ctx.fail("'" + type->name + "' has no operation '" + e["op"].text() + "'");
        // Only listener operations have to match the event's argument list. Any other operation
        // can be bound to any event, since it is called with the fixed argument instead.
        if (op->takesEventArguments() && op->eventSignature != eventSignature)
            return ctx.fail("'" + type->name + "." + op->name + "' takes arguments this event does not carry");
        if (op->takesEventArguments() && e.has("arg"))
            return ctx.fail("'" + type->name + "." + op->name + "' takes the event's arguments, not an \"arg\"");
        BoundCall& call = out[i];
        call.operation = op;
        if (e.has("arg") && !readArgument(e["arg"], call.argument))
            return ctx.fail("a bound call's \"arg\" must be a bool, a 32-bit number or a text");
        // The callback captures the element by reference but the type pointer by value, as the
        // local variable is gone by the time the path is resolved.
        ctx.deferReference(e["target"].text(), [&call, type](GameObject* go, std::string& problem) {
            for (const auto& c : go->components()) {
                // Registry entries are compared, so a component of a derived type registered
                // separately does not match; of several components of the same type, the first is
                // bound.
                if (c->type() == type) {
                    call.target = c.get();
                    return true;
                }
            }
            problem = "bound call target has no '" + type->name + "'";
            return false;
        });
    }
    return true;
}

FieldValue BoundCallCodec::write(const std::vector<BoundCall>& calls) {
    FieldValue::List a;
    for (const auto& c : calls) {
        Component* target = c.target.get();
        // A call without a target or operation still gets a record, so the written list keeps the
        // length and order of the calls. The type is checked separately because an unregistered
        // component has none.
        a.push_back(FieldValue::record({{"target", objectPathOf(target)},
                                        {"component", target && target->type() ? target->type()->name : ""},
                                        {"op", c.operation ? c.operation->name : ""}}));
    }
    return FieldValue::list(std::move(a));
}

}  // namespace engine
