/*
 * Turns compiled blueprint trees into game objects. buildNode creates a node, its components and
 * its fields before it recurses into the children, while one LoadContext carries the current file,
 * object and instance root to the field readers and brings back the first problem in ctx.error.
 * Fix-ups run once the last node exists, since a reference may point to an object built later.
 */
#include "engine/data/ObjectBuilder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject* ObjectBuilder::buildNode(const ObjectBlueprint& blueprint, GameObject* parent, LoadContext& ctx) {
    GameObject* go = runtime_.createUnbuiltObject(blueprint.name, parent);
    go->setTag(blueprint.tag);
    go->setLayer(blueprint.layer);
    go->setActive(blueprint.active);
    Transform& t = go->transform();
    t.setLocalPosition(blueprint.position);
    t.setLocalRotation(blueprint.rotation);
    t.setLocalScale(blueprint.scale);
    go->reserveComponents(blueprint.components.size());

    // Nested instances each set their own root; restoring the outer one at the end lets the
    // siblings that follow resolve from the right object.
    GameObject* savedRoot = ctx.root;
    if (blueprint.instanceRoot) ctx.root = go;
    ctx.file = blueprint.file;
    ctx.object = go;
    for (const ComponentBlueprint& cs : blueprint.components) {
        Component* c = cs.type->add(*go);
        c->setEnabled(cs.enabled);
        for (const FieldBlueprint& field : cs.fields) {
            // After an error the remaining components are still added, but none of their fields is
            // read.
            if (!ctx.error.empty()) break;
            ctx.field = field.label;
            field.info->read(*c, field.value, ctx);
        }
        ctx.field = {};
    }
    for (const ObjectBlueprint& child : blueprint.children) {
        if (!ctx.error.empty()) break;
        buildNode(child, go, ctx);
        // The child's build left its own file in ctx, so error lines for this node need it set
        // back.
        ctx.file = blueprint.file;
    }
    ctx.root = savedRoot;
    return go;
}

void ObjectBuilder::beginScene(LoadContext& ctx, const std::vector<GameObject*>& built) {
    ctx.runtime = &runtime_;
    ctx.templates = &templates_;
    ctx.root = nullptr;
    ctx.sceneRoots = &built;
    ctx.buildParent = nullptr;
}

GameObject* ObjectBuilder::buildRoot(const ObjectBlueprint& blueprint, LoadContext& ctx) {
    return buildNode(blueprint, nullptr, ctx);
}

bool ObjectBuilder::buildScene(const std::vector<ObjectBlueprint>& roots, LoadContext& ctx,
                               std::vector<GameObject*>& built) {
    beginScene(ctx, built);
    // Roots already in built belong to the caller: with 2 there on entry, a failure destroys only
    // index 2 onwards and shrinks built back to 2.
    const size_t first = built.size();
    for (const ObjectBlueprint& blueprint : roots) {
        if (!ctx.error.empty()) break;
        built.push_back(buildRoot(blueprint, ctx));
    }
    if (ctx.error.empty()) ctx.runFixups();
    ctx.sceneRoots = nullptr;
    if (ctx.error.empty()) return true;
    for (size_t i = first; i < built.size(); ++i) runtime_.destroyImmediate(built[i]);
    built.resize(first);
    return false;
}

GameObject* ObjectBuilder::buildTree(const ObjectBlueprint& root, GameObject* parent, Vec2 position, float rotation,
                                     LoadContext& ctx, bool runHooks) {
    ctx.runtime = &runtime_;
    ctx.templates = &templates_;
    ctx.buildParent = parent;
    GameObject* go = buildNode(root, parent, ctx);
    // Clones resolve their own paths from their root.
    if (ctx.error.empty()) {
        go->transform().setPosition(position);
        go->transform().setRotation(rotation);
        ctx.runFixups();
    }
    // Without hooks the tree is destroyed even on success, so the caller of such a dry build must
    // judge by ctx.error, not by the nullptr.
    if (!ctx.error.empty() || !runHooks) {
        runtime_.destroyImmediate(go);
        return nullptr;
    }
    runtime_.activateBuilt(go);
    return go;
}

}  // namespace engine
