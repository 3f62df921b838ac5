#pragma once
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Object.h"

namespace publisher {

// A text the publisher layer shows: the label's object (set in the scene)
// and the last text given to it, which the UI glue shows on the label
// (UiBindings::setText).
struct TextLabel {
    engine::Ref<engine::GameObject> object;
    std::string text;

    void set(std::string value);
};

}  // namespace publisher

// In content a label is the path of its object.
template <>
struct engine::FieldCodec<publisher::TextLabel> {
    static const char* typeName() { return "label"; }
    static bool read(publisher::TextLabel& out, const FieldValue& j, LoadContext& ctx) {
        return FieldCodec<Ref<GameObject>>::read(out.object, j, ctx);
    }
    static FieldValue write(const publisher::TextLabel& label) { return objectPathOf(label.object.get()); }
};
