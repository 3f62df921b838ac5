#pragma once
#include <bit>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class FrameSystem;
struct ComponentType;

// A scene built a little at a time beside the running one (see
// Runtime::prepareScene): its objects are created unbuilt, outside the
// runtime's roots, so nothing finds, draws or simulates them until the
// runtime swaps them in.
class SceneBuild {
public:
    virtual ~SceneBuild() = default;
    // Does about `units` more work (one unit: an object built or a reference
    // resolved; whole root trees are built at once). True once the build is
    // finished, successfully or not.
    virtual bool step(size_t units) = 0;
    // True when the build failed; it has then ended whatever it had built.
    virtual bool failed() const = 0;
    // The root objects built so far, in scene order.
    virtual const std::vector<GameObject*>& roots() const = 0;
};

// Builds a scene's objects by name; implemented by the content loader.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    // Creates the named scene's root objects beside the running scene and
    // appends them to roots, every field and reference set but no hook run:
    // the runtime wakes them once the scene they replace is gone. False
    // (with an error logged and nothing left behind) when the scene does
    // not exist or is bad.
    virtual bool buildScene(Runtime& runtime, const std::string& name, std::vector<GameObject*>& roots) = 0;
    // Starts building the named scene in steps; nullptr when this source
    // cannot (the scene is then built whole when it loads, which reports
    // any problem).
    virtual std::unique_ptr<SceneBuild> startBuild(Runtime& runtime, const std::string& name) {
        (void)runtime;
        (void)name;
        return nullptr;
    }
    // Scene name at a build index, or empty when out of range.
    virtual std::string sceneAt(int buildIndex) const = 0;
    virtual int buildIndexOf(const std::string& name) const = 0;
};

