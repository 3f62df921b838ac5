#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Collision3D.h"

namespace engine {

class Rigidbody3D;
class Runtime;
struct Collider3D;

// The small 3D layer of one runtime: at every fixed step it moves the 3D
// bodies by their velocities, then reports shapes that began or stopped
// touching (contacts and triggers, delivered to the components on the
// shape's object and on its body's object). Its layer matrix comes from
// ProjectSettings::current() when it is made; switches made at run time
// last until changed. Shapes are few (a saw, some projectiles), so every
// pair is tested. It must not outlive its runtime.
class PhysicsWorld3D final : public FrameSystem {
public:
    // Registers itself with the runtime (its one registration) and leaves
    // it when destroyed; the owner must not add it again.
    explicit PhysicsWorld3D(Runtime& runtime);
    ~PhysicsWorld3D() override;
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    static PhysicsWorld3D* of(const Runtime& runtime);
    static PhysicsWorld3D* current();

    void physicsStep(float fixedDeltaTime) override;

    CollisionMatrix& matrix() { return matrix_; }
    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity) { gravity_ = gravity; }

    // Used by the components.
    void add(Collider3D& collider);
    void remove(Collider3D& collider);
    void add(Rigidbody3D& body);
    void remove(Rigidbody3D& body);

private:
    // Two shapes touching; a is the one made first.
    struct Touch {
        uint64_t key;
        Ref<Collider3D> a;
        Ref<Collider3D> b;
        bool trigger;
        ContactPoint3D point;  // seen from a
    };
    void findTouches();
    void deliver(const Touch& touch, bool begin);
    // Whether shapes i and j of this step may touch: their layers meet and
    // they belong to two bodies, or one body and static scenery.
    bool pairable(size_t i, size_t j) const;
    bool stillTouching(uint64_t key) const;
    template <class T>
    static void addTo(std::vector<T*>& list, T& item);
    template <class T>
    static void removeFrom(std::vector<T*>& list, T& item);

    Runtime& runtime_;
    CollisionMatrix matrix_;
    Vec3 gravity_;
    std::vector<Collider3D*> colliders_;
    std::vector<Rigidbody3D*> bodies_;
    std::vector<Collider3D::Placement> placed_;
    std::vector<const Rigidbody3D*> owners_;
    std::vector<int> layers_;
    std::vector<Touch> touching_;  // sorted by key
    std::vector<Touch> next_;
    std::vector<Touch> began_;
    std::vector<Touch> ended_;
    uint32_t nextSerial_ = 1;
};

}  // namespace engine
