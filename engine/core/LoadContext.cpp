#include "engine/core/LoadContext.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

bool LoadContext::fail(const std::string& message) {
    if (error.empty()) {
        error = std::string(file) + ": " + (objectPath.empty() ? "<root>" : objectPath);
        if (!field.empty()) error += ": " + std::string(field);
        error += ": " + message;
    }
    return false;
}

void LoadContext::deferReference(const std::string& path, Assign assign) {
    fixups.push_back({path, std::move(assign), objectPath, field, root});
}

void LoadContext::runFixup(const Fixup& fixup) {
    GameObject* saved = root;
    root = fixup.base;
    GameObject* target = resolve(fixup.path);
    root = saved;
    std::string problem;
    if (!target) {
        problem = "no object at path '" + fixup.path + "'";
    } else if (fixup.assign(target, problem)) {
        return;
    }
    objectPath = fixup.where;
    field = fixup.field;
    fail(problem);
}

GameObject* LoadContext::resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    if (root && path[0] != '/') {
        if (path == ".") return root;
        Transform* t = root->transform().find(path);
        return t ? &t->gameObject() : nullptr;
    }
    std::string_view p = path;
    if (p[0] == '/') p.remove_prefix(1);
    if (sceneRoots) {
        if (fixingUp_ && p.find('/') == std::string_view::npos) return findInScene(p);
        return Runtime::findAmong(*sceneRoots, p, true);
    }
    return runtime ? runtime->find(p, true) : nullptr;
}

GameObject* LoadContext::findInScene(std::string_view name) const {
    if (sceneNames_.empty()) {
        std::vector<GameObject*> stack(sceneRoots->rbegin(), sceneRoots->rend());
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            sceneNames_.emplace_back(go->name(), go);
            const auto& kids = go->transform().children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        }
        std::stable_sort(sceneNames_.begin(), sceneNames_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    const auto it = std::lower_bound(sceneNames_.begin(), sceneNames_.end(), name,
                                     [](const auto& entry, std::string_view n) { return entry.first < n; });
    return it != sceneNames_.end() && it->first == name ? it->second : nullptr;
}

void LoadContext::runFixups() {
    fixingUp_ = true;
    for (size_t i = 0; i < fixups.size() && error.empty(); ++i) runFixup(fixups[i]);
    fixups.clear();
    fixingUp_ = false;
    sceneNames_.clear();
}

}  // namespace engine
