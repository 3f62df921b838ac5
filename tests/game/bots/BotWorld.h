// The duel as the game runs it, for the bot tests and the autoplay
// benchmark: the game world with helpers for arenas, scenery, fighters and
// the bot.
#pragma once
#include <array>
#include <string>
#include <utility>

#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/bots/aiControl.h"
#include "game/common/StoredSettings.h"
#include "game/weapons/Interact.h"
#include "tests/support/DuelArenas.h"
#include "tests/support/GameWorld.h"

namespace bots_test {

using game_test::kFrame;
using game_test::repositoryContent;

using game_test::kDuelArenas;

class BotWorld : public game_test::GameWorld {
public:
    explicit BotWorld(const std::string& contentDir = repositoryContent()) : GameWorld({.contentDir = contentDir}) {}
    explicit BotWorld(game_test::GameWorldOptions options) : GameWorld(std::move(options)) {}

    bool open(const std::string& scene, uint64_t seed = 7) {
        engine::Random::seed(seed);
        return load(scene);
    }
    // "Game" in one-player mode with the named arena in place of the one
    // the match flow picked.
    bool openArena(const std::string& arena, uint64_t seed = 7) {
        StoredSettings::whatplayer.write(1);
        if (!open("Game", seed)) return false;
        bool found = false;
        for (const std::string name : kDuelArenas) {
            engine::GameObject* a = runtime.find(name, true);
            if (!a) continue;
            a->setActive(name == arena);
            found |= name == arena;
        }
        return found;
    }
    // A static box of scenery (or a trigger zone) on the named layer.
    engine::GameObject* box(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                            const std::string& layer = "Ground", bool trigger = false) {
        engine::GameObject* go = runtime.createObject(name);
        go->setTag("Environment");
        go->setLayer(engine::ProjectSettings::current().layerOf(layer));
        go->transform().setPosition(center);
        auto* shape = go->addComponent<engine::BoxCollider2D>();
        shape->setSize(size);
        shape->setTrigger(trigger);
        return go;
    }
    // A fighter from the template, its feet at the point.
    engine::GameObject* fighter(const std::string& name, engine::Vec2 at, const std::string& layer = "Player") {
        engine::GameObject* f = clone("fighter", at);
        if (!f) return nullptr;
        f->setName(name);
        const auto& project = engine::ProjectSettings::current();
        moveLayer(*f, project.layerOf("Player"), project.layerOf(layer));
        return f;
    }
    // A fighter named "Bot" carrying the duel bot's brain with the values
    // the arena scene gives it.
    aiControl* bot(engine::Vec2 at) {
        engine::GameObject* f = fighter("Bot", at, "Player2");
        if (!f) return nullptr;
        auto* brain = f->addComponent<aiControl>();
        const auto& project = engine::ProjectSettings::current();
        brain->minGunDistance = 4.0f;
        brain->maxGunDistance = 10.0f;
        brain->raycastLayerMask.bits = project.maskOf({"Default", "Ground", "Wall", "TransparentFX"});
        brain->enemySightLayerMask.bits = project.maskOf({"Default", "Ground", "Wall", "Player"});
        brain->bodyTransform = &f->transform().find("Root/Body")->gameObject();
        brain->topRayStartTransform = &f->transform().find("Root/Head")->gameObject();
        brain->ınteract = f->getComponentInChildren<Interact>();
        brain->canSecondJump = true;
        brain->ınteract->aicontrol = brain;
        return brain;
    }
    // The bot standing still at (0, 4), going for a point 20 units to its
    // right at the height above its feet: its opponent when armed, else its
    // weapon.
    aiControl* stillBotWithTarget(bool armed, float targetHeight) {
        engine::GameObject* target = runtime.createObject("Target");
        target->transform().setPosition({20.0f, 4.0f + targetHeight});
        aiControl* brain = bot({0.0f, 4.0f});
        frames(2);
        brain->Dead();  // stands where it is instead of walking to its target
        brain->hasWeapon = armed;
        (armed ? brain->targetEnemy : brain->targetWeapon) = target;
        return brain;
    }
    // Frames of exactly one physics step each.
    void step(int n = 1) {
        for (; n > 0; --n) runtime.tick(engine::ProjectSettings::current().fixedStep);
    }
    // Moves the objects of one layer to another (limbs to player two's),
    // leaving sensors and the hand trigger where they are.
    static void moveLayer(engine::GameObject& go, int from, int to) {
        if (go.layer() == from) go.setLayer(to);
        for (engine::GameObject* child : go.transform().children()) moveLayer(*child, from, to);
    }
    aiControl* arenaBot() const {
        engine::GameObject* b = find("Bot");
        return b ? b->getComponent<aiControl>() : nullptr;
    }
};

}  // namespace bots_test
