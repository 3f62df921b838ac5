#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LayerMask.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Segment2D.h"
#include "engine/core/Vec2.h"
#include "engine/render/FloatRange.h"
#include "engine/render/Renderer.h"

namespace engine {

// Where particles start: a cone around the object's up axis (angle is the
// half-spread in degrees, radius the width of its base), or anywhere in a
// circle of radius, flying outwards.
enum class ParticleShape { Cone, Circle };

template <>
struct FieldCodec<ParticleShape> {
    static const char* typeName() { return "particle shape"; }
    static bool read(ParticleShape& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(ParticleShape shape);
};

// Round particles simulated in world space in the frame step (game time, so
// they stand still while paused). Bursts are emitted when the system plays;
// rateOverTime emits continuously for duration seconds, or forever when
// looping. With collision on, the steps of all particles of a frame go to
// the collision query at once, each to find a shape of the collidesWith
// layers on its way; a hit ends the particle and raises onParticleStrike
// with the object struck and the point (colour splats listen to it).
class ParticleSystem : public Renderer {
public:
    // What a step ran into: the object (nullptr for nothing) and the point.
    struct CollisionHit {
        GameObject* object = nullptr;
        Vec2 point;
    };
    // Set by the engine's assembly to 2D line casts: into each hit, the
    // object of the first shape of those layers on the path at its index,
    // with the point hit. hits is as long as paths and arrives empty.
    using CollisionQuery =
        std::function<void(std::span<const Segment2D> paths, LayerMask layers, std::span<CollisionHit> hits)>;
    static void setCollisionQuery(CollisionQuery query);
    // Set by the engine's assembly to whether frames are drawn. Particles
    // only show (their strikes leave paint), so where nothing is drawn the
    // systems emit none.
    static void setDrawn(bool drawn);

    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{5.0f};
    // Diameter in world units.
    FloatRange startSize{0.2f};
    Color startColor = Color::white();
    // Multiples of the project's gravity.
    float gravityModifier = 0.0f;
    float rateOverTime = 10.0f;
    int burstCount = 0;
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25.0f;
    float radius = 0.1f;
    bool collision = false;
    LayerMask collidesWith = LayerMask::defaultQuery();
    // Size and opacity at the end of a particle's life, as factors of the start.
    float endSize = 1.0f;
    float endAlpha = 1.0f;

    // The object struck and the point, in world units.
    Event<GameObject&, Vec2> onParticleStrike;

    ParticleSystem();

    // Starts a new emission cycle from the object's current pose (bursts
    // again even while still playing, so a reused effect fires every hit).
    void play();
    // Stops emitting; live particles run out.
    void stop();
    void clear();
    void emit(int count);
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(particles_.size()); }

    void onEnable() override;
    void update() override;
    void draw(Painter& painter, const Affine2& worldToPixels) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
    };

    void emitOne();
    void simulate(float dt);
    // One frame's steps of a system's particles; defined with simulate.
    struct Steps;
    // Ages every particle and lays out the step of each one still alive.
    void advance(float dt, Steps& steps);
    void findStrikes(Steps& steps) const;
    // Moves the particles along their steps and drops the ended ones, in
    // the order the strikes are told.
    void settle(Steps& steps);

    PoolVector<Particle> particles_;
    struct Strike {
        GameObject* object;
        Vec2 point;
    };
    PoolVector<Strike> strikes_;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    RandomStream rng_;
};

}  // namespace engine
