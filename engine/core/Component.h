#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
struct ComponentType;
struct Collision2D;
struct Collider2D;
struct Collision3D;
struct Collider3D;

// Which hooks a component type overrides; the runtime only keeps
// components in the dispatch lists of hooks they have.
enum HookBits : uint32_t {
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookStart = 1u << 3,
    kHookContact2D = 1u << 4,
    kHookContact3D = 1u << 5,
    // A 2D stay hook: only such components make a touching pair worth
    // reporting every step.
    kHookContactStay2D = 1u << 6,
};

// The base of every behaviour. The engine calls the hooks:
//   awake       creation, once, when the object is first active (after its
//               fields are set and references resolved)
//   onEnable    each time it becomes active and enabled
//   start       once, before its first physics step or frame step
//   fixedUpdate every physics step (Time::deltaTime() is the fixed step)
//   update      every frame
//   lateUpdate  every frame, after routines
//   onDisable   each time it stops being active and enabled
//   onDestroy   when destroyed (if it was ever awake)
// and the contact and trigger hooks, delivered after each physics step.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // Type information from the registry, or nullptr for unregistered types.
    const ComponentType* type() const { return type_; }
    // The registered type's place in the registry, or -1.
    int typeIndex() const { return typeIndex_; }
    // Which hooks the component's type overrides (HookBits).
    uint32_t hookMask() const { return hookMask_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;

    // Starts a routine owned by this component; it runs until its first
    // wait right away. Stops with the component or its object.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Delayed and repeating calls of registered operations by name.
    void invoke(std::string_view operation, float delaySeconds);
    void invokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    void cancelInvoke(std::string_view operation);
    void cancelAllInvokes();
    bool isInvoking(std::string_view operation) const;

    // Components with a negative order are woken and enabled before the
    // others of the same activation (bodies and shapes are complete before
    // behaviours read them). Override with a static constexpr in the type.
    static constexpr int executionOrder = 0;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionStay2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerStay2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}
    virtual void onCollisionEnter3D(const Collision3D&) {}
    virtual void onCollisionExit3D(const Collision3D&) {}
    virtual void onTriggerEnter3D(Collider3D&) {}
    virtual void onTriggerExit3D(Collider3D&) {}

    // Engine components (negative order) of a scene prepared beside the
    // running one may do ahead the part of their wake that only builds
    // their system's own state (a body and its shapes in the prepared
    // scene's physics world), so the frame that swaps the scene in does
    // less. The runtime calls these on the objects that will wake active,
    // in the order of the wake's sweeps: awakeAhead on every such component,
    // then enableAhead on the enabled ones. Nothing else of the object has
    // run; its awake and onEnable still run at the swap, and must find the
    // work done rather than repeat it.
    virtual void awakeAhead() {}
    virtual void enableAhead() {}
    // Behaviours (order 0 and up) of a prepared scene may make ahead a
    // choice their awake would make (which objects to switch on), when what
    // it reads cannot change before the swap. The runtime calls this on the
    // objects that will wake active once the scene is built, before the
    // engine components' ahead work; an object switched on here through
    // Runtime::activateAhead gets that work too. Awake still runs at the
    // swap and must keep the choice rather than make it again.
    virtual void decideAhead() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend struct ComponentType;
    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    int typeIndex_ = -1;
    uint32_t hookMask_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // onEnable ran and onDisable has not
    bool queuedForStart_ = false;
    bool early_ = false;
    // A routine or delayed call was ever started for it: ending the others
    // needs no search of those lists.
    bool scheduled_ = false;
    int listIndex_[3] = {-1, -1, -1};
};

template <class T>
constexpr uint32_t hookMaskOf() {
    uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::start), void (Component::*)()>) m |= kHookStart;
    using C2 = void (Component::*)(const Collision2D&);
    using T2 = void (Component::*)(Collider2D&);
    if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter2D), C2> ||
                  !std::is_same_v<decltype(&T::onCollisionStay2D), C2> ||
                  !std::is_same_v<decltype(&T::onCollisionExit2D), C2> ||
                  !std::is_same_v<decltype(&T::onTriggerEnter2D), T2> ||
                  !std::is_same_v<decltype(&T::onTriggerStay2D), T2> ||
                  !std::is_same_v<decltype(&T::onTriggerExit2D), T2>)
        m |= kHookContact2D;
    if constexpr (!std::is_same_v<decltype(&T::onCollisionStay2D), C2> ||
                  !std::is_same_v<decltype(&T::onTriggerStay2D), T2>)
        m |= kHookContactStay2D;
    using C3 = void (Component::*)(const Collision3D&);
    using T3 = void (Component::*)(Collider3D&);
    if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter3D), C3> ||
                  !std::is_same_v<decltype(&T::onCollisionExit3D), C3> ||
                  !std::is_same_v<decltype(&T::onTriggerEnter3D), T3> ||
                  !std::is_same_v<decltype(&T::onTriggerExit3D), T3>)
        m |= kHookContact3D;
    return m;
}

// Registered types a component-as cache has room for; others are cast.
inline constexpr int kCastCacheTypes = 512;

// The component as a T, or nullptr. Whether a registered type is a T is
// found with one dynamic_cast per pair and remembered (object searches ask
// it for every component they pass); unregistered types and targets outside
// the component tree are cast each time.
template <class T>
T* componentAs(Component* c) {
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else {
        const int index = c->typeIndex();
        if (index < 0 || index >= kCastCacheTypes) return dynamic_cast<T*>(c);
        // 0 not known yet, 1 a T, -1 not; content may be built on a worker.
        static std::array<std::atomic<int8_t>, kCastCacheTypes> known{};
        int8_t answer = known[size_t(index)].load(std::memory_order_relaxed);
        if (answer == 0) {
            answer = dynamic_cast<T*>(c) ? 1 : -1;
            known[size_t(index)].store(answer, std::memory_order_relaxed);
        }
        return answer > 0 ? static_cast<T*>(c) : nullptr;
    }
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
}  // namespace engine
