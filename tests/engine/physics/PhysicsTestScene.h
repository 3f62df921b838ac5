// A small scene with 2D physics for the tests: a runtime stepped one fixed
// step per tick, zero or chosen gravity, every layer colliding.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Used both as the fixed step and as the tick length, so that one tick runs one step; 50 of them
// make a second.
inline constexpr float kStep = 0.02f;

// Puts the project settings the world reads back as they were.
struct SettingsGuard {
    // Copied before the constructor body changes the settings, so it holds the values from before
    // the test.
    ProjectSettings saved = ProjectSettings::current();
    explicit SettingsGuard(Vec2 gravity) {
        ProjectSettings::current().gravity = gravity;
        ProjectSettings::current().matrix2d = CollisionMatrix{};
        ProjectSettings::current().matrix3d = CollisionMatrix{};
    }
    // Puts back the whole settings object, including what a test changed on its own.
    ~SettingsGuard() { ProjectSettings::current() = saved; }
};

class PhysicsScene : public ::testing::Test {
protected:
    explicit PhysicsScene(Vec2 gravity = {0.0f, -10.0f}) : settings_(gravity) {
        Log::setEcho(false);
        runtime_.setFixedDeltaTime(kStep);
    }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) runtime_.tick(kStep);
    }

    GameObject* object(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
        GameObject* go = runtime_.createObject(name, parent);
        go->transform().setPosition(position);
        return go;
    }

    // A box with a body of the given type (Static means no Rigidbody2D).
    GameObject* box(const std::string& name, Vec2 position, Vec2 size, BodyType type = BodyType::Dynamic) {
        GameObject* go = object(name, position);
        // The body comes before the shape, so the shape belongs to it from the start and is not
        // static first and taken over later.
        if (type != BodyType::Static) go->addComponent<Rigidbody2D>()->setBodyType(type);
        go->addComponent<BoxCollider2D>()->setSize(size);
        return go;
    }

    GameObject* ball(const std::string& name, Vec2 position, float radius, BodyType type = BodyType::Dynamic) {
        GameObject* go = object(name, position);
        if (type != BodyType::Static) go->addComponent<Rigidbody2D>()->setBodyType(type);
        // As in box, a Static ball has no Rigidbody2D, so getComponent<Rigidbody2D>() gives null
        // for it.
        go->addComponent<CircleCollider2D>()->setRadius(radius);
        return go;
    }

    // The order of these members matters. The settings must be in place before the world is made,
    // and destruction runs backwards: the world goes first, then the runtime with its objects, and
    // the old settings return last.
    SettingsGuard settings_;
    Runtime runtime_;
    PhysicsWorld2D world_{runtime_};
};

// A scene without gravity.
class WeightlessScene : public PhysicsScene {
protected:
    WeightlessScene() : PhysicsScene({0.0f, 0.0f}) {}
};

// Records every 2D contact and trigger hook it receives.
class ContactLog : public Component {
public:
    struct Entry {
        std::string kind;
        std::string other;
        // The count of fixedUpdate calls this component had received when the hook came, so
        // entries can be told apart by step.
        int step;
        int points;
        Vec2 normal;
        Vec2 relativeVelocity;
        std::string own;
    };
    std::vector<Entry> entries;
    int step = 0;

    void fixedUpdate() override { ++step; }
    void onCollisionEnter2D(const Collision2D& c) override { add("enter", c); }
    void onCollisionStay2D(const Collision2D& c) override { add("stay", c); }
    void onCollisionExit2D(const Collision2D& c) override { add("exit", c); }
    void onTriggerEnter2D(Collider2D& other) override { addTrigger("trigger-enter", other); }
    void onTriggerStay2D(Collider2D& other) override { addTrigger("trigger-stay", other); }
    void onTriggerExit2D(Collider2D& other) override { addTrigger("trigger-exit", other); }

    // The kinds in the order the hooks arrived, for comparing a whole sequence at once.
    std::vector<std::string> kinds() const {
        std::vector<std::string> k;
        for (const auto& e : entries) k.push_back(e.kind);
        return k;
    }

private:
    // A contact without points, which an exit may be, gets a zero normal, because contact(0) needs
    // at least one point. own names the object of the collider the collision reports as
    // c.collider, which is not the other side.
    void add(const char* kind, const Collision2D& c) {
        entries.push_back({kind, c.gameObject().name(), step, c.contactCount(),
                           c.contactCount() ? c.contact(0).normal : Vec2{}, c.relativeVelocity,
                           c.collider->gameObject().name()});
    }
    // Trigger hooks pass just the other collider, so points, normal, velocity and own stay empty.
    void addTrigger(const char* kind, Collider2D& other) {
        entries.push_back({kind, other.gameObject().name(), step, 0, {}, {}, ""});
    }
};

}  // namespace physics_test
