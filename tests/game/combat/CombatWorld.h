// Small rigs for close combat: a fighter or level enemy laid out as the
// game lays them out (top object, "Root", limb), with its health, in the
// game world the binary assembles. The campaign's level enemies are built
// here from EnemyHealth alone until the campaign has its own.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/health/EnemyHealth.h"
#include "game/health/PlayerHealth.h"
#include "tests/support/GameWorld.h"

namespace combat_test {

class CombatWorld : public game_test::GameWorld {
public:
    CombatWorld() : GameWorld({.seed = 5}) {
        engine::Log::setSink([this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~CombatWorld() { engine::Log::setSink(nullptr); }

    // Top object, "Root", and one limb: a static box of the given tag.
    engine::GameObject* rig(const std::string& name, const std::string& limbTag, engine::Vec2 at,
                            engine::Vec2 size = {1.0f, 1.0f}) {
        engine::GameObject* top = runtime.createObject(name);
        engine::GameObject* root = runtime.createObject("Root", top);
        engine::GameObject* limb = runtime.createObject("Limb", root);
        limb->setTag(limbTag);
        limb->transform().setPosition(at);
        auto* body = limb->addComponent<engine::Rigidbody2D>();
        body->setBodyType(engine::BodyType::Static);
        limb->addComponent<engine::BoxCollider2D>()->setSize(size);
        return top;
    }
    PlayerHealth& fighterHealth(engine::GameObject& top, float health) {
        auto* h = top.addComponent<PlayerHealth>();
        h->health = h->healthreturn = health;
        h->damageKnife = 25.0f;
        return *h;
    }
    EnemyHealth& enemyHealth(engine::GameObject& top, float health) {
        auto* h = top.addComponent<EnemyHealth>();
        h->health = h->healthreturn = health;
        h->damageRifle = 20.0f;
        return *h;
    }
    static engine::GameObject& limbOf(engine::GameObject& top) { return top.transform().find("Root/Limb")->gameObject(); }

    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }

    std::vector<std::string> lines;
};

}  // namespace combat_test