// Owns every object and runs the frame:
//   1 input, 2 physics steps (physics-step hooks, simulation, contacts),
//   3 first-active hooks, 4 frame hooks, 5 routines and delayed calls,
//   6 late hooks, 7 deferred destruction then a pending scene load, 8 render.
// A frame that loads a scene is not drawn: the screen keeps the frame before
// it, and the new scene first shows once its first-active hooks have run, so
// nothing they set (a label's text, a fade) shows a frame late.
// One runtime is current at a time (the game's components reach it through
// current()); creating one makes it current and resets the clocks.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool hasCurrent();

    // Runs one frame of realDeltaSeconds (clamped to the maximum frame time).
    void tick(double realDeltaSeconds);

    void setFixedDeltaTime(double seconds);
    // Physics steps one frame runs at most; time beyond them is dropped, so
    // a frame that falls behind does not make the next one slower still.
    // Enough for the longest frame (1/3 s) at the 0.02 s step.
    static constexpr int kMaxPhysicsStepsPerFrame = 20;
    // Systems run in registration order. Each is registered once: a second
    // registration of the same system is refused with an error line (false).
    bool addSystem(FrameSystem* system);
    void removeSystem(FrameSystem* system);

    // Objects.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Creates an object whose hooks wait for activateBuilt (content loading).
    GameObject* createUnbuiltObject(std::string name, GameObject* parent);
    // Destroys at the end of this frame, or after delaySeconds of game time.
    void destroy(GameObject* object, float delaySeconds = 0.0f);
    void destroy(Component* component, float delaySeconds = 0.0f);
    // Ends the object and its subtree right now (hooks included).
    void destroyImmediate(GameObject* object);
    void keepAcrossLoads(GameObject* object);
    // Ends every object, kept ones included (shutting down, before the
    // systems the objects use go away).
    void destroyAll();
    const PoolVector<GameObject*>& roots() const { return roots_; }
    // Finds by name (first match depth first) or slash path from the roots.
    GameObject* find(std::string_view nameOrPath, bool includeInactive = false) const;
    // The same search among the given roots only.
    static GameObject* findAmong(std::span<GameObject* const> roots, std::string_view nameOrPath,
                                 bool includeInactive);
    GameObject* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    size_t objectCount() const { return objects_.size(); }

    // Scenes.
    void setSceneSource(SceneSource* source) { sceneSource_ = source; }
    SceneSource* sceneSource() const { return sceneSource_; }
    // Loads at the end of this frame (step 7), replacing every object not
    // kept across loads. The new scene is built first: one that cannot be
    // (an unknown name or build index, bad content) leaves the running
    // scene as it was, with an error line.
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    // Loads right away (start-up and tests); false when the scene could not
    // be built.
    bool loadSceneNow(const std::string& name);
    // Starts building the named scene in the background, a slice at the
    // end of each frame (step 7), so that its later load only swaps it in
    // (wakes it and ends the old scene) instead of building ~1,000 objects
    // in one frame. Nothing runs in the prepared objects until that load,
    // and the load itself behaves exactly as an unprepared one. Preparing
    // another scene, loading another scene or a failed build drops it.
    // The first slice waits for the frame after the request, so a frame
    // that asks (often a busy one, a round's end) builds nothing. Once
    // built, the same slices run the engine components' ahead work
    // (Component::awakeAhead, enableAhead), an object a unit; a load that
    // comes before it is done leaves the rest to the wake.
    void prepareScene(const std::string& name);
    // The scene being prepared, or empty; whether its build is complete.
    const std::string& preparedScene() const { return preparedName_; }
    bool preparedSceneReady() const { return preparedReady_; }
    // Whether later frames still have work for the prepared scene: its
    // build, then its components' ahead work.
    bool preparingScene() const { return prepared_ && (!preparedReady_ || aheadPass_ != AheadPass::Done); }
    // From a prepared scene's Component::decideAhead: switches on one of
    // its objects, or takes one just cloned under them, whose subtree then
    // has its components' ahead work done after the objects listed so far,
    // in the order the wake gives an object switched on from an awake (a
    // nested activation after the scene's engine components). Outside
    // decideAhead it only switches the object on.
    void activateAhead(GameObject& object);
    // Work units (objects built or references resolved) a frame gives to a
    // prepared scene: about an ordinary frame's work, so a frame that
    // prepares stays within twice an ordinary one.
    static constexpr size_t kPreparedUnitsPerFrame = 24;
    // An unloaded scene's objects are taken out at once (those that woke
    // run their disable and destroy hooks; the arenas not played never woke
    // and run none), their references read empty, and their memory is
    // released this many a frame after.
    static constexpr size_t kReleasedPerFrame = 96;
    const std::string& sceneName() const { return sceneName_; }
    // How many scenes have loaded so far: a cheap way to notice a new one.
    uint64_t sceneLoads() const { return sceneLoads_; }
    int sceneBuildIndex() const;
    // Called after every scene load with the scene's name.
    void addSceneLoadedListener(std::function<void(const std::string&)> listener);

    // Runs the creation and enabled hooks of a freshly built subtree (the
    // loader calls this once every field and reference is set).
    void activateBuilt(GameObject* object);
    void activateBuilt(std::span<GameObject* const> objects);

    // Routines and delayed calls (used through Component).
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopRoutines(const Component& owner);
    bool isRunning(RoutineHandle handle) const;
    void invoke(Component& owner, std::string_view operation, float delay, float repeat);
    void cancelInvoke(const Component& owner, std::string_view operation);
    bool isInvoking(const Component& owner, std::string_view operation) const;
    // Calls the named operation on every component of the object that has
    // it; logs an error when none has.
    void sendMessage(GameObject& object, std::string_view operation);

    // Used by GameObject and Component for hook bookkeeping.
    void applyActivation(GameObject* object, bool parentActive);
    void applyActivation(std::span<GameObject* const> objects);
    void wakeComponent(Component& c);
    void refreshLive(Component& c);

