/*
 * Drives a tree of game objects frame by frame: tick() advances the clocks, then runs the hooks,
 * routines, delayed calls, destroys, scene work and rendering in a fixed order. A component
 * reaches the hook lists by being woken, enabled and then started, and live_ records whether it
 * currently counts as enabled. Hooks may create, disable or destroy things at any point, so
 * removals leave holes or marks that are cleaned up between passes. Scene loads are only requested
 * by loadScene() and happen near the end of a tick, from a scene built ahead by prepareScene() if
 * one matches.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// A started routine and what it waits for. Finished entries stay in the list until runRoutines()
// erases them with no resume in progress, so the index resumeRoutine() works with holds through
// nested starts and stops.
struct Runtime::RoutineEntry {
    uint32_t id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    WaitRequest::Kind kind = WaitRequest::Kind::Frame;
    // On the game clock or the unscaled clock, depending on kind.
    double until = 0.0;
    uint64_t pass = 0;
    std::function<bool()> condition;
    RoutineHandle other;
    bool running = false;
    bool finished = false;
};

// A delayed call whose operation was already looked up by name in invoke(). A repeat of 0 means a
// single call; cancelled entries are erased at the end of runInvokes().
struct Runtime::InvokeEntry {
    Ref<Component> owner;
    const OperationInfo* operation = nullptr;
    double at = 0.0;
    double repeat = 0.0;
    bool cancelled = false;
};

// One of the two references is set and the other stays null. The time is game time, so the
// countdown stands still at time scale 0.
struct Runtime::DelayedDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double at = 0.0;
};

namespace {
Runtime* gCurrent = nullptr;
}

// Returning from here lets the coroutine go on to its final suspend point, so resumeRoutine() sees
// it as done and frees its frame like that of a routine that ended normally.
void Routine::promise_type::unhandled_exception() {
    failed = true;
    Log::error("a routine ended with an exception");
}

Runtime::Runtime() {
    gCurrent = this;
    // The clock is reached without a Runtime, so it is reset here; otherwise frame counts and the
    // time scale would carry over from an earlier one.
    Time::state() = Time::State{};
}

Runtime::~Runtime() {
    destroyAll();
    // A Runtime created later may have taken over as the current one, and must stay so.
    if (gCurrent == this) gCurrent = nullptr;
}

void Runtime::destroyAll() {
    dropPreparedScene();
    releaseRetired(SIZE_MAX);
    while (!roots_.empty()) endObject(roots_.back());
    // Ending the objects stopped their owners' routines already; this frees the frames still held
    // by entries that are left.
    for (auto& r : routines_) {
        if (r.handle) r.handle.destroy();
    }
    routines_.clear();
}

// Needs a living Runtime, as the pointer is not checked; hasCurrent() tells whether there is one.
Runtime& Runtime::current() { return *gCurrent; }
bool Runtime::hasCurrent() { return gCurrent != nullptr; }

void Runtime::setFixedDeltaTime(double seconds) { Time::state().fixedDeltaTime = seconds; }

bool Runtime::addSystem(FrameSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) {
        // A second registration would run the system twice a frame (physics at twice its clock).
        Log::error("Runtime: a frame system was registered twice; the second registration is ignored");
        return false;
    }
    systems_.push_back(system);
    return true;
}

void Runtime::removeSystem(FrameSystem* system) { std::erase(systems_, system); }

// ---- the frame ----

void Runtime::tick(double realDeltaSeconds) {
    auto& t = Time::state();
    // A negative delta counts as zero and a long stall is cut to the maximum. The unscaled clock
    // uses the cut value too: at time scale 0.5, a 0.02 s frame adds 0.02 to unscaledTime and 0.01
    // to time.
    double dt = std::clamp(realDeltaSeconds, 0.0, t.maximumDeltaTime);
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;

    for (FrameSystem* s : systems_) s->beginFrame();
    runPhysicsSteps();
    runStarts();
    runHookList(kUpdate);
    runRoutines();
    runInvokes();
    runHookList(kLate);
    runDeferredDestroys();
    // True whenever a load was pending, even one that failed, so such a tick ends here without
    // rendering or working on a prepared scene.
    if (runPendingLoad()) return;
    if (t.frameCount >= preparedFromFrame_) stepPreparedScene(kPreparedUnitsPerFrame);
    releaseRetired(kReleasedPerFrame);
    for (FrameSystem* s : systems_) s->render();
}

void Runtime::runPhysicsSteps() {
    auto& t = Time::state();
    accumulator_ += t.deltaTime;
    // A small tolerance so 1/60 s frames make exactly the expected steps.
    const double eps = 1e-9;
    // Time short of a full step carries over to later frames: with a 0.02 s step, a 0.05 s frame
    // runs two steps and leaves 0.01 s.
    for (int steps = 0; accumulator_ + eps >= t.fixedDeltaTime; ++steps) {
        // Tested only while another step is still owed, so a frame that needs exactly the maximum
        // number of steps keeps its remainder.
        if (steps == kMaxPhysicsStepsPerFrame) {
            // Behind by more than a frame may catch up: drop the time, or
            // every later frame would fall further behind.
            accumulator_ = 0.0;
            break;
        }
        accumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        runHookList(kFixed);
        for (FrameSystem* s : systems_) s->physicsStep(float(t.fixedDeltaTime));
        t.inFixedStep = false;
    }
}

void Runtime::runStarts() {
    // Starts may enable more components; those start in this pass too.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        // Cleared before the live check, so a component disabled while it waited is queued again
        // when it is next enabled.
        c->queuedForStart_ = false;
        if (!c->live_) continue;
        if (!c->started_) {
            // Set before the hook runs: if start() disables and re-enables its own component,
            // refreshLive() then sends it to the lists instead of queueing a second start.
            c->started_ = true;
            c->start();
        }
        if (c->live_) addToLists(*c);
    }
    startQueue_.clear();
}

void Runtime::runHookList(List list) {
    if (listDirty_[list]) compactList(list);
    auto& l = lists_[list];
    // The count is taken up front, so components added during the pass are first called in the
    // next one. Those removed during it have left a null in their place.
    const size_t n = l.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = l[i];
        if (!c) continue;
        switch (list) {
            case kFixed: c->fixedUpdate(); break;
            case kUpdate: c->update(); break;
            case kLate: c->lateUpdate(); break;
        }
    }
}

// Closes the holes removeFromLists() left, keeping the order and rewriting the stored positions:
// [A, null, B] becomes [A, B], and B's index goes from 2 to 1. Must not run while the list is
// being walked.
void Runtime::compactList(List list) {
    auto& l = lists_[list];
    size_t w = 0;
    for (size_t r = 0; r < l.size(); ++r) {
        if (!l[r]) continue;
        l[r]->listIndex_[list] = int(w);
        l[w++] = l[r];
    }
    l.resize(w);
    listDirty_[list] = false;
}

void Runtime::addToLists(Component& c) {
    // The order has to match the values of List, because the same index picks the hook bit, the
    // list and the component's stored position. A position below 0 means the component is not in
    // that list, which makes a repeated add harmless.
    static constexpr uint32_t bits[3] = {kHookFixedUpdate, kHookUpdate, kHookLateUpdate};
    for (int l = 0; l < 3; ++l) {
        if ((c.hookMask_ & bits[l]) && c.listIndex_[l] < 0) {
            c.listIndex_[l] = int(lists_[l].size());
            lists_[l].push_back(&c);
        }
    }
}

void Runtime::removeFromLists(Component& c) {
    for (int l = 0; l < 3; ++l) {
        if (c.listIndex_[l] >= 0) {
            // The slot is emptied rather than erased, since a hook called from runHookList() may
            // be what removes the component, and shifting the entries would make the walk skip
            // one.
            lists_[l][size_t(c.listIndex_[l])] = nullptr;
            c.listIndex_[l] = -1;
            listDirty_[l] = true;
        }
    }
}

// ---- activation and hooks ----

void Runtime::applyActivation(GameObject* object, bool parentActive) {
    PoolVector<GameObject*> changed;
    object->refreshActive(parentActive, changed);
    runActivationHooks(changed);
}

void Runtime::applyActivation(std::span<GameObject* const> objects) {
    PoolVector<GameObject*> changed;
    for (GameObject* go : objects) {
        Transform* parent = go->transform().parent();
        // A root counts as having an active parent, so its own active flag alone decides.
        go->refreshActive(parent ? parent->gameObject().activeInHierarchy() : true, changed);
    }
    runActivationHooks(changed);
}

void Runtime::runActivationHooks(const PoolVector<GameObject*>& changed) {
    // Engine components (negative order) are woken and enabled first, so
    // bodies and shapes are complete before any behaviour wakes; then every
    // other component is woken before any of them is enabled.
    auto sweep = [&](bool early, auto&& fn) {
        // Both loops use indexes and read the size again on each turn, because a hook may add
        // components to the objects being swept.
        for (size_t i = 0; i < changed.size(); ++i) {
            GameObject* go = changed[i];
            for (size_t k = 0; k < go->components_.size(); ++k) {
                Component* c = go->components_[k].get();
                if (c->early_ == early) fn(*c);
            }
        }
    };
    auto wake = [](Component& c) {
        // Activity is checked again here, as an earlier awake() in the same sweep may have
        // switched the object off. The flag is set before the hook so that a nested activation
        // cannot wake the component twice.
        if (!c.awoken_ && c.gameObject().activeInHierarchy()) {
            c.awoken_ = true;
            c.awake();
        }
    };
    auto enable = [this](Component& c) {
        refreshLive(c);
        // Routines end when the object goes inactive. Disabling only the component leaves them
        // running, since refreshLive() does not touch them.
        if (!c.gameObject().activeInHierarchy()) stopRoutines(c);
    };
    for (bool early : {true, false}) {
        sweep(early, wake);
        sweep(early, enable);
    }
}

void Runtime::wakeComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    refreshLive(c);
}

// Brings live_ in line with the woken, enabled and active states, and calls a hook only on a
// change. live_ is switched before the hook, so a nested call from inside it compares against the
// new state instead of repeating the same transition.
void Runtime::refreshLive(Component& c) {
    bool should = c.awoken_ && c.enabled_ && c.gameObject().activeInHierarchy();
    if (should && !c.live_) {
        c.live_ = true;
        c.onEnable();
        // onEnable() may have disabled the component again; the nested call has then already run
        // onDisable(), and nothing may be queued.
        if (!c.live_) return;
        if (c.started_) {
            addToLists(c);
        } else if (!c.queuedForStart_) {
            // Even without a start hook the first step waits for the start
            // pass, so every component sees the same order.
            c.queuedForStart_ = true;
            startQueue_.push_back(&c);
        }
    } else if (!should && c.live_) {
        c.live_ = false;
        removeFromLists(c);
        c.onDisable();
    }
}

void Runtime::activateBuilt(GameObject* object) { activateBuilt(std::span<GameObject* const>(&object, 1)); }

// Marks every object in the trees as built before any hook runs, then activates all the roots as
// one batch, so each wake sweep covers all of them before the matching enable sweep starts.
void Runtime::activateBuilt(std::span<GameObject* const> objects) {
    PoolVector<GameObject*> stack(objects.begin(), objects.end());
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->built_ = true;
        for (GameObject* c : go->transform().children()) stack.push_back(c);
    }
    applyActivation(objects);
}

// ---- objects ----

GameObject* Runtime::createUnbuiltObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* go = owned.get();
    // Must equal the object's position in objects_; takeFromStore() relies on it to find the owner
    // without a search.
    go->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    go->attachTo(parent);
    return go;
}

GameObject* Runtime::createObject(std::string name, GameObject* parent) {
    GameObject* go = createUnbuiltObject(std::move(name), parent);
    go->built_ = true;
    applyActivation(go, parent ? parent->activeInHierarchy() : true);
    return go;
}

void Runtime::destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0.0f) {
        delayedDestroys_.push_back({object, nullptr, Time::state().time + delaySeconds});
        return;
    }
    // Keeps an object from being queued twice. It stays alive and goes on running until
    // runDeferredDestroys() later in the tick, or in the next tick if that pass is already over.
    if (object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    destroyQueue_.push_back(object);
}

void Runtime::destroy(Component* component, float delaySeconds) {
    if (!component) return;
    if (delaySeconds > 0.0f) {
        delayedDestroys_.push_back({nullptr, component, Time::state().time + delaySeconds});
        return;
    }
    componentDestroyQueue_.push_back(component);
}

void Runtime::destroyImmediate(GameObject* object) {
    if (object) endObject(object);
}

void Runtime::keepAcrossLoads(GameObject* object) {
    if (!object) return;
    // Only whole scene-root trees can survive a load.
    Transform& root = object->transform().root();
    root.gameObject().keepAcrossLoads_ = true;
}

void Runtime::endObject(GameObject* object, Release release) {
    // Children first, so a parent's destroy hook still sees a consistent tree
    // of its own components.
    while (!object->transform().children_.empty()) endObject(object->transform().children_.back(), release);
    // All components are disabled before the first onDestroy(), so no destroy hook runs while a
    // sibling component is still live.
    for (auto& c : object->components_) {
        if (c->live_) {
            c->live_ = false;
            removeFromLists(*c);
            c->onDisable();
        }
    }
    for (auto& c : object->components_) {
        stopRoutines(*c);
        cancelInvoke(*c, {});
        if (c->awoken_) c->onDestroy();
    }
    object->detachFromParent();
    std::unique_ptr<GameObject> owned = takeFromStore(*object);
    // With Release::Later the slots are given up at once, while the memory waits in retired_ and
    // is freed a few objects per tick by releaseRetired(). Otherwise the object is freed when
    // owned goes out of scope.
    if (release == Release::Later) {
        for (auto& c : owned->components_) c->releaseSlot();
        owned->releaseSlot();
        retired_.push_back(std::move(owned));
    }
}

std::unique_ptr<GameObject> Runtime::takeFromStore(GameObject& object) {
    const size_t idx = object.storeIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[idx]);
    // The last object fills the gap, so removal costs the same at any position but does not keep
    // the order: taking index 1 of 4 moves the object at index 3 to 1.
    if (idx + 1 != objects_.size()) {
        objects_[idx] = std::move(objects_.back());
        objects_[idx]->storeIndex_ = idx;
    }
    objects_.pop_back();
    return owned;
}

void Runtime::runDeferredDestroys() {
    const double now = Time::state().time;
    for (size_t i = 0; i < delayedDestroys_.size();) {
        auto& d = delayedDestroys_[i];
        // Expired entries only join the queues below, which are worked off in this same pass. The
        // last entry takes the freed place and i stays put, so the moved entry is checked as well.
        if (d.at <= now) {
            if (GameObject* go = d.object.get()) destroy(go);
            if (Component* c = d.component.get()) destroy(c);
            delayedDestroys_[i] = std::move(delayedDestroys_.back());
            delayedDestroys_.pop_back();
        } else {
            ++i;
        }
    }
    // The index loop also takes in components that these hooks queue for destruction. Components
    // queued later, by the object loop below, wait for the next tick because this queue has been
    // cleared by then.
    for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
        Component* c = componentDestroyQueue_[i].get();
        if (!c) continue;
        GameObject& go = c->gameObject();
        if (c->live_) {
            c->live_ = false;
            removeFromLists(*c);
            c->onDisable();
        }
        stopRoutines(*c);
        cancelInvoke(*c, {});
        if (c->awoken_) c->onDestroy();
        go.removeComponent(*c);
    }
    componentDestroyQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (GameObject* go = destroyQueue_[i].get()) endObject(go);
    }
    destroyQueue_.clear();
}

// Searches depth first, testing a parent before its children. When inactive objects are left out,
// their whole subtree is skipped with them.
GameObject* Runtime::findByName(std::span<GameObject* const> list, std::string_view name, bool includeInactive) {
    for (GameObject* go : list) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (go->name() == name) return go;
        if (GameObject* found = findByName(go->transform().children(), name, includeInactive)) return found;
    }
    return nullptr;
}

GameObject* Runtime::find(std::string_view nameOrPath, bool includeInactive) const {
    return findAmong(roots_, nameOrPath, includeInactive);
}

GameObject* Runtime::findAmong(std::span<GameObject* const> roots, std::string_view nameOrPath,
                               bool includeInactive) {
    // A plain name is searched for at any depth, but the first part of a path must be the name of
    // a root: "Arena/Walls/Left" looks up "Walls/Left" below each root called "Arena" until one
    // has it.
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return findByName(roots, nameOrPath, includeInactive);
    std::string_view head = nameOrPath.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name() != head) continue;
        Transform* t = root->transform().find(nameOrPath.substr(slash + 1));
        if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
    return nullptr;
}

GameObject* Runtime::findWithTag(std::string_view tag) const {
    const GameObject* result = nullptr;
    forEachObject(
        [&](const GameObject& go) {
            if (go.compareTag(tag)) result = &go;
            // Returning true ends the walk, so the first tagged object wins.
            return result != nullptr;
        },
        false);
    return const_cast<GameObject*>(result);
}

void Runtime::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    forEachObject(
        [&](const GameObject& go) {
            if (go.compareTag(tag)) out.push_back(const_cast<GameObject*>(&go));
            return false;
        },
        false);
}

// ---- scenes ----

void Runtime::loadScene(const std::string& name) { pendingScene_ = name; }

void Runtime::loadScene(int buildIndex) {
    std::string name = sceneSource_ ? sceneSource_->sceneAt(buildIndex) : std::string();
    if (name.empty()) {
        Log::error("no scene at build index " + std::to_string(buildIndex));
        return;
    }
    // Only records the request; a later one in the same tick replaces it.
    pendingScene_ = name;
}

int Runtime::sceneBuildIndex() const { return sceneSource_ ? sceneSource_->buildIndexOf(sceneName_) : -1; }

void Runtime::addSceneLoadedListener(std::function<void(const std::string&)> listener) {
    sceneLoadedListeners_.push_back(std::move(listener));
}

void Runtime::unloadScene(const std::vector<GameObject*>& incoming) {
    // Collected first, because ending objects changes roots_. The incoming roots are in that list
    // by now and must be spared.
    std::vector<GameObject*> doomed;
    for (GameObject* go : roots_) {
        if (!go->keepAcrossLoads_ && std::find(incoming.begin(), incoming.end(), go) == incoming.end())
            doomed.push_back(go);
    }
    for (FrameSystem* s : systems_) s->sceneUnloading();
    for (GameObject* go : doomed) {
        // A tree in which nothing ever woke has no hooks to run, so it takes the shorter way
        // through retire().
        if (neverWoke(*go)) {
            retire(go);
        } else {
            endObject(go, Release::Later);
        }
    }
    stopRetiredRoutines();
    for (FrameSystem* s : systems_) s->sceneUnloaded();
}

bool Runtime::neverWoke(const GameObject& root) {
    if (root.activeInHierarchy_) return false;
    for (const auto& c : root.components_) {
        if (c->awoken_) return false;
    }
    for (const GameObject* child : root.transform().children()) {
        if (!neverWoke(*child)) return false;
    }
    return true;
}

// Only the root is detached; links inside the tree stay, and the loop still reads the children of
// an object after it has moved to retired_, which now owns it.
void Runtime::retire(GameObject* root) {
    root->detachFromParent();
    PoolVector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        for (auto& c : go->components_) c->releaseSlot();
        go->releaseSlot();
        retired_.push_back(takeFromStore(*go));
        for (GameObject* child : go->transform().children()) stack.push_back(child);
    }
}

void Runtime::stopRetiredRoutines() {
    // A routine can be started on a component that never woke. Unfinished
    // routines' owners all exist; retired ones have no slot.
    for (auto& e : routines_) {
        if (!e.finished && e.owner->slot() == 0) stopRoutine({e.id});
    }
}

void Runtime::releaseRetired(size_t count) {
    // Children were retired after their parents: they are released first.
    for (; count > 0 && !retired_.empty(); --count) retired_.pop_back();
}

bool Runtime::loadSceneNow(const std::string& name) {
    if (!sceneSource_) {
        Log::error("cannot load scene '" + name + "': no content");
        return false;
    }
    std::vector<GameObject*> incoming;
    // The new scene is complete before the old one is touched, so a failed build leaves the
    // running scene as it was. Its hooks run only in activateBuilt(), after the old scene's
    // objects have ended.
    if (!takePreparedScene(name, incoming) && !sceneSource_->buildScene(*this, name, incoming)) {
        if (!sceneName_.empty()) Log::error("scene '" + name + "' was not loaded; '" + sceneName_ + "' goes on");
        return false;
    }
    unloadScene(incoming);
    activateBuilt(incoming);
    sceneName_ = name;
    ++sceneLoads_;
    for (auto& l : sceneLoadedListeners_) l(name);
    return true;
}

bool Runtime::runPendingLoad() {
    if (!pendingScene_) return false;
    // Taken out and cleared before loading, so a loadScene() call from a hook during the load is
    // kept for the next tick.
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    loadSceneNow(name);
    return true;
}

// Asking again for the scene already being prepared changes nothing; another name drops the
// earlier work. Building starts with the next tick.
void Runtime::prepareScene(const std::string& name) {
    if (prepared_ && preparedName_ == name) return;
    dropPreparedScene();
    if (!sceneSource_) return;
    prepared_ = sceneSource_->startBuild(*this, name);
    if (prepared_) preparedName_ = name;
    preparedFromFrame_ = Time::state().frameCount + 1;
}

void Runtime::stepPreparedScene(size_t units) {
    if (!prepared_) return;
    if (preparedReady_) stepAhead(units);
    else buildPreparedSlice(units);
}

void Runtime::buildPreparedSlice(size_t units) {
    // New roots land among the running scene's; they stay out of it until
    // the load swaps them in.
    const size_t rootsBefore = roots_.size();
    const bool finished = prepared_->step(units);
    // Cuts off the roots this step appended. The objects stay owned by objects_, and
    // takePreparedScene() puts the roots back from the build's own list.
    if (roots_.size() > rootsBefore) roots_.resize(rootsBefore);
    if (!finished) return;
    if (prepared_->failed()) {
        dropPreparedScene();
    } else {
        preparedReady_ = true;
        listAheadObjects();
    }
}

// Sets up the ahead passes. aheadGroupEnds_ holds the exclusive end of each activation group in
// aheadObjects_: five active objects in the scene, then a clone of two activated while deciding,
// give the ends 5 and 7.
void Runtime::listAheadObjects() {
    aheadObjects_.clear();
    aheadGroupEnds_.clear();
    for (GameObject* root : prepared_->roots()) listActiveSubtree(root);
    aheadGroupEnds_.push_back(aheadObjects_.size());
    aheadNext_ = 0;
    aheadGroup_ = 0;
    aheadPass_ = aheadObjects_.empty() ? AheadPass::Done : AheadPass::Decide;
}

void Runtime::listActiveSubtree(GameObject* top) {
    // Depth first, children in order: the order activation lists them in.
    PoolVector<GameObject*> stack(1, top);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeSelf_ || go->pendingDestroy_) continue;
        aheadObjects_.push_back(go);
        const auto& kids = go->transform().children();
        // Pushed in reverse so that the first child is popped first.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

void Runtime::activateAhead(GameObject& object) {
    // The prepared scene's active objects are listed already; a clone made
    // under them is built (and waits for them to wake) but is not.
    const bool listed = object.activeSelf_ && !object.built_;
    object.setActive(true);
    if (listed || aheadPass_ != AheadPass::Decide) return;
    // Only an object whose parents all wake active wakes with them.
    for (Transform* up = object.transform().parent(); up; up = up->parent()) {
        if (!up->gameObject().activeSelf_) return;
    }
    listActiveSubtree(&object);
    aheadGroupEnds_.push_back(aheadObjects_.size());
}

// One unit is one object in one pass, so five objects need fifteen units in all. Ordinary
// components only decide here, while engine components are woken and enabled ahead; ordinary
// awake() and onEnable() hooks wait for the real activation.
void Runtime::stepAhead(size_t units) {
    if (aheadPass_ == AheadPass::Done) return;
    for (FrameSystem* s : systems_) s->enterPreparedScene();
    for (; units > 0 && aheadPass_ != AheadPass::Done; --units) {
        GameObject* go = aheadObjects_[aheadNext_];
        for (size_t k = 0; k < go->components_.size(); ++k) {
            Component* c = go->components_[k].get();
            if (aheadPass_ == AheadPass::Decide) {
                if (!c->early_) c->decideAhead();
            } else if (!c->early_) {
                continue;
            } else if (aheadPass_ == AheadPass::Awake) {
                c->awakeAhead();
            } else if (c->enabled_) {
                c->enableAhead();
            }
        }
        ++aheadNext_;
        advanceAhead();
    }
    for (FrameSystem* s : systems_) s->leavePreparedScene();
}

// Moves to the next pass or group when the current range is used up. With group ends 5 and 7,
// objects 0 to 6 decide, then 0 to 4 wake and enable, then 5 and 6 do the same.
void Runtime::advanceAhead() {
    // Every object decides first (the list may grow meanwhile); then each
    // activation's group is woken, then enabled, before the next.
    if (aheadPass_ == AheadPass::Decide) {
        if (aheadNext_ < aheadObjects_.size()) return;
        aheadPass_ = AheadPass::Awake;
        aheadNext_ = 0;
        return;
    }
    if (aheadNext_ < aheadGroupEnds_[aheadGroup_]) return;
    if (aheadPass_ == AheadPass::Awake) {
        aheadPass_ = AheadPass::Enable;
        aheadNext_ = aheadGroup_ == 0 ? 0 : aheadGroupEnds_[aheadGroup_ - 1];
        return;
    }
    ++aheadGroup_;
    aheadPass_ = aheadGroup_ < aheadGroupEnds_.size() ? AheadPass::Awake : AheadPass::Done;
}

void Runtime::resetAhead() {
    aheadObjects_.clear();
    aheadGroupEnds_.clear();
    aheadGroup_ = 0;
    aheadNext_ = 0;
    aheadPass_ = AheadPass::Done;
}

bool Runtime::takePreparedScene(const std::string& name, std::vector<GameObject*>& roots) {
    if (!prepared_) return false;
    if (preparedName_ != name) {
        dropPreparedScene();
        return false;
    }
    // The load came before the slices were finished, so the rest is built now in one go. If that
    // fails the preparation is dropped, and loadSceneNow() falls back to building the scene
    // directly.
    if (!preparedReady_) buildPreparedSlice(SIZE_MAX);
    if (!prepared_) return false;
    roots = prepared_->roots();
    roots_.insert(roots_.end(), roots.begin(), roots.end());
    prepared_.reset();
    preparedName_.clear();
    preparedReady_ = false;
    resetAhead();
    return true;
}

void Runtime::dropPreparedScene() {
    // Nothing in a prepared scene has run, so ending it runs no hook; what
    // the systems built ahead for it goes first.
    if (prepared_) {
        for (FrameSystem* s : systems_) s->preparedSceneDropped();
        for (GameObject* go : prepared_->roots()) endObject(go);
    }
    prepared_.reset();
    preparedName_.clear();
    preparedReady_ = false;
    resetAhead();
}

// ---- routines ----

RoutineHandle Runtime::startRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    // Lets stopRoutines(), cancelInvoke() and isInvoking() return early for components that never
    // started a routine or a delayed call.
    owner.scheduled_ = true;
    RoutineEntry e;
    e.id = nextRoutineId_++;
    e.owner = &owner;
    e.handle = h;
    routines_.push_back(std::move(e));
    RoutineHandle handle{routines_.back().id};
    // Runs the routine at once up to its first wait, before the caller gets the handle.
    resumeRoutine(routines_.size() - 1);
    return handle;
}

void Runtime::resumeRoutine(size_t index) {
    Routine::Handle h = routines_[index].handle;
    routines_[index].running = true;
    ++routineDepth_;
    h.resume();
    --routineDepth_;
    RoutineEntry& e = routines_[index];  // the list may have grown meanwhile
    e.running = false;
    // A routine stopped from within its own run could not have its frame destroyed while
    // executing, so the stop only set finished and the frame is freed here.
    if (e.finished || h.done()) {
        h.destroy();
        e.handle = {};
        e.finished = true;
        return;
    }
    armWait(e);
}

void Runtime::armWait(RoutineEntry& e) {
    WaitRequest& w = e.handle.promise().wait;
    e.kind = w.kind;
    switch (w.kind) {
        // A wait of 0.5 s armed at game time 10 is over at 10.5.
        case WaitRequest::Kind::GameSeconds: e.until = Time::state().time + w.seconds; break;
        case WaitRequest::Kind::RealSeconds: e.until = Time::state().unscaledTime + w.seconds; break;
        case WaitRequest::Kind::Until: e.condition = std::move(w.condition); break;
        case WaitRequest::Kind::Routine: e.other = w.other; break;
        case WaitRequest::Kind::None:
        // A suspension that left no request is treated as a wait for the next frame.
        case WaitRequest::Kind::Frame: e.kind = WaitRequest::Kind::Frame; break;
    }
    // A frame wait is over only at a higher frame count, so a routine started in an update is not
    // resumed by the routine pass of the same tick.
    e.pass = Time::state().frameCount;
    w = WaitRequest{};
}

bool Runtime::waitOver(const RoutineEntry& e) const {
    switch (e.kind) {
        case WaitRequest::Kind::GameSeconds: return Time::state().time >= e.until;
        case WaitRequest::Kind::RealSeconds: return Time::state().unscaledTime >= e.until;
        case WaitRequest::Kind::Until: return !e.condition || e.condition();
        case WaitRequest::Kind::Routine: return !isRunning(e.other);
        default: return Time::state().frameCount > e.pass;
    }
}

void Runtime::runRoutines() {
    // Routines started during this pass have already run to their first wait and are not looked at
    // again until the next pass.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (e.finished || e.running) continue;
        if (waitOver(e)) resumeRoutine(i);
    }
    // A nested pass must not erase: an outer resumeRoutine() still holds an index into the list.
    if (routineDepth_ == 0) std::erase_if(routines_, [](const RoutineEntry& e) { return e.finished; });
}

void Runtime::stopRoutine(RoutineHandle handle) {
    for (auto& e : routines_) {
        if (e.id != handle.id || e.finished) continue;
        // Set at once, so isRunning() reports the end immediately even if the frame has to wait
        // for resumeRoutine() to free it.
        e.finished = true;
        if (!e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void Runtime::stopRoutines(const Component& owner) {
    if (!owner.scheduled_) return;
    for (auto& e : routines_) {
        if (e.owner != &owner || e.finished) continue;
        e.finished = true;
        if (!e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

// An id no longer in the list counts as finished, which also ends a wait on a routine whose entry
// has been erased.
bool Runtime::isRunning(RoutineHandle handle) const {
    for (const auto& e : routines_) {
        if (e.id == handle.id) return !e.finished;
    }
    return false;
}

// ---- delayed calls and messages ----

void Runtime::invoke(Component& owner, std::string_view operation, float delay, float repeat) {
    const OperationInfo* op = owner.type() ? owner.type()->operation(operation) : nullptr;
    if (!op) {
        Log::error("cannot invoke '" + std::string(operation) + "': not an operation of " +
                   (owner.type() ? owner.type()->name : std::string("an unregistered component")));
        return;
    }
    owner.scheduled_ = true;
    invokes_.push_back({&owner, op, Time::state().time + delay, repeat > 0.0f ? repeat : 0.0, false});
}

void Runtime::cancelInvoke(const Component& owner, std::string_view operation) {
    if (!owner.scheduled_) return;
    for (auto& inv : invokes_) {
        // Only marks the entry, since the call may come from an operation that runInvokes() is
        // calling. An empty name cancels every call of the owner.
        if (inv.owner.get() == &owner && (operation.empty() || inv.operation->name == operation)) inv.cancelled = true;
    }
}

bool Runtime::isInvoking(const Component& owner, std::string_view operation) const {
    if (!owner.scheduled_) return false;
    for (const auto& inv : invokes_) {
        if (!inv.cancelled && inv.owner.get() == &owner && (operation.empty() || inv.operation->name == operation))
            return true;
    }
    return false;
}

void Runtime::runInvokes() {
    const double now = Time::state().time;
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled) continue;
        Component* c = invokes_[i].owner.get();
        if (!c) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (invokes_[i].at > now) continue;
        const OperationInfo* op = invokes_[i].operation;
        if (invokes_[i].repeat > 0.0) {
            // Rescheduled before the call, so the operation can cancel its own repeat. Counting
            // from the due time avoids drift: due at 1.0 with a repeat of 0.5 and run at 1.7, it
            // calls once and is due again at 1.5, which the next tick catches up.
            invokes_[i].at += invokes_[i].repeat;
        } else {
            invokes_[i].cancelled = true;
        }
        op->call(*c, Value{});
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

void Runtime::sendMessage(GameObject& object, std::string_view operation) {
    bool received = false;
    // Every component with the operation gets the call, in component order; unregistered ones are
    // passed over. The size is read each turn because a call may add components.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        const OperationInfo* op = c->type() ? c->type()->operation(operation) : nullptr;
        if (!op) continue;
        received = true;
        op->call(*c, Value{});
    }
    if (!received) Log::error("message '" + std::string(operation) + "' has no receiver on " + object.path());
}

}  // namespace engine
