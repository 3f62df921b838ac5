/*
 * Folds Box2D fixture contacts into one pooled Pair per two touching colliders, queuing a Begin
 * with the first contact and an End when the last one goes. A live pair sits in two linked lists
 * at once, one headed in each collider's firstPair_. Ends seen outside a step wait in
 * pendingEnds_, so stepStarted() must run before the step and resolvePendingEnds() after it, with
 * takeEvents() last to collect what they queued. Events carry a generation because pair indices
 * are reused.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"

namespace engine {

void ContactTracker::ContactList::push(b2Contact* c) {
    if (count_ < inline_.size()) inline_[count_++] = c;
    else more_.push_back(c);
}

void ContactTracker::ContactList::erase(b2Contact* c) {
    for (size_t i = 0; i < count_; ++i) {
        if (inline_[i] != c) continue;
        // Filling the gap from the overflow keeps the inline slots full while more_ holds
        // anything: with five contacts, erasing inline_[1] moves the fifth there and leaves four
        // inline. Order is not kept.
        if (!more_.empty()) {
            inline_[i] = more_.back();
            more_.pop_back();
        } else {
            inline_[i] = inline_[--count_];
        }
        return;
    }
    std::erase(more_, c);
}

void ContactTracker::ContactList::clear() {
    count_ = 0;
    more_.clear();
}

ContactTracker::ContactTracker() {
    // Room for a busy duel, so play does not grow the pools.
    pairs_.reserve(128);
    free_.reserve(128);
    queue_.reserve(64);
    pendingEnds_.reserve(64);
    resolving_.reserve(64);
}

int ContactTracker::next(int pair, const Collider2D* of) const {
    const Pair& p = pairs_[size_t(pair)];
    return p.a == of ? p.nextOfA : p.nextOfB;
}

int ContactTracker::find(const Collider2D* a, const Collider2D* b) const {
    // A pair is in both colliders' lists, so either will do: ground with 40 pairs against a crate
    // with 2 costs at most two steps.
    const Collider2D* shorter = a->pairCount_ <= b->pairCount_ ? a : b;
    const Collider2D* other = shorter == a ? b : a;
    for (int i = shorter->firstPair_; i >= 0; i = next(i, shorter)) {
        const Pair& p = pairs_[size_t(i)];
        if (p.a == other || p.b == other) return i;
    }
    return -1;
}

void ContactTracker::unlink(int pair, Collider2D& of) {
    // link points at the index that leads to the pair, either the list head or a neighbour's next
    // field, so removing the first entry needs no special case.
    int* link = &of.firstPair_;
    while (*link >= 0 && *link != pair) {
        Pair& p = pairs_[size_t(*link)];
        link = p.a == &of ? &p.nextOfA : &p.nextOfB;
    }
    if (*link != pair) return;
    *link = next(pair, &of);
    --of.pairCount_;
}

int ContactTracker::acquire(Collider2D* a, Collider2D* b, bool trigger, uint64_t step) {
    int index;
    if (free_.empty()) {
        index = int(pairs_.size());
        pairs_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Pair& p = pairs_[size_t(index)];
    p.a = a;
    p.b = b;
    p.refA = a;
    p.refB = b;
    p.contacts.clear();
    p.beganStep = step;
    // A reused slot gets a new generation, so events and pending ends that still name the old pair
    // no longer match it.
    ++p.generation;
    p.trigger = trigger;
    p.live = true;
    p.endPending = false;
    p.nextOfA = a->firstPair_;
    a->firstPair_ = index;
    ++a->pairCount_;
    p.nextOfB = b->firstPair_;
    b->firstPair_ = index;
    ++b->pairCount_;
    return index;
}

void ContactTracker::release(int index) {
    Pair& p = pairs_[size_t(index)];
    // Both unlinks must come before a and b are cleared, since the list walk compares them to
    // choose which next field to follow.
    unlink(index, *p.a);
    unlink(index, *p.b);
    p.live = false;
    p.endPending = false;
    p.contacts.clear();
    p.a = p.b = nullptr;
    free_.push_back(index);
}

void ContactTracker::queueEnd(int index) {
    const Pair& p = pairs_[size_t(index)];
    // The event is copied out before release() wipes the pair. It keeps the generation, but
    // current() is false for it from here on because the pair is no longer live.
    queue_.push_back({Event::Kind::End, p.trigger, p.refA, p.refB, index, p.generation});
    release(index);
}

void ContactTracker::onBegin(b2Contact* contact, uint64_t step) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    int index = find(a, b);
    if (index >= 0 && pairs_[size_t(index)].trigger != trigger) {
        // A shape turned into a trigger (or back) while touching.
        queueEnd(index);
        // Treated as a new pair, so an End with the old trigger flag is followed by a Begin with
        // the new one.
        index = -1;
    }
    if (index < 0) {
        index = acquire(a, b, trigger, step);
        Pair& p = pairs_[size_t(index)];
        const b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
        const b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
        const float sign = contact->GetFixtureA()->GetUserData().pointer == reinterpret_cast<uintptr_t>(a) ? 1.0f : -1.0f;
        p.approach = Vec2{vb.x - va.x, vb.y - va.y} * sign;
        queue_.push_back({Event::Kind::Begin, p.trigger, p.refA, p.refB, index, p.generation});
    }
    // Taken only after acquire(), which may grow pairs_ and move its elements.
    Pair& p = pairs_[size_t(index)];
    // Touching again cancels a waiting end, so a shape rebuilt in place reports neither an End nor
    // a second Begin.
    p.endPending = false;
    p.contacts.push(contact);
}

void ContactTracker::onEnd(b2Contact* contact, bool inStep) {
    int index = find(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()));
    if (index < 0) return;  // ended already (a shape was switched off)
    Pair& p = pairs_[size_t(index)];
    p.contacts.erase(contact);
    if (!p.contacts.empty()) return;
    if (inStep) {
        queueEnd(index);
    } else if (!p.endPending) {
        p.endPending = true;
        pendingEnds_.push_back({index, p.generation});
    }
}

void ContactTracker::endAll(Collider2D& collider, std::vector<Event>& out) {
    // release() unlinks the head each time, so the loop runs until the collider's list is empty.
    while (collider.firstPair_ >= 0) {
        int index = collider.firstPair_;
        const Pair& p = pairs_[size_t(index)];
        out.push_back({Event::Kind::End, p.trigger, p.refA, p.refB, index, p.generation});
        release(index);
    }
}

void ContactTracker::stepStarted() {
    resolving_.clear();
    // Ends noted from now on land in the emptied list and wait for the next step.
    std::swap(resolving_, pendingEnds_);
}

void ContactTracker::resolvePendingEnds() {
    for (const Pending& pending : resolving_) {
        Pair& p = pairs_[size_t(pending.pair)];
        // Skips entries whose pair has ended, touched again or been reused. A pair noted twice
        // ends once, as the first entry leaves it no longer live.
        if (!p.live || !p.endPending || p.generation != pending.generation) continue;
        if (p.contacts.empty()) queueEnd(pending.pair);
        else p.endPending = false;
    }
    resolving_.clear();
}

void ContactTracker::takeEvents(std::vector<Event>& out) {
    out.clear();
    // The swap hands over the events and gives the queue the caller's old buffer to refill.
    std::swap(out, queue_);
}

bool ContactTracker::current(int pair, uint32_t generation) const {
    const Pair& p = pairs_[size_t(pair)];
    return p.live && p.generation == generation;
}

void ContactTracker::clear() {
    pairs_.clear();
    free_.clear();
    pendingEnds_.clear();
    resolving_.clear();
    queue_.clear();
}

}  // namespace engine
