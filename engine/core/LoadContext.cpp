/*
 * Tracks where a content build stands, composes its error lines and connects references between
 * objects. deferReference queues a path with its surroundings; runFixups or repeated runSomeFixups
 * calls later resolve each path and pass the target to its assign function. The first error stops
 * the queue.
 */
#include "engine/core/LoadContext.h"

#include <cstdint>

#include "engine/core/Runtime.h"

namespace engine {

bool LoadContext::fail(const std::string& message) {
    if (error.empty()) {
        const std::string path = objectPath();
        error = std::string(file) + ": " + (path.empty() ? "<root>" : path);
        if (!field.empty()) error += ": " + std::string(field);
        error += ": " + message;
    }
    return false;
}

void LoadContext::deferReference(const std::string& path, Assign assign) {
    // The object, field and root are stored because the build will have moved on by the time the
    // fix-up runs.
    fixups.push_back({path, std::move(assign), object, field, root});
}

void LoadContext::runFixup(const Fixup& fixup) {
    GameObject* saved = root;
    // resolve reads root, so the one in force at queue time is swapped in for the lookup and then
    // put back.
    root = fixup.base;
    GameObject* target = resolve(fixup.path);
    root = saved;
    std::string problem;
    if (!target) {
        problem = "no object at path '" + fixup.path + "'";
    } else if (fixup.assign(target, problem)) {
        return;
    }
    // Points the context back at the place the reference was read, so fail names that place.
    object = fixup.where;
    field = fixup.field;
    fail(problem);
}

std::string LoadContext::objectPath() const {
    std::string path;
    for (const GameObject* go = object; go && go != buildParent;) {
        path = path.empty() ? go->name() : go->name() + "/" + path;
        const Transform* parent = go->transform().parent();
        go = parent ? &parent->gameObject() : nullptr;
    }
    return path;
}

GameObject* LoadContext::resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    // A leading '/' skips the root and starts from the top.
    if (root && path[0] != '/') {
        if (path == ".") return root;
        Transform* t = root->transform().find(path);
        return t ? &t->gameObject() : nullptr;
    }
    std::string_view p = path;
    if (p[0] == '/') p.remove_prefix(1);
    if (sceneRoots) {
        // Only fix-ups use the name index: built earlier, it would miss objects created
        // afterwards.
        if (fixingUp_ && p.find('/') == std::string_view::npos) return findInScene(p);
        return Runtime::findAmong(*sceneRoots, p, true);
    }
    return runtime ? runtime->find(p, true) : nullptr;
}

GameObject* LoadContext::findInScene(std::string_view name) const {
    if (sceneNames_.empty()) {
        // Roots and children are pushed in reverse so they pop in order; try_emplace then keeps
        // the first object of each name.
        PoolVector<GameObject*> stack(sceneRoots->rbegin(), sceneRoots->rend());
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            sceneNames_.try_emplace(go->name(), go);
            const auto& kids = go->transform().children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        }
    }
    const auto it = sceneNames_.find(name);
    return it != sceneNames_.end() ? it->second : nullptr;
}

void LoadContext::runFixups() { runSomeFixups(SIZE_MAX); }

bool LoadContext::runSomeFixups(size_t count) {
    fixingUp_ = true;
    for (; count > 0 && nextFixup_ < fixups.size() && error.empty(); --count) runFixup(fixups[nextFixup_++]);
    // Unfinished work keeps the position and the index for the next call. An error also ends in
    // true, so callers must check error to tell failure from completion.
    if (nextFixup_ < fixups.size() && error.empty()) return false;
    fixups.clear();
    nextFixup_ = 0;
    fixingUp_ = false;
    sceneNames_.clear();
    return true;
}

}  // namespace engine
