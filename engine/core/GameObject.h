#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Runtime;
struct ComponentType;

// A scene object: name, tag, layer, active flag, a transform and components.
// Objects are owned by the Runtime; create them with Runtime::createObject or
// by instantiating content, and end them with Runtime::destroy.
class GameObject : public Object {
public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs creation and enabled hooks of components that become
    // active; deactivating runs their disabled hooks and stops their routines.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Runtime& runtime() const { return runtime_; }
    // True once destroy() was asked for; the object still exists until the
    // end of the frame.
    bool pendingDestroy() const { return pendingDestroy_; }
    bool keptAcrossLoads() const { return keepAcrossLoads_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args);
    Component* addComponent(const ComponentType& type);

    template <class T>
    T* getComponent() const;
    // Appends to out (a std::vector or a PoolVector).
    template <class T, class Alloc>
    void getComponents(std::vector<T*, Alloc>& out) const;
    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;
    // This object first, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T, class Alloc>
    void getComponentsInChildren(std::vector<T*, Alloc>& out, bool includeInactive = false) const;

    using ComponentList = PoolVector<std::unique_ptr<Component>>;
    const ComponentList& components() const { return components_; }
    // Room for n components, so building an object grows its list once.
    void reserveComponents(size_t n) { components_.reserve(n); }
    // Slash path from the scene root ("Player1/Root/Body").
    std::string path() const;

private:
    friend class Runtime;
    friend class Transform;
    void detachFromParent();
    void attachTo(GameObject* parent);
    PoolVector<GameObject*>& rootList() const;
    PoolVector<GameObject*>& siblingList() const;
    // Recomputes activeInHierarchy below this object; collects the objects
    // that changed so hooks can run in sweeps.
    void refreshActive(bool parentActive, PoolVector<GameObject*>& changed);
    void attachComponent(std::unique_ptr<Component> component);
    void removeComponent(const Component& component);
    // getComponent<T> results by type, so repeated lookups (contact hooks
    // every step) skip the dynamic_cast over every component. Forgotten
    // whenever a component is added or removed.
    struct Lookup {
        const void* typeKey;
        void* result;  // a T*, null when none
    };
    template <class T>
    static const void* typeKey() {
        static const char key = 0;
        return &key;
    }
    void* cachedLookup(const void* typeKey, bool& found) const;

    Runtime& runtime_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool keepAcrossLoads_ = false;
    bool built_ = false;  // false while the loader is still filling it in
    size_t storeIndex_ = 0;
    Transform transform_;
    ComponentList components_;
    mutable PoolVector<Lookup> lookups_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->hookMask_ = hookMaskOf<T>();
    c->early_ = T::executionOrder < 0;
    T* raw = c.get();
    attachComponent(std::move(c));
    return raw;
}

template <class T>
T* GameObject::getComponent() const {
    bool found = false;
    void* cached = cachedLookup(typeKey<T>(), found);
    if (found) return static_cast<T*>(cached);
    T* result = nullptr;
    for (const auto& c : components_) {
        if ((result = componentAs<T>(c.get()))) break;
    }
    lookups_.push_back({typeKey<T>(), result});
    return result;
}

template <class T, class Alloc>
void GameObject::getComponents(std::vector<T*, Alloc>& out) const {
    for (const auto& c : components_) {
        if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    }
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go.activeInHierarchy()) continue;
        if (T* found = go.getComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = getComponent<T>()) return found;
    for (GameObject* child : transform_.children()) {
        if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T, class Alloc>
void GameObject::getComponentsInChildren(std::vector<T*, Alloc>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    getComponents<T>(out);
    for (GameObject* child : transform_.children()) child->getComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
