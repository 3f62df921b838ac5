/*
 * Keeps an object's active state, component list and place in the tree consistent. An object
 * counts as active only if its own flag and its parent's state allow it, and changes on a built
 * object go through the runtime. Parentless objects sit in the runtime's root list, others in
 * their parent's children.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // During loading only the flag is recorded.
    if (!built_) return;
    GameObject* parent = transform_.parent_;
    // A root has no parent to switch it off, so it counts as having an active one.
    runtime_.applyActivation(this, parent ? parent->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive, PoolVector<GameObject*>& changed) {
    // A pending destroy forces the object, and through now its whole subtree, inactive whatever
    // the flags say.
    bool now = activeSelf_ && parentActive && !pendingDestroy_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
    }
    // Descends even when this object did not change, since a child still may. Parents enter
    // changed before their children.
    for (size_t i = 0; i < transform_.children_.size(); ++i) transform_.children_[i]->refreshActive(now, changed);
}

Component* GameObject::addComponent(const ComponentType& type) { return type.add(*this); }

void GameObject::attachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->type_ = ComponentRegistry::instance().find(std::type_index(typeid(*c)));
    c->typeIndex_ = c->type_ ? c->type_->index : -1;
    components_.push_back(std::move(component));
    // A cached null may be wrong now that a component was added.
    lookups_.clear();
    // Comes last, once the component is typed, listed and can be found by getComponent.
    if (activeInHierarchy_) runtime_.wakeComponent(*c);
}

void* GameObject::cachedLookup(const void* typeKey, bool& found) const {
    // found is separate from the result because null is a valid cached answer: no such component.
    for (const Lookup& l : lookups_) {
        if (l.typeKey == typeKey) {
            found = true;
            return l.result;
        }
    }
    found = false;
    return nullptr;
}

void GameObject::removeComponent(const Component& component) {
    // Erasing the owning pointer destroys the component, so the reference is dead afterwards.
    std::erase_if(components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &component; });
    lookups_.clear();
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

PoolVector<GameObject*>& GameObject::rootList() const { return runtime_.roots_; }

void GameObject::detachFromParent() {
    // siblingList depends on parent_, so the list is fetched before parent_ is cleared; attachTo
    // sets parent_ first for the same reason.
    auto& list = siblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    transform_.parent_ = nullptr;
}

void GameObject::attachTo(GameObject* parent) {
    transform_.parent_ = parent;
    transform_.touch();
    siblingList().push_back(this);
    if (built_) runtime_.applyActivation(this, parent ? parent->activeInHierarchy_ : true);
}

PoolVector<GameObject*>& GameObject::siblingList() const {
    return transform_.parent_ ? transform_.parent_->transform_.children_ : runtime_.roots_;
}

}  // namespace engine
