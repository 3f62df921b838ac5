/*
 * Checks how 2D bodies and shapes behave when things change around them: components come and go,
 * objects wake after being built, a world is destroyed before its objects, and scenes are loaded
 * directly or prepared ahead. The tests place objects with the PhysicsScene helpers, advance them
 * in fixed steps and compare the outcome with values worked out from the geometry. For scene
 * loading, YardScene makes its parts through one function whether built whole or in units, which
 * is what lets poses from different ways of loading be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

struct ShotCase {
    bool bulletFlag;
    BodyType wall;
};

class FastShots : public WeightlessScene, public ::testing::WithParamInterface<ShotCase> {};

// At 60 units a second a step of 0.02 s covers 1.2 units, so the ball's centre would go 1.2, 2.4,
// 3.6 and never stand inside a wall that spans 2.9 to 3.1. Stopping it takes a check of the path
// between steps.
TEST_P(FastShots, ShotAtSixtyUnitsPerSecondStopsAtAThinWall) {
    GameObject* wall = box("Wall", {3, 0}, {0.2f, 2}, GetParam().wall);
    // A static wall has no Rigidbody2D, hence the null check. The dynamic one is made heavy so
    // that the shot barely pushes it and the 2.9 limit still holds.
    if (auto* rb = wall->getComponent<Rigidbody2D>()) rb->setMass(1000.0f);
    GameObject* shot = ball("Shot", {0, 0}, 0.05f);
    auto* rb = shot->getComponent<Rigidbody2D>();
    rb->setBullet(GetParam().bulletFlag);
    rb->setVelocity({60.0f, 0.0f});
    auto* log = shot->addComponent<ContactLog>();
    step(10);
    EXPECT_LT(shot->transform().position().x, 2.9f);
    ASSERT_FALSE(log->entries.empty());
    EXPECT_EQ(log->entries.front().other, "Wall");
}

INSTANTIATE_TEST_SUITE_P(Walls, FastShots,
                         ::testing::Values(ShotCase{false, BodyType::Static}, ShotCase{true, BodyType::Dynamic}));

TEST_F(PhysicsScene, RigidbodyAddedLaterTakesOverTheShapesAndRemovingItLeavesThemStatic) {
    GameObject* crate = object("Crate", {0, 5});
    crate->addComponent<BoxCollider2D>();
    step(5);
    EXPECT_EQ(crate->getComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(crate->transform().position().y, 5.0f);

    auto* rb = crate->addComponent<Rigidbody2D>();
    EXPECT_EQ(crate->getComponent<BoxCollider2D>()->attachedRigidbody(), rb);
    // Mass 1 and a 1 by 1 box give 1 * (1 + 1) / 12 = 1/6, expected before another step has run.
    EXPECT_NEAR(rb->inertia(), 1.0f / 6.0f, 1e-4f);
    step(5);
    EXPECT_LT(crate->transform().position().y, 5.0f);

    runtime_.destroy(rb);
    step(1);
    EXPECT_EQ(crate->getComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    const float y = crate->transform().position().y;
    step(5);
    EXPECT_FLOAT_EQ(crate->transform().position().y, y);
    EXPECT_TRUE(Physics2D::overlapCircle(crate->transform().position(), 0.1f));
}

// A shape whose own body goes away joins the nearest body above it.
TEST_F(PhysicsScene, AShapeWhoseBodyIsRemovedJoinsTheBodyAbove) {
    GameObject* cart = object("Cart", {0, 5});
    auto* cartBody = cart->addComponent<Rigidbody2D>();
    GameObject* crate = object("Crate", {0, 0}, cart);
    auto* shape = crate->addComponent<BoxCollider2D>();
    auto* crateBody = crate->addComponent<Rigidbody2D>();
    step(1);
    EXPECT_EQ(shape->attachedRigidbody(), crateBody);
    runtime_.destroy(crateBody);
    step(1);
    EXPECT_EQ(shape->attachedRigidbody(), cartBody);
}

// Reads the body's inertia when it wakes, as a ragdoll limb does.
class InertiaReader : public Component {
public:
    float seen = -1.0f;
    void awake() override { seen = getComponent<Rigidbody2D>()->inertia(); }
};

TEST_F(PhysicsScene, ComponentsWokenWithABuiltObjectSeeItsShapes) {
    // awake is held back until activateBuilt, so the reader can be added before the body it looks
    // up. The inertia it sees must already count the shape: 3 * (1 + 4) / 12 = 1.25.
    GameObject* limb = runtime_.createUnbuiltObject("Limb", nullptr);
    auto* reader = limb->addComponent<InertiaReader>();
    limb->addComponent<Rigidbody2D>()->setMass(3.0f);
    limb->addComponent<BoxCollider2D>()->setSize({1, 2});
    runtime_.activateBuilt(limb);
    EXPECT_NEAR(reader->seen, 3.0f * 5.0f / 12.0f, 1e-4f);
}

TEST_F(PhysicsScene, EveryShapeKindCollides) {
    box("Ground", {0, 0}, {40, 1}, BodyType::Static);
    GameObject* capsule = object("Capsule", {-6, 2});
    capsule->addComponent<Rigidbody2D>();
    capsule->addComponent<CapsuleCollider2D>()->setSize({0.5f, 1.5f});
    GameObject* concave = object("Concave", {0, 2});
    concave->addComponent<Rigidbody2D>();
    // An L shape (not convex).
    concave->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}});
    GameObject* ramp = object("Ramp", {6, 0.5f});
    ramp->addComponent<EdgeCollider2D>()->setPoints({{-2, 1}, {2, 1}});
    GameObject* onRamp = ball("OnRamp", {6, 3}, 0.25f);
    // Two seconds to fall and settle. The ground's top is at 0.5, where the capsule and the L must
    // end. The edge lies at 0.5 + 1 = 1.5, so a ball of radius 0.25 rests at 1.75.
    step(100);
    EXPECT_NEAR(capsule->getComponent<CapsuleCollider2D>()->bounds().min.y, 0.5f, 0.03f);
    EXPECT_NEAR(concave->getComponent<PolygonCollider2D>()->bounds().min.y, 0.5f, 0.03f);
    EXPECT_NEAR(onRamp->transform().position().y, 1.75f, 0.03f);
}

TEST_F(PhysicsScene, DegenerateShapesAreLeftOutWithoutHarm) {
    GameObject* go = object("Odd", {0, 0});
    go->addComponent<Rigidbody2D>();
    go->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {1, 0}, {2, 0}});
    go->addComponent<BoxCollider2D>()->setSize({0, 0});
    go->addComponent<CircleCollider2D>()->setRadius(-1.0f);
    go->addComponent<EdgeCollider2D>()->setPoints({{1, 1}});
    go->transform().setLocalScale({0.0f, 1.0f});
    // Three steps let a body fall only about 0.02 units, so the empty query below does not come
    // from the object having dropped out of the circle.
    step(3);
    EXPECT_FALSE(Physics2D::overlapCircle({0, 0}, 0.5f));
}

// There are no expectations here: the test passes if nothing crashes. The world goes first while
// the runtime still ticks, then a body takes a force and its object is switched off and on with
// that world gone, and the runtime goes last.
TEST_F(PhysicsScene, SceneObjectsCanOutliveTheWorld) {
    auto rt = std::make_unique<Runtime>();
    auto world = std::make_unique<PhysicsWorld2D>(*rt);
    GameObject* hook = rt->createObject("Hook");
    hook->addComponent<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
    GameObject* link = rt->createObject("Link");
    link->addComponent<Rigidbody2D>();
    link->addComponent<CircleCollider2D>();
    link->addComponent<HingeJoint2D>()->setConnectedBody(hook->getComponent<Rigidbody2D>());
    rt->tick(kStep);
    world.reset();
    rt->tick(kStep);
    link->getComponent<Rigidbody2D>()->addForce({1, 0});
    link->setActive(false);
    link->setActive(true);
    rt.reset();
}

// Gives the scene source a scene of one falling crate.
class CrateScene : public SceneSource {
public:
    bool buildScene(Runtime& rt, const std::string&, std::vector<GameObject*>& roots) override {
        GameObject* go = rt.createUnbuiltObject("Crate", nullptr);
        go->addComponent<Rigidbody2D>();
        go->addComponent<BoxCollider2D>();
        roots.push_back(go);
        return true;
    }
    std::string sceneAt(int) const override { return "Crates"; }
    int buildIndexOf(const std::string&) const override { return 0; }
};

TEST_F(PhysicsScene, EveryLoadOfAScenePlaysTheSame) {
    CrateScene source;
    runtime_.setSceneSource(&source);
    Physics2D::ignoreLayerCollision(3, 4);
    auto play = [&] {
        EXPECT_TRUE(runtime_.loadSceneNow("Crates"));
        step(7);
        return runtime_.find("Crate")->transform().position();
    };
    const Vec2 first = play();
    // Each load builds the crate anew, so state left over from the first play would show as a
    // different position after the same seven steps.
    EXPECT_EQ(play(), first);
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(3, 4));  // run-time switches last
}

// Notes every contact that ends, on the object it ends for.
struct EndLog : Component {
    // Shared by all instances, so entries outlive the objects that wrote them, which an unload
    // destroys. For the same reason it must be cleared before a load whose events are to be
    // counted.
    static inline std::vector<std::string> ended;
    void onCollisionExit2D(const Collision2D& c) override { ended.push_back(gameObject().name() + "|" + c.gameObject().name()); }
};

// A crate resting on a floor, hinged to a post, one of its pairs switched
// off, and a leaning stack of boxes (one with a child shape) falling beside
// it; built whole or an object a unit.
class YardScene : public SceneSource {
public:
    static constexpr int kParts = 8;

    // Makes one part from its number; the crate also reads the post from built[1]. Parts must
    // therefore be made in ascending order, with built holding the earlier ones at their own
    // numbers. Both ways of building go through here and so give the same objects in the same
    // order.
    static GameObject* buildPart(Runtime& rt, int part, const std::vector<GameObject*>& built) {
        if (part == 0) {
            GameObject* floor = rt.createUnbuiltObject("Floor", nullptr);
            floor->addComponent<BoxCollider2D>()->setSize({20, 1});
            return floor;
        }
        if (part == 1) {
            GameObject* post = rt.createUnbuiltObject("Post", nullptr);
            post->transform().setPosition({3, 3});
            post->addComponent<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
            post->addComponent<CircleCollider2D>();
            return post;
        }
        if (part == 2) {
            GameObject* crate = rt.createUnbuiltObject("Crate", nullptr);
            crate->transform().setPosition({0, 1});
            crate->addComponent<Rigidbody2D>();
            auto* crateShape = crate->addComponent<BoxCollider2D>();
            crate->addComponent<EndLog>();
            crate->addComponent<HingeJoint2D>()->setConnectedBody(built[1]->getComponent<Rigidbody2D>());
            Physics2D::ignoreCollision(*crateShape, *built[1]->getComponent<CircleCollider2D>());
            return crate;
        }
        GameObject* box = rt.createUnbuiltObject("Box" + std::to_string(part), nullptr);
        // Box 3 starts at (-3.1, 3.6) turned by 21 degrees, box 7 at (-1.9, 8.4) turned by 49, so
        // each box hangs a little to the right of the one below.
        box->transform().setPosition({-4.0f + 0.3f * float(part), 1.2f * float(part)});
        box->transform().setRotation(7.0f * float(part));
        box->addComponent<Rigidbody2D>();
        box->addComponent<BoxCollider2D>();
        if (part == kParts - 1) {
            // The knob has no body of its own, so its circle joins the box's body, which then
            // carries two shapes.
            GameObject* knob = rt.createUnbuiltObject("Knob", box);
            knob->transform().setLocalPosition({0.5f, 0.5f});
            knob->addComponent<CircleCollider2D>()->setRadius(0.3f);
        }
        return box;
    }

    class Build : public SceneBuild {
    public:
        explicit Build(Runtime& rt) : rt_(rt) {}
        // Builds up to the given number of parts and tells whether the yard is complete. The next
        // part number is the count of roots so far, so a call resumes where the last one stopped;
        // with units 0 it builds nothing.
        bool step(size_t units) override {
            for (; units > 0 && roots_.size() < kParts; --units) roots_.push_back(buildPart(rt_, int(roots_.size()), roots_));
            return roots_.size() == kParts;
        }
        bool failed() const override { return false; }
        const std::vector<GameObject*>& roots() const override { return roots_; }

    private:
        Runtime& rt_;
        std::vector<GameObject*> roots_;
    };

    bool buildScene(Runtime& rt, const std::string&, std::vector<GameObject*>& roots) override {
        std::vector<GameObject*> built;
        while (built.size() < kParts) built.push_back(buildPart(rt, int(built.size()), built));
        // The parts were gathered in a separate list because buildPart expects the post at index
        // 1, and the caller's list may already hold other roots.
        roots.insert(roots.end(), built.begin(), built.end());
        return true;
    }
    std::unique_ptr<SceneBuild> startBuild(Runtime& rt, const std::string&) override {
        // The returned pointer owns the build. last merely points at it and is valid no longer
        // than the caller keeps the build alive.
        last = new Build(rt);
        return std::unique_ptr<SceneBuild>(last);
    }
    std::string sceneAt(int) const override { return "Yard"; }
    int buildIndexOf(const std::string&) const override { return 0; }

    Build* last = nullptr;  // the latest prepared build
};

TEST_F(PhysicsScene, AnUnloadedScenesWorldGoesWholeUnlessSomethingKeptStillUsesIt) {
    YardScene source;
    runtime_.setSceneSource(&source);
    // Each pass loads the yard, plays it and loads it again. Without the ball the old world can be
    // dropped whole, so contacts end silently. With the ball that world has to stay, and the old
    // objects leave it one at a time.
    for (bool keepBall : {false, true}) {
        SCOPED_TRACE(keepBall ? "a kept ball on the floor" : "nothing kept");
        ASSERT_TRUE(runtime_.loadSceneNow("Yard"));
        step(10);
        const Vec2 crateAfter10 = runtime_.find("Crate")->transform().position();
        Ref<GameObject> ball;
        if (keepBall) {
            // The local Ref hides the helper of the same name, hence this->. At y 1 with radius
            // 0.5 the ball touches the floor's top at 0.5.
            ball = this->ball("Ball", {-5, 1}, 0.5f);
            ball->addComponent<EndLog>();
            runtime_.keepAcrossLoads(ball.get());
            step(10);
        }
        EndLog::ended.clear();
        ASSERT_TRUE(runtime_.loadSceneNow("Yard"));
        if (keepBall) {
            // The kept ball still needs the world: the old scene went one
            // by one, and the contacts it ended ended with events.
            std::sort(EndLog::ended.begin(), EndLog::ended.end());
            // Only the ball and the crate carry an EndLog, so the falling boxes add nothing. The
            // crate's pair with the post is switched off. Sorting keeps the order of removal out
            // of the check.
            EXPECT_EQ(EndLog::ended, (std::vector<std::string>{"Ball|Floor", "Crate|Floor"}));
            step(10);
            EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f) << "and it rests on the new floor";
            runtime_.destroyImmediate(ball.get());
        } else {
            EXPECT_TRUE(EndLog::ended.empty()) << "the old scene ends with its world, with no contact events";
            step(10);
            EXPECT_EQ(runtime_.find("Crate")->transform().position(), crateAfter10) << "the next load plays the same";
        }
    }
}

// Loads the yard from a running yard in one of three ways, plays it a while
// and gives every body's pose.
class YardLoads : public PhysicsScene {
protected:
    // PreparedBuiltOnly loads as soon as the objects exist, while the ahead work on them is still
    // pending; Prepared waits for that work as well.
    enum class Way { Direct, Prepared, PreparedBuiltOnly };

    std::vector<float> playAfterLoad(Way way) {
        runtime_.setSceneSource(&source_);
        EXPECT_TRUE(runtime_.loadSceneNow("Yard"));
        step(5);
        if (way != Way::Direct) {
            runtime_.prepareScene("Yard");
            // Built over a few frames; the ahead work follows unless the
            // load comes as soon as the build is done.
            for (int i = 0; i < 100 && !runtime_.preparedSceneReady(); ++i) step();
            EXPECT_TRUE(runtime_.preparingScene()) << "the ahead work follows the build";
            // Sixteen more steps, two for each part, let the ahead work finish, after which
            // preparingScene turns false.
            if (way == Way::Prepared) step(2 * YardScene::kParts);
            EXPECT_EQ(runtime_.preparingScene(), way == Way::PreparedBuiltOnly);
            // Eight is the running yard alone; with the prepared one counted it would be 16.
            EXPECT_EQ(runtime_.roots().size(), size_t(YardScene::kParts)) << "the prepared yard is not in the scene";
        }
        runtime_.loadScene("Yard");
        step(40);
        std::vector<float> poses;
        for (GameObject* root : runtime_.roots()) {
            poses.push_back(root->transform().position().x);
            poses.push_back(root->transform().position().y);
            poses.push_back(root->transform().rotation());
        }
        return poses;
    }

    YardScene source_;
};

TEST_F(YardLoads, APreparedScenesBodiesAreMadeAheadUnseenAndPlayAsADirectLoads) {
    const std::vector<float> direct = playAfterLoad(Way::Direct);
    // Three numbers for each of eight roots make 24; this rules out empty lists that would compare
    // equal.
    ASSERT_EQ(direct.size(), size_t(3 * YardScene::kParts));
    EXPECT_EQ(playAfterLoad(Way::PreparedBuiltOnly), direct) << "the wake makes what was not made ahead, in order";

    while (!runtime_.roots().empty()) runtime_.destroyImmediate(runtime_.roots().back());
    // The scene has just been emptied, so a shape found by the query below could come only from
    // the prepared yard.
    runtime_.prepareScene("Yard");
    step(4 * YardScene::kParts);
    Collider2D* aheadShape = source_.last->roots()[YardScene::kParts - 1]->getComponent<BoxCollider2D>();
    // A unit box turned by 49 degrees is cos 49 + sin 49, about 1.41, wide, so 0.5 is a loose
    // lower bound.
    EXPECT_GT(aheadShape->bounds().max.x - aheadShape->bounds().min.x, 0.5f) << "its fixtures were built ahead";
    EXPECT_FALSE(Physics2D::overlapCircle(source_.last->roots()[YardScene::kParts - 1]->transform().position(), 0.1f))
        << "in a world of its own, which the running scene's queries do not see";
    EXPECT_EQ(playAfterLoad(Way::Prepared), direct);
}

// Loads the yard right away from inside a trigger hook.
struct LoadsOnTrigger : Component {
    void onTriggerEnter2D(Collider2D&) override {
        // The gate overlaps the new crate too, so without the flag a later enter would load the
        // yard again. Since the flag holds the result, a failed load is tried again on the next
        // enter.
        if (!loaded) loaded = Runtime::current().loadSceneNow("Yard");
    }
    bool loaded = false;
};

TEST_F(YardLoads, APreparedSceneLoadedFromInsideAContactHookIsMadeInTheRunningWorld) {
    runtime_.setSceneSource(&source_);
    ASSERT_TRUE(runtime_.loadSceneNow("Yard"));
    runtime_.prepareScene("Yard");
    step(4 * YardScene::kParts);
    ASSERT_TRUE(runtime_.preparedSceneReady());
    // A gate kept across loads, over the crate: the load comes from its
    // trigger hook, inside the step.
    GameObject* gate = box("Gate", {0, 1}, {1, 1}, BodyType::Kinematic);
    gate->getComponent<BoxCollider2D>()->setTrigger(true);
    auto* loader = gate->addComponent<LoadsOnTrigger>();
    // The loader sits on the gate and is read after the load, so the gate must not go with the old
    // scene.
    runtime_.keepAcrossLoads(gate);
    for (int i = 0; i < 10 && !loader->loaded; ++i) step();
    ASSERT_TRUE(loader->loaded);
    step(40);
    EXPECT_NEAR(runtime_.find("Crate")->transform().position().y, 1.0f, 0.1f) << "the new crate rests on the new floor";
    EXPECT_LT(runtime_.find("Box3")->transform().position().y, 3.6f) << "and its boxes fall";
}

}  // namespace
}  // namespace physics_test
