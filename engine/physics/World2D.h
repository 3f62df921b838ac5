#pragma once
#include <memory>
#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/LayerMask.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PoseCache.h"
#include "engine/physics/RayFan2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/ShapeList.h"

namespace engine {

class Component;
class GameObject;
class Joint2D;
struct ComponentType;
class Rigidbody2D;
struct BodySlot;
struct Collider2D;

// The Box2D world behind PhysicsWorld2D and the bookkeeping the components
// share: bodies and their transform sync, shapes, the contact filter, the
// contact tracker and the queries. Engine-internal: only the module's .cpp
// files include it.
class World2D final : public b2ContactListener, public b2ContactFilter {
public:
    World2D(Vec2 gravity, const CollisionMatrix& matrix);
    ~World2D() override;

    // The world serving an object's runtime, or nullptr when the runtime has
    // no 2D physics.
    static World2D* of(const GameObject& object);

    b2World& b2() { return *world_; }
    b2Body* ground() { return ground_; }
    bool empty() const { return slots_.empty() && colliders_.empty() && joints_.empty(); }
    // Whether a body, shape or joint belongs to an object kept across scene
    // loads.
    bool servesKeptObjects() const;
    // Inside a step or its event delivery (the world must not be replaced).
    bool busy() const { return busy_; }

    // Bookkeeping of the components.
    b2Body* createBody(BodySlot& slot, const b2BodyDef& def);
    // Detaches the shapes and joints on the body, then destroys it.
    void destroyBody(BodySlot& slot);
    // Moves the body to its object's pose now if code moved the object
    // since the last step (joints made in between see the new pose).
    void syncPose(BodySlot& slot);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    void addJoint(Joint2D& joint);
    void removeJoint(Joint2D& joint);
    // Called when the world is going away: every component forgets it.
    void detachAll();

    // Step 2 of the frame, for one fixed step.
    void step(float dt);
    void deliverEvents();
    // Ends the collider's contacts now and tells both sides (a shape about
    // to be switched off or destroyed).
    void endContactsNow(Collider2D& collider);

    // Filtering.
    CollisionMatrix& matrix() { return matrix_; }
    void setLayerCollision(int a, int b, bool collide);
    static bool pairIgnored(const Collider2D& a, const Collider2D& b);
    // The switch lives on the shapes; world (when there is one) refilters.
    static void setPairIgnored(Collider2D& a, Collider2D& b, bool ignore, World2D* world);
    // Every pair of one shape of first and one of second; each changed
    // shape is refiltered once (switching a group pair by pair refilters
    // each shape once per pair).
    static void setPairsIgnored(std::span<Collider2D* const> first, std::span<Collider2D* const> second, bool ignore,
                                World2D* world);
    void refilter(Collider2D& collider);

    // The points of a contact pair into out (normals toward the pair's
    // first shape, or the second when flipped); 0 when the pair is over.
    int gatherPoints(int pair, uint32_t generation, bool flipped,
                     std::array<ContactPoint2D, Collision2D::kMaxContacts>& out) const;

    // Queries.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
    // Each ray from the origin into the hit at its index, as raycast casts
    // it (distances capped at Physics2D::kMaxCastDistance), with one walk of
    // the tree; only as many rays as there are hits.
    void raycastFan(Vec2 origin, std::span<const FanRay2D> rays, LayerMask mask, std::span<RaycastHit2D> hits);
    // Each segment into the hit at its index, as a line cast casts it, with
    // one walk of the tree; only as many segments as there are hits.
    void linecasts(std::span<const Segment2D> segments, LayerMask mask, std::span<RaycastHit2D> hits);
    // Whether a query with the mask sees the fixture.
    bool acceptsQuery(const b2Fixture* fixture, LayerMask mask) const;
    // Shapes overlapping the circle into out, in the tree's order; apartFrom
    // (when set) and the shapes whose collisions with it are switched off
    // are passed over.
    void overlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out, bool firstOnly,
                       const Collider2D* apartFrom = nullptr);
    bool hitTriggers = true;
    bool startInColliders = true;
    int velocityIterations = 8;
    int positionIterations = 3;

    std::vector<Collider2D*>& queryScratch() { return queryScratch_; }
    ShapeList& scratchShapes() { return scratchShapes_; }

private:
    // Switches one pair's flag on the shapes; false when it already was so.
    static bool switchPair(Collider2D& a, Collider2D& b, bool ignore);
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void syncToBodies(float dt);
    void syncSlot(BodySlot& slot);
    // Neither the body's object nor any shape's object moved since they
    // last agreed; the shapes' layers are brought up to date on the way.
    bool stoodStill(BodySlot& slot);
    // Shallower first, keeping the order among equal depths.
    void orderByDepth(std::vector<BodySlot*>& list);
    // Teleports the body to a pose its object was moved to.
    void moveToPose(BodySlot& slot, const WorldPose& pose);
    void writeBack();
    enum class Phase { Begin, Stay, End };
    void dispatch(const ContactTracker::Event& e);
    void dispatchStay(int pair);
    // Calls both sides' hooks; valid() tells whether the second side may
    // still be called after the first side's hooks ran.
    template <class Valid>
    void deliverContact(Collider2D& a, Collider2D& b, Phase phase, bool trigger, int pair, uint32_t generation,
                        Valid&& valid);
    void dispatchPair(int pair, bool begin);
    // Components that can hear contacts: active, enabled, and not one of the
    // physics components (which have no contact hooks).
    bool listens(const Component& c) const;
    // Whether any component on the side hears contacts; with stay, whether
    // one hears them every step.
    bool hasListeners(const Collider2D& side, bool stay);
    template <class F>
    void forEachReceiver(Collider2D& side, F&& call);
    template <class F>
    void callListeners(GameObject& object, F&& call);
    void deliverEnd(const ContactTracker::Event& e);

    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    CollisionMatrix matrix_;
    std::vector<BodySlot*> slots_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    ContactTracker contacts_;
    std::vector<ContactTracker::Event> delivering_;
    std::vector<ContactTracker::Event> immediate_;
    std::vector<ContactTracker::Event> endedNow_;
    std::vector<BodySlot*> written_;
    std::vector<BodySlot*> ordered_;
    std::vector<size_t> depthStarts_;
    std::vector<Collider2D*> queryScratch_;
    RayFan2D fan_;
    PoseCache poses_;
    ShapeList scratchShapes_;
    uint64_t stepCount_ = 0;
    uint64_t deliveryRound_ = 0;
    bool inStep_ = false;
    bool busy_ = false;
    bool needPairing_ = false;
};

}  // namespace engine
