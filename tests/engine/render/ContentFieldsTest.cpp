/*
 * Feeds JSON content through the registered field readers and checks what lands in the target, or
 * which error is left in the LoadContext. The component tests go through apply, which finds each
 * field by name in the component's type; the last two call a FieldCodec directly and need no
 * component. A failed read shows both in the returned false and in the text of ctx.error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldValueJson.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using nlohmann::json;

namespace {

// Sets the registered fields of a component from a content object.
bool apply(Component& c, const json& fields, LoadContext& ctx) {
    // nlohmann::json keeps object keys sorted, so fields are read in name order, not in the order
    // written. The first failure ends the loop, and fields read before it stay set.
    for (const auto& [name, value] : fields.items()) {
        const FieldInfo* f = c.type()->field(name);
        if (!f) return ctx.fail("no field " + name);
        // Set before the read, which is handed the same context.
        ctx.field = name;
        if (!f->read(c, fieldValueFromJson(value), ctx)) return false;
    }
    return true;
}

}  // namespace

TEST(ContentFields, SpritesReadTheirShapeColourAndSorting) {
    Runtime rt;
    auto* s = rt.createObject("Limb")->addComponent<SpriteRenderer>();
    LoadContext ctx;
    ASSERT_TRUE(apply(*s, json::parse(R"({"shape": "capsule", "color": "#ff3030", "size": [0.3, 1.2],
        "sortingLayer": "Fighters", "sortingOrder": 5, "flipX": true, "maskInteraction": "visibleInsideMask"})"), ctx))
        << ctx.error;
    EXPECT_EQ(s->shape.kind, ShapeKind::Capsule);
    EXPECT_EQ(s->size, (Vec2{0.3f, 1.2f}));
    EXPECT_EQ(s->sortingLayer, "Fighters");
    EXPECT_EQ(s->sortingOrder, 5);
    EXPECT_TRUE(s->flipX);
    EXPECT_EQ(s->maskInteraction, MaskInteraction::VisibleInsideMask);
    // A shape can be a bare kind name, as above, or an object that also carries settings such as
    // the seed.
    ASSERT_TRUE(apply(*s, json::parse(R"({"shape": {"kind": "blob", "seed": 7}})"), ctx));
    EXPECT_EQ(s->shape.kind, ShapeKind::Blob);
    EXPECT_EQ(s->shape.seed, 7);
    // Writing back gives only the kind and the seed, so the result equals the content that was
    // read.
    EXPECT_EQ(fieldValueToJson(s->type()->field("shape")->write(*s)), json::parse(R"({"kind": "blob", "seed": 7})"));
}

// One rejected content object and a fragment that its error must contain.
struct BadValue {
    const char* fields;
    const char* message;
};

class BadContent : public ::testing::TestWithParam<BadValue> {};

TEST_P(BadContent, IsAClearErrorNamingTheProblem) {
    Runtime rt;
    GameObject* go = rt.createObject("Fx");
    auto* p = go->addComponent<ParticleSystem>();
    LoadContext ctx;
    ctx.file = "scenes/Game.json";
    EXPECT_FALSE(apply(*p, json::parse(GetParam().fields), ctx));
    // An unknown field name would make apply fail too, so it is the message that ties the failure
    // to the bad value.
    EXPECT_NE(ctx.error.find(GetParam().message), std::string::npos) << ctx.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadContent,
    ::testing::Values(BadValue{R"({"shape": "triangle"})", "expected one of cone, circle"},
                      BadValue{R"({"startSpeed": [1, 2, 3]})", "[min, max]"},
                      BadValue{R"({"startColor": "red"})", "colour"}));

TEST(ContentFields, ShapesNeedEnoughPolygonPoints) {
    Shape shape;
    LoadContext ctx;
    // Two points make only a line, one short of the smallest polygon.
    EXPECT_FALSE(FieldCodec<Shape>::read(shape, fieldValueFromJson(json::parse(R"({"kind": "polygon", "points": [[0, 0], [1, 0]]})")), ctx));
    EXPECT_NE(ctx.error.find("at least 3 points"), std::string::npos);
}

TEST(ContentFields, RangesReadANumberOrTwo) {
    FloatRange r;
    LoadContext ctx;
    ASSERT_TRUE(FieldCodec<FloatRange>::read(r, 2.5, ctx));
    EXPECT_EQ(r, FloatRange(2.5f));
    ASSERT_TRUE(FieldCodec<FloatRange>::read(r, fieldValueFromJson(json::parse("[1, 3]")), ctx));
    // Halfway through the range from 1 to 3 is 1 + 0.5 * 2 = 2.
    EXPECT_FLOAT_EQ(r.at(0.5f), 2.0f);
}
