#include "engine/core/LoadContext.h"

#include "engine/core/Runtime.h"

namespace engine {

bool LoadContext::fail(const std::string& message) {
    if (error.empty()) {
        error = file + ": " + (objectPath.empty() ? "<root>" : objectPath);
        if (!field.empty()) error += ": " + std::string(field);
        error += ": " + message;
    }
    return false;
}

void LoadContext::deferReference(const std::string& path, std::function<bool(GameObject*, std::string&)> assign) {
    std::string where = objectPath;
    std::string_view which = field;
    GameObject* base = root;
    fixups.push_back([path, assign = std::move(assign), where, which, base](LoadContext& ctx) {
        GameObject* saved = ctx.root;
        ctx.root = base;
        GameObject* target = ctx.resolve(path);
        ctx.root = saved;
        std::string problem;
        if (!target) {
            problem = "no object at path '" + path + "'";
        } else if (assign(target, problem)) {
            return;
        }
        ctx.objectPath = where;
        ctx.field = which;
        ctx.fail(problem);
    });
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
    if (sceneRoots) return Runtime::findAmong(*sceneRoots, p, true);
    return runtime ? runtime->find(p, true) : nullptr;
}

void LoadContext::runFixups() {
    for (size_t i = 0; i < fixups.size() && error.empty(); ++i) fixups[i](*this);
    fixups.clear();
}

}  // namespace engine