private:
    struct RoutineEntry;
    struct InvokeEntry;
    struct DelayedDestroy;
    enum List { kFixed = 0, kUpdate = 1, kLate = 2 };

    void runActivationHooks(const PoolVector<GameObject*>& changed);
    void runPhysicsSteps();
    void runStarts();
    void runHookList(List list);
    void runRoutines();
    void runInvokes();
    void runDeferredDestroys();
    bool runPendingLoad();
    void stepPreparedScene(size_t units);
    void buildPreparedSlice(size_t units);
    // The prepared objects that will wake active, in the wake's order.
    void listAheadObjects();
    void stepAhead(size_t units);
    void resetAhead();
    // The prepared roots of `name` when they are complete, else none (the
    // preparation is dropped when it is of another scene or failed).
    bool takePreparedScene(const std::string& name, std::vector<GameObject*>& roots);
    void dropPreparedScene();
    static bool neverWoke(const GameObject& root);
    void retire(GameObject* root);
    void stopRetiredRoutines();
    void releaseRetired(size_t count);
    void compactList(List list);
    void addToLists(Component& c);
    void removeFromLists(Component& c);
    bool waitOver(const RoutineEntry& entry) const;
    void resumeRoutine(size_t index);
    void armWait(RoutineEntry& entry);
    // Now: the object's memory goes with it. Later: its references read
    // empty at once and its memory goes with the retired objects' (a scene
    // unload, so the frame that swaps scenes frees nothing).
    enum class Release { Now, Later };
    void endObject(GameObject* object, Release release = Release::Now);
    std::unique_ptr<GameObject> takeFromStore(GameObject& object);
    void unloadScene(const std::vector<GameObject*>& incoming);
    static GameObject* findByName(std::span<GameObject* const> list, std::string_view name, bool includeInactive);
    template <class F>
    void forEachObject(F&& f, bool includeInactive) const;
    // Children the walk's stack holds beyond the roots before it grows.
    static constexpr size_t kWalkRoom = 64;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> retired_;
    PoolVector<GameObject*> roots_;
    std::vector<FrameSystem*> systems_;
    std::vector<Component*> lists_[3];
    bool listDirty_[3] = {false, false, false};
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    uint32_t nextRoutineId_ = 1;
    int routineDepth_ = 0;
    double accumulator_ = 0.0;
    SceneSource* sceneSource_ = nullptr;
    std::string sceneName_;
    uint64_t sceneLoads_ = 0;
    std::optional<std::string> pendingScene_;
    std::unique_ptr<SceneBuild> prepared_;
    std::string preparedName_;
    bool preparedReady_ = false;
    uint64_t preparedFromFrame_ = 0;  // the first frame that steps the prepared scene
    enum class AheadPass { Decide, Awake, Enable, Done };
    void advanceAhead();
    void listActiveSubtree(GameObject* top);
    PoolVector<GameObject*> aheadObjects_;
    // Where each activation's objects end in aheadObjects_: the scene's,
    // then one per activateAhead, each woken then enabled in turn.
    PoolVector<size_t> aheadGroupEnds_;
    size_t aheadGroup_ = 0;
    size_t aheadNext_ = 0;
    AheadPass aheadPass_ = AheadPass::Done;
    std::vector<std::function<void(const std::string&)>> sceneLoadedListeners_;
    friend class GameObject;
};

template <class F>
void Runtime::forEachObject(F&& f, bool includeInactive) const {
    // Room in power-of-two steps: the walk's few block sizes recycle in the
    // pool however the object count changes.
    PoolVector<const GameObject*> stack;
    stack.reserve(std::bit_ceil(roots_.size() + kWalkRoom));
    stack.assign(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (f(*go)) return;
        const auto& kids = go->transform().children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}

template <class T>
T* Runtime::findObjectOfType(bool includeInactive) const {
    T* result = nullptr;
    forEachObject(
        [&](const GameObject& go) {
            result = go.getComponent<T>();
            return result != nullptr;
        },
        includeInactive);
    return result;
}

template <class T>
void Runtime::findObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    forEachObject(
        [&](const GameObject& go) {
            go.getComponents<T>(out);
            return false;
        },
        includeInactive);
}

}  // namespace engine
