// One physics step of a duel scene (two ragdolls of 12 jointed limbs held
// by their muscles, 20 bouncing shots, a static arena of 30 shapes), through
// the engine and straight in Box2D, in the same run. The engine's step
// includes the transform sync, the write-back and the contact events.
// "allocs/step" counts heap allocations per step once the scene is warm;
// "contacts" and "awake" show both scenes do the same work. Also: a frame
// of a particle burst's steps by a fighter's feet, cast one by one and all
// together.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Segment2D.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/World2D.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Counts every heap allocation of the process (the engine's, Box2D's and
// the standard library's) by standing in for glibc's malloc. Not under the
// address sanitizer, which owns malloc itself.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* p, std::size_t size);
extern "C" void* malloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* realloc(void* p, std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
#endif

namespace {

using namespace engine;

constexpr float kDt = 0.02f;
constexpr int kWarmSteps = 3000;

struct LimbShape {
    const char* name;
    Vec2 center;  // relative to the fighter
    Vec2 size;
    int parent;   // index of the limb it hangs from, -1 for the torso
    Vec2 joint;   // hinge point relative to the fighter
};

// A stick figure standing with its feet at y = 0.
const LimbShape kLimbs[12] = {
    {"Body", {0, 1.5f}, {0.3f, 0.8f}, -1, {}},
    {"Head", {0, 2.15f}, {0.4f, 0.4f}, 0, {0, 1.9f}},
    {"UpperArmL", {-0.25f, 1.65f}, {0.15f, 0.5f}, 0, {-0.2f, 1.85f}},
    {"LowerArmL", {-0.25f, 1.2f}, {0.12f, 0.45f}, 2, {-0.25f, 1.42f}},
    {"UpperArmR", {0.25f, 1.65f}, {0.15f, 0.5f}, 0, {0.2f, 1.85f}},
    {"LowerArmR", {0.25f, 1.2f}, {0.12f, 0.45f}, 4, {0.25f, 1.42f}},
    {"UpperLegL", {-0.1f, 0.85f}, {0.16f, 0.5f}, 0, {-0.1f, 1.1f}},
    {"LowerLegL", {-0.1f, 0.35f}, {0.14f, 0.5f}, 6, {-0.1f, 0.6f}},
    {"UpperLegR", {0.1f, 0.85f}, {0.16f, 0.5f}, 0, {0.1f, 1.1f}},
    {"LowerLegR", {0.1f, 0.35f}, {0.14f, 0.5f}, 8, {0.1f, 0.6f}},
    {"FootL", {-0.15f, 0.05f}, {0.25f, 0.1f}, 7, {-0.1f, 0.1f}},
    {"FootR", {0.15f, 0.05f}, {0.25f, 0.1f}, 9, {0.1f, 0.1f}},
};

const Vec2 kFighters[2] = {{-4.0f, 0.5f}, {4.0f, 0.5f}};

// The arena: floor, walls, ceiling and 26 blocks, all static.
std::vector<std::pair<Vec2, Vec2>> arena() {
    std::vector<std::pair<Vec2, Vec2>> boxes = {
        {{0, 0}, {30, 1}}, {{-15, 8}, {1, 16}}, {{15, 8}, {1, 16}}, {{0, 16}, {30, 1}}};
    for (int i = 0; i < 26; ++i) {
        const float x = -12.0f + float(i % 13) * 2.0f;
        const float y = i < 13 ? 7.0f : 11.0f;
        boxes.push_back({{x, y}, {0.8f, 0.3f}});
    }
    return boxes;
}

Vec2 shotStart(int i) { return {-12.0f + float(i) * 1.2f, 4.5f + float(i % 3)}; }
Vec2 shotVelocity(int i) {
    const float a = float(i) * 0.7f + 0.3f;
    return {std::cos(a) * 30.0f, std::sin(a) * 30.0f};
}

// A shot's hooks, as a game bullet has them.
class ShotHits : public Component {
public:
    int hits = 0;
    void onCollisionEnter2D(const Collision2D&) override { ++hits; }
};

struct EngineDuel {
    Runtime runtime;
    PhysicsWorld2D world{runtime};
    std::vector<Rigidbody2D*> limbs;

    EngineDuel() {
        for (const auto& [pos, size] : arena()) {
            GameObject* go = runtime.createObject("Block");
            go->transform().setPosition(pos);
            go->addComponent<BoxCollider2D>()->setSize(size);
        }
        for (int f = 0; f < 2; ++f) {
            GameObject* top = runtime.createObject(f == 0 ? "Player1" : "Player2");
            top->transform().setPosition(kFighters[f]);
            GameObject* root = runtime.createObject("Root", top);
            std::vector<GameObject*> made;
            std::vector<Collider2D*> shapes;
            for (const LimbShape& piece : kLimbs) {
                GameObject* limb = runtime.createObject(piece.name, root);
                limb->setLayer(8 + f);
                limb->transform().setLocalPosition(piece.center);
                auto* rb = limb->addComponent<Rigidbody2D>();
                shapes.push_back(limb->addComponent<BoxCollider2D>());
                static_cast<BoxCollider2D*>(shapes.back())->setSize(piece.size);
                if (piece.parent >= 0) {
                    auto* hinge = limb->addComponent<HingeJoint2D>();
                    hinge->setAnchor(piece.joint - piece.center);
                    hinge->setLimits(-60.0f, 60.0f);
                    hinge->setUseLimits(true);
                    hinge->setConnectedBody(made[size_t(piece.parent)]->getComponent<Rigidbody2D>());
                }
                made.push_back(limb);
                limbs.push_back(rb);
            }
            // A fighter's own limbs never collide with each other.
            for (Collider2D* a : shapes) {
                for (Collider2D* b : shapes) Physics2D::ignoreCollision(*a, *b);
            }
        }
        for (int i = 0; i < 20; ++i) {
            GameObject* shot = runtime.createObject("Bullet");
            shot->transform().setPosition(shotStart(i));
            auto* rb = shot->addComponent<Rigidbody2D>();
            rb->setGravityScale(0.0f);
            rb->setBullet(true);
            auto* c = shot->addComponent<CircleCollider2D>();
            c->setRadius(0.05f);
            c->setBounciness(1.0f);
            c->setFriction(0.0f);
            shot->addComponent<ShotHits>();
            rb->setVelocity(shotVelocity(i));
        }
    }

    b2World& b2() { return world.internal().b2(); }

    void step() {
        for (Rigidbody2D* rb : limbs) {
            rb->moveRotation(0.0f);
            rb->setInertia(0.05f);
        }
        world.physicsStep(kDt);
    }
};

struct Box2DDuel {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> limbs;

    Box2DDuel() {
        // One static body per block, as the engine makes for scenery.
        for (const auto& [pos, size] : arena()) {
            b2BodyDef def;
            def.position.Set(pos.x, pos.y);
            b2PolygonShape shape;
            shape.SetAsBox(size.x / 2, size.y / 2);
            world.CreateBody(&def)->CreateFixture(&shape, 0.0f);
        }
        for (int f = 0; f < 2; ++f) {
            std::vector<b2Body*> made;
            for (const LimbShape& piece : kLimbs) {
                b2BodyDef def;
                def.type = b2_dynamicBody;
                def.position.Set(kFighters[f].x + piece.center.x, kFighters[f].y + piece.center.y);
                def.angularDamping = 0.05f;
                b2Body* body = world.CreateBody(&def);
                b2PolygonShape shape;
                shape.SetAsBox(piece.size.x / 2, piece.size.y / 2);
                b2FixtureDef fd;
                fd.shape = &shape;
                fd.density = 1.0f;
                fd.friction = 0.4f;
                fd.filter.groupIndex = int16(-1 - f);
                body->CreateFixture(&fd);
                b2MassData md{1.0f, {0, 0}, 0.05f};
                body->SetMassData(&md);
                if (piece.parent >= 0) {
                    b2RevoluteJointDef jd;
                    const Vec2 p = kFighters[f] + piece.joint;
                    jd.Initialize(made[size_t(piece.parent)], body, {p.x, p.y});
                    jd.enableLimit = true;
                    jd.lowerAngle = -60.0f * math::kDeg2Rad;
                    jd.upperAngle = 60.0f * math::kDeg2Rad;
                    world.CreateJoint(&jd);
                }
                made.push_back(body);
                limbs.push_back(body);
            }
        }
        for (int i = 0; i < 20; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(shotStart(i).x, shotStart(i).y);
            def.gravityScale = 0.0f;
            def.bullet = true;
            def.angularDamping = 0.05f;
            b2Body* body = world.CreateBody(&def);
            b2CircleShape shape;
            shape.m_radius = 0.05f;
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1.0f;
            fd.restitution = 1.0f;
            fd.friction = 0.0f;
            body->CreateFixture(&fd);
            b2MassData md{1.0f, {0, 0}, 0.5f * 0.05f * 0.05f};
            body->SetMassData(&md);
            body->SetLinearVelocity({shotVelocity(i).x, shotVelocity(i).y});
        }
    }

    b2World& b2() { return world; }

    void step() {
        for (b2Body* b : limbs) {
            b->SetAngularVelocity(-math::deltaAngle(0.0f, b->GetAngle() * math::kRad2Deg) * math::kDeg2Rad / kDt);
        }
        world.Step(kDt, 8, 3);
    }
};

template <class Duel>
void runDuel(benchmark::State& state) {
    Log::setEcho(false);
    ProjectSettings::current().gravity = {0.0f, -9.81f};
    Duel duel;
    for (int i = 0; i < kWarmSteps; ++i) duel.step();
    const long before = gAllocations.load();
    long steps = 0, contacts = 0, awake = 0;
    for (auto _ : state) {
        duel.step();
        ++steps;
        contacts += duel.b2().GetContactCount();
    }
    state.counters["allocs/step"] = double(gAllocations.load() - before) / double(steps);
    // The two scenes should be doing the same amount of work.
    state.counters["contacts"] = double(contacts) / double(steps);
    for (b2Body* b = duel.b2().GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() && b->GetType() == b2_dynamicBody;
    state.counters["awake"] = double(awake);
}

void BM_DuelStepEngine(benchmark::State& state) { runDuel<EngineDuel>(state); }
void BM_DuelStepBox2D(benchmark::State& state) { runDuel<Box2DDuel>(state); }

BENCHMARK(BM_DuelStepBox2D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DuelStepEngine)->Unit(benchmark::kMicrosecond);

// Twelve particles of a burst by the first fighter's knees, each stepping a
// frame's way down and out; some reach the floor.
std::vector<Segment2D> burstSteps() {
    std::vector<Segment2D> steps;
    const Vec2 knees = kFighters[0] + Vec2{0.0f, 0.35f};
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 0.52f;
        const Vec2 start = knees + Vec2{std::cos(a), std::sin(a)} * 0.3f;
        steps.push_back({start, start + Vec2{std::cos(a) * 0.2f, -0.15f - 0.05f * float(i % 4)}});
    }
    return steps;
}

// Range 0: each step its own line cast; 1: all steps in one Physics2D::linecasts.
void BM_ParticleSteps(benchmark::State& state) {
    Log::setEcho(false);
    ProjectSettings::current().gravity = {0.0f, -9.81f};
    EngineDuel duel;
    for (int i = 0; i < kWarmSteps; ++i) duel.step();
    const std::vector<Segment2D> steps = burstSteps();
    std::vector<RaycastHit2D> hits(steps.size());
    const LayerMask scenery{1u};  // the arena's blocks, on the default layer
    for (auto _ : state) {
        if (state.range(0) == 0) {
            for (size_t i = 0; i < steps.size(); ++i) hits[i] = Physics2D::linecast(steps[i].start, steps[i].end, scenery);
        } else {
            Physics2D::linecasts(steps, hits, scenery);
        }
        benchmark::DoNotOptimize(hits.data());
    }
    int struck = 0;
    for (const RaycastHit2D& hit : hits) struck += bool(hit);
    state.counters["struck"] = double(struck);
}
BENCHMARK(BM_ParticleSteps)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
