/*
 * Emits, steps and draws round particles and registers the component's fields and operations. Each
 * frame update() steps the live particles first and emits afterwards, so those it emits wait for a
 * later step. A step makes three passes over one shared Steps: advance() lays out segments,
 * findStrikes() queries them together, and settle() moves or removes particles and gathers
 * strikes_. Within it pathOf runs parallel to particles_ and hits to paths, so nothing may add or
 * remove particles between the passes. Strike events are raised only after the last pass.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumCodec.h"
#include "engine/core/MathUtil.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, ParticleShape> kShapeNames[] = {
    {"cone", ParticleShape::Cone},
    {"circle", ParticleShape::Circle},
};

const auto particleSystemRegistration = Renderer::sortingFields(registerComponent<ParticleSystem>("ParticleSystem"))
                                            .field("duration", &ParticleSystem::duration)
                                            .field("looping", &ParticleSystem::looping)
                                            .field("playOnAwake", &ParticleSystem::playOnAwake)
                                            .field("startLifetime", &ParticleSystem::startLifetime)
                                            .field("startSpeed", &ParticleSystem::startSpeed)
                                            .field("startSize", &ParticleSystem::startSize)
                                            .field("startColor", &ParticleSystem::startColor)
                                            .field("gravityModifier", &ParticleSystem::gravityModifier)
                                            .field("rateOverTime", &ParticleSystem::rateOverTime)
                                            .field("burstCount", &ParticleSystem::burstCount)
                                            .field("maxParticles", &ParticleSystem::maxParticles)
                                            .field("shape", &ParticleSystem::shape)
                                            .field("angle", &ParticleSystem::angle)
                                            .field("radius", &ParticleSystem::radius)
                                            .field("collision", &ParticleSystem::collision)
                                            .field("collidesWith", &ParticleSystem::collidesWith)
                                            .field("endSize", &ParticleSystem::endSize)
                                            .field("endAlpha", &ParticleSystem::endAlpha)
                                            .field("onParticleStrike", &ParticleSystem::onParticleStrike)
                                            .op("Play", &ParticleSystem::play)
                                            .op("Stop", &ParticleSystem::stop)
                                            .op("Clear", &ParticleSystem::clear)
                                            .op("Emit", &ParticleSystem::emit);

// Limits that keep bad content from exhausting memory or time.
constexpr int kParticleLimit = 100000;
// Bounds one emit() call. An update that completes a cycle makes two calls, one for the rate and
// one for the burst.
constexpr int kEmitPerFrameLimit = 10000;

ParticleSystem::CollisionQuery& collisionQuery() {
    static ParticleSystem::CollisionQuery query;
    return query;
}

uint32_t gSeeds = 0x9E3779B9u;

bool& drawn() {
    static bool frames = true;
    return frames;
}

}  // namespace

bool FieldCodec<ParticleShape>::read(ParticleShape& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kShapeNames}.read(out, j, ctx);
}

FieldValue FieldCodec<ParticleShape>::write(ParticleShape shape) { return EnumCodec{kShapeNames}.write(shape); }

void ParticleSystem::setCollisionQuery(CollisionQuery query) { collisionQuery() = std::move(query); }

void ParticleSystem::setDrawn(bool frames) { drawn() = frames; }

// The assignment yields the new state, so each system seeds its stream with the next value of a
// wrapping 32-bit sequence. Systems created in the same order get the same seeds.
ParticleSystem::ParticleSystem() : rng_(gSeeds = gSeeds * 747796405u + 2891336453u) {}

// Live particles stay; only the cycle's clock and the fraction of a particle still owed start
// over.
void ParticleSystem::play() {
    emitting_ = true;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    emit(burstCount);
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

// The smallest of the request, the per-call limit and the free room wins: with maxParticles 1000
// and 990 alive, emit(50) adds 10. If maxParticles was lowered below the live count, the room is
// negative and the loop adds none. Reserving the full cap up front keeps later additions from
// reallocating.
void ParticleSystem::emit(int count) {
    if (!drawn()) return;
    const int cap = std::clamp(maxParticles, 0, kParticleLimit);
    if (particles_.capacity() < size_t(cap)) particles_.reserve(size_t(cap));
    count = std::min({count, kEmitPerFrameLimit, cap - int(particles_.size())});
    for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::emitOne() {
    const Transform& t = transform();
    const Vec2 scale = t.lossyScale();
    // Radius and size are single numbers, so under uneven scale the larger axis decides; fabs
    // keeps a mirrored object from making them negative.
    const float scaleFactor = std::max(std::fabs(scale.x), std::fabs(scale.y));
    const float speed = math::finiteOr(startSpeed.at(rng_.value()), 0.0f);
    const float shapeRadius = math::finiteOr(radius, 0.0f) * scaleFactor;
    Vec2 offset, direction;
    if (shape == ParticleShape::Circle) {
        direction = Vec2::rotate({1.0f, 0.0f}, rng_.value() * 360.0f);
        // The distance is scaled by the draw itself, not its square root, so particles gather
        // towards the centre.
        offset = direction * (shapeRadius * rng_.value());
    } else {
        const Vec2 up = t.up();
        // The base lies across the up axis. A draw of 0.75 maps to 0.5, which puts the start half
        // a radius to one side; the direction takes a draw of its own, so place and angle are
        // independent.
        offset = Vec2{-up.y, up.x} * (shapeRadius * (2.0f * rng_.value() - 1.0f));
        direction = Vec2::rotate(up, math::finiteOr(angle, 0.0f) * (2.0f * rng_.value() - 1.0f));
    }
    Particle p;
    p.position = t.position() + offset;
    p.velocity = direction * speed;
    p.age = 0.0f;
    p.lifetime = math::finiteOr(startLifetime.at(rng_.value()), 0.0f);
    p.size = math::finiteOr(startSize.at(rng_.value()), 0.0f) * scaleFactor;
    // A particle without a positive lifetime is never stored, which lets draw() divide by
    // lifetime.
    if (p.lifetime > 0.0f) particles_.push_back(p);
}

// Every enabling plays again, burst included, not just the first.
void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (playOnAwake) play();
}

void ParticleSystem::update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    // Most systems sit idle between bursts; an empty one has nothing to step.
    if (!particles_.empty()) simulate(dt);
    if (!emitting_) return;
    time_ += dt;
    // Fractions carry over between frames: a rate of 10 at 0.016 s adds 0.16 a frame, so the
    // seventh reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += std::max(0.0f, math::finiteOr(rateOverTime, 0.0f)) * dt;
    // Limited before the conversion, since a float too large for int has no defined result. What
    // exceeds the limit stays in the carry for later frames.
    const int due = int(std::min(emitCarry_, float(kEmitPerFrameLimit)));
    emitCarry_ -= float(due);
    emit(due);
    const float cycle = math::finiteOr(duration, 0.0f);
    if (time_ < cycle) return;
    if (looping && cycle > 0.0f) {
        // Keeps the overshoot so cycles don't drift: 1.02 s into a 1 s cycle continues at 0.02. A
        // frame longer than several cycles still bursts once.
        time_ = std::fmod(time_, cycle);
        emit(burstCount);
    } else {
        emitting_ = false;
    }
}

// The step of each particle this frame (by index into paths, kNoPath for
// one whose life is over) and what each step ran into. Systems step one
// after another on the frame's thread, so one set of lists serves them all
// and keeps its capacity: a new system allocates nothing to step.
struct ParticleSystem::Steps {
    static constexpr uint32_t kNoPath = ~0u;
    std::vector<uint32_t> pathOf;
    std::vector<Segment2D> paths;
    std::vector<CollisionHit> hits;

    static Steps& shared() {
        static Steps steps;
        return steps;
    }
};

// The events come after settle(), so a handler that emits from or clears this system no longer
// upsets the parallel lists.
void ParticleSystem::simulate(float dt) {
    Steps& steps = Steps::shared();
    advance(dt, steps);
    findStrikes(steps);
    settle(steps);
    // Objects are destroyed only at the end of the frame, so each struck
    // one is still there.
    for (const Strike& s : strikes_) onParticleStrike.invoke(*s.object, s.point);
}

void ParticleSystem::advance(float dt, Steps& steps) {
    const Vec2 gravity = ProjectSettings::current().gravity * math::finiteOr(gravityModifier, 0.0f);
    steps.pathOf.clear();
    steps.paths.clear();
    for (Particle& p : particles_) {
        p.age += dt;
        // Written as a negation so that a NaN age ends the particle too. An ended one gets no
        // segment and thus can't strike on its last frame.
        if (!(p.age < p.lifetime)) {
            steps.pathOf.push_back(Steps::kNoPath);
            continue;
        }
        // Velocity changes before the segment is laid out, so this frame's gravity already bends
        // this step.
        p.velocity += gravity * dt;
        steps.pathOf.push_back(uint32_t(steps.paths.size()));
        steps.paths.push_back({p.position, p.position + p.velocity * dt});
    }
}

// One query for the whole frame: the steps of a burst lie close together,
// so they share one walk of the physics tree.
void ParticleSystem::findStrikes(Steps& steps) const {
    // Filled even with collision off, because settle() reads a hit for every path.
    steps.hits.assign(steps.paths.size(), CollisionHit{});
    const CollisionQuery& query = collisionQuery();
    if (collision && query && !steps.paths.empty()) query(steps.paths, collidesWith, steps.hits);
}

void ParticleSystem::settle(Steps& steps) {
    strikes_.clear();
    for (size_t i = 0; i < particles_.size();) {
        const uint32_t path = steps.pathOf[i];
        bool alive = path != Steps::kNoPath;
        if (alive) {
            const CollisionHit& hit = steps.hits[path];
            if (hit.object) {
                strikes_.push_back({hit.object, hit.point});
                alive = false;
            }
            particles_[i].position = steps.paths[path].end;
        }
        if (alive) {
            ++i;
            continue;
        }
        // The last particle fills the gap and its pathOf entry moves along; i stays put so that it
        // is examined next. With pathOf {0, kNoPath, 1}, removing slot 1 leaves {0, 1}. Hits are
        // found by path, not slot, so they needn't move.
        particles_[i] = particles_.back();
        particles_.pop_back();
        steps.pathOf[i] = steps.pathOf.back();
        steps.pathOf.pop_back();
    }
}

void ParticleSystem::draw(Painter& painter, const Affine2& worldToPixels) {
    if (particles_.empty()) return;
    ShapeTessellator& shapes = painter.tessellator();
    Path& path = painter.path();
    path.clear();
    // Fading gives each particle its own alpha and so its own fill, where overlaps do blend over
    // each other.
    const bool fades = std::fabs(endAlpha - 1.0f) > 1e-3f;
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        // Halved because size is a diameter: size 0.2 with endSize 0 has radius 0.05 at half its
        // life.
        shapes.appendCircle(p.position, 0.5f * p.size * math::lerpUnclamped(1.0f, endSize, t), worldToPixels, path);
        if (fades) {
            Color c = startColor;
            c.a *= math::lerpUnclamped(1.0f, endAlpha, t);
            painter.fill(path, c);
            path.clear();
        }
    }
    // Particles of one colour unite: overlaps do not darken.
    if (!fades) painter.fill(path, startColor);
}

}  // namespace engine
