// The moving scenery as the game runs it: the game world with helpers for
// floors, fighters and the positions the tests follow frame by frame.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/ragdoll/FlopkinController.h"
#include "tests/support/GameWorld.h"

namespace scenery_test {

using game_test::kFrame;

class SceneryWorld : public game_test::GameWorld {
public:
    explicit SceneryWorld(uint64_t seed = 7) : GameWorld({.seed = seed}) {}

    // Static scenery: a box on the Ground layer, tagged Environment.
    engine::GameObject* floor(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
        engine::GameObject* go = runtime.createObject(name);
        go->setTag("Environment");
        go->setLayer(engine::ProjectSettings::current().layerOf("Ground"));
        go->transform().setPosition(center);
        go->addComponent<engine::BoxCollider2D>()->setSize(size);
        return go;
    }
    // A dynamic box under the given name (a stand-in for one limb).
    engine::GameObject* crate(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
        engine::GameObject* go = runtime.createObject(name);
        go->transform().setPosition(center);
        go->addComponent<engine::Rigidbody2D>();
        go->addComponent<engine::BoxCollider2D>()->setSize(size);
        return go;
    }
    // A fighter from the template, its feet at the point, ready to fight.
    engine::GameObject* fighter(const std::string& name, engine::Vec2 feet) {
        engine::GameObject* f = clone("fighter", feet);
        if (!f) return nullptr;
        f->setName(name);
        f->getComponent<Flopkins::FlopkinController>()->startFight = true;
        return f;
    }
    // Sets a registered field as content would (private fields included).
    static void setField(engine::Component& c, const std::string& field, const engine::FieldValue& value) {
        engine::LoadContext ctx;
        c.type()->field(field)->read(c, value, ctx);
    }
};

// The lowest point of the fighter's solid shapes.
inline float feetOf(const engine::GameObject& fighter) {
    std::vector<engine::Collider2D*> shapes;
    fighter.getComponentsInChildren(shapes);
    float lowest = 1e9f;
    for (const engine::Collider2D* s : shapes) {
        if (!s->isTrigger()) lowest = std::min(lowest, s->bounds().min.y);
    }
    return lowest;
}

inline engine::Vec2 bodyOf(const engine::GameObject& fighter) {
    return fighter.transform().find("Root/Body")->position();
}

// The top of an object's first shape.
inline float topOf(const engine::GameObject& object) {
    return object.getComponent<engine::Collider2D>()->bounds().max.y;
}

}  // namespace scenery_test
