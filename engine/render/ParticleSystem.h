#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LayerMask.h"
#include "engine/core/PoolAllocator.h"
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
// looping. With collision on, each particle asks the collision query for a
// shape of the collidesWith layers on the way of its step; a hit ends the
// particle and raises onParticleStrike with the object struck and the
// point (colour splats listen to it).
class ParticleSystem : public Renderer {
public:
    // Set by the engine's assembly to a 2D line cast: the object of the
    // first shape of those layers between from and to, with the point hit,
    // or nullptr.
    using CollisionQuery = std::function<GameObject*(Vec2 from, Vec2 to, LayerMask layers, Vec2& hitPoint)>;
    static void setCollisionQuery(CollisionQuery query);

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

    float random01();
    void emitOne();
    void simulate(float dt);

    PoolVector<Particle> particles_;
    struct Strike {
        GameObject* object;
        Vec2 point;
    };
    PoolVector<Strike> strikes_;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    uint32_t rng_;
};

}  // namespace engine
