#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

class b2Contact;

namespace engine {

struct Collider2D;

// Turns Box2D's per-fixture contacts into begin / stay / end of collider
// pairs (a compound shape touching with several pieces is one contact).
// Callbacks only record; the world delivers after the step. Records are
// pooled so steady play allocates nothing. Engine-internal.
class ContactTracker {
public:
    // The touching fixture contacts of a pair: a few inline, more (compound
    // shapes) in an overflow list.
    class ContactList {
    public:
        void push(b2Contact* c);
        void erase(b2Contact* c);
        void clear();
        bool empty() const { return count_ == 0 && more_.empty(); }
        std::span<b2Contact* const> inlined() const { return {inline_.data(), count_}; }
        const std::vector<b2Contact*>& more() const { return more_; }

    private:
        std::array<b2Contact*, 4> inline_{};
        size_t count_ = 0;
        std::vector<b2Contact*> more_;
    };

    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        int nextOfA = -1;  // the next pair in a's list and in b's
        int nextOfB = -1;
        Ref<Collider2D> refA;
        Ref<Collider2D> refB;
        ContactList contacts;              // touching fixture contacts
        Vec2 approach;                     // b's velocity minus a's as they met
        uint64_t beganStep = 0;
        uint32_t generation = 0;
        bool trigger = false;
        bool live = false;
        // Stopped touching outside a step (a shape rebuilt, a body changed
        // type): ends only if still apart after the next step.
        bool endPending = false;
    };
    struct Event {
        enum class Kind : uint8_t { Begin, End };
        Kind kind;
        bool trigger;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        int pair;
        uint32_t generation;
    };

    ContactTracker();

    void onBegin(b2Contact* contact, uint64_t step);
    void onEnd(b2Contact* contact, bool inStep);
    // Ends every pair of the collider at once; their end events go to out.
    void endAll(Collider2D& collider, std::vector<Event>& out);
    // Pairs that stopped touching before this step wait for it to end...
    void stepStarted();
    // ...and those still apart after it end now.
    void resolvePendingEnds();
    // Moves the queued events into out (which keeps its capacity).
    void takeEvents(std::vector<Event>& out);

    const std::vector<Pair>& pairs() const { return pairs_; }
    bool current(int pair, uint32_t generation) const;
    void clear();

private:
    int find(const Collider2D* a, const Collider2D* b) const;
    int next(int pair, const Collider2D* of) const;
    void unlink(int pair, Collider2D& of);
    int acquire(Collider2D* a, Collider2D* b, bool trigger, uint64_t step);
    void release(int index);
    void queueEnd(int index);

    std::vector<Pair> pairs_;
    std::vector<int> free_;
    struct Pending {
        int pair;
        uint32_t generation;
    };
    std::vector<Pending> pendingEnds_;
    std::vector<Pending> resolving_;
    std::vector<Event> queue_;
};

}  // namespace engine
