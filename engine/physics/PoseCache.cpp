/*
 * Computes world poses up the parent chain and keeps them for one step in a hash table keyed by
 * the object's address. An entry counts only while its stamp equals stamp_, so beginStep empties
 * the table by raising one number. poseOf fills missing or stale entries, parents first, while
 * update overwrites one pose and marks the kept ones below it stale.
 */
#include "engine/physics/PoseCache.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace engine {

WorldPose WorldPose::root(Vec2 localPosition, float localRotation, Vec2 localScale) {
    WorldPose p;
    p.position = localPosition;
    p.rotation = localRotation;
    p.scale = localScale;
    return p;
}

WorldPose WorldPose::child(Vec2 localPosition, float localRotation, Vec2 localScale) const {
    WorldPose p;
    const Vec2 s = Vec2::scale(scale, localPosition);
    // Uses this pose's cos and sin: local (1, 0) under a parent at (5, 0), turned 90 degrees with
    // scale 2, lands at (5, 2).
    p.position = position + Vec2{s.x * cos - s.y * sin, s.x * sin + s.y * cos};
    p.rotation = rotation + localRotation;
    p.scale = Vec2::scale(scale, localScale);
    p.depth = depth + 1;
    return p;
}

WorldPose& WorldPose::turn() {
    cos = std::cos(rotation * math::kDeg2Rad);
    sin = std::sin(rotation * math::kDeg2Rad);
    return *this;
}

namespace {

WorldPose computeTurned(const GameObject& object) { return PoseCache::compute(object).turn(); }

}  // namespace

WorldPose PoseCache::compute(const GameObject& object) {
    const Transform& t = object.transform();
    if (const Transform* parent = t.parent())
        return computeTurned(parent->gameObject()).child(t.localPosition(), t.localRotation(), t.localScale());
    return WorldPose::root(t.localPosition(), t.localRotation(), t.localScale());
}

WorldPose PoseCache::placeOf(const GameObject& object) {
    const Transform& t = object.transform();
    if (const Transform* parent = t.parent())
        return poseOf(parent->gameObject()).child(t.localPosition(), t.localRotation(), t.localScale());
    return WorldPose::root(t.localPosition(), t.localRotation(), t.localScale());
}

void PoseCache::beginStep() {
    if (++stamp_ == 0) {
        // The stamp wrapped: old entries could look current again.
        for (Entry& e : table_) e.stamp = 0;
        // Zero marks unused entries, so counting starts again at 1.
        stamp_ = 1;
    }
    used_ = 0;
}

// Finds the object's entry or the free slot where it belongs. The probe ends because the table is
// kept at most half full, and the mask works because its size starts at 64 and only doubles.
PoseCache::Entry& PoseCache::slotFor(const GameObject& object) {
    const size_t mask = table_.size() - 1;
    size_t i = size_t((reinterpret_cast<uintptr_t>(&object) >> 4) * 0x9E3779B97F4A7C15ull) & mask;
    while (table_[i].stamp == stamp_ && table_[i].key != &object) i = (i + 1) & mask;
    return table_[i];
}

void PoseCache::grow() {
    std::vector<Entry> old = std::move(table_);
    table_.assign(old.size() * 2, Entry{});
    used_ = 0;
    for (const Entry& e : old) {
        if (e.stamp != stamp_) continue;
        Entry& slot = slotFor(*e.key);
        slot = e;
        ++used_;
    }
}

// The reference holds only until the table next grows, so copy the pose before asking for another
// object.
const WorldPose& PoseCache::poseOf(const GameObject& object) {
    Entry* e = &slotFor(object);
    if (e->stamp == stamp_ && !e->stale) return e->pose;
    const bool known = e->stamp == stamp_;
    // This may add ancestors and grow the table, which moves the entries; the slot is therefore
    // looked up again below.
    WorldPose pose = placeOf(object);
    pose.turn();
    if (!known && (used_ + 1) * 2 > table_.size()) grow();
    e = &slotFor(object);
    if (!known) ++used_;
    e->key = &object;
    e->stamp = stamp_;
    e->stale = false;
    e->pose = pose;
    return e->pose;
}

void PoseCache::update(const GameObject& object, const WorldPose& pose) {
    Entry* e = &slotFor(object);
    if (e->stamp != stamp_) {
        if ((used_ + 1) * 2 > table_.size()) {
            grow();
            e = &slotFor(object);
        }
        ++used_;
    }
    e->key = &object;
    e->stamp = stamp_;
    e->stale = false;
    e->pose = pose;
    e->pose.turn();
    invalidateBelow(object);
}

void PoseCache::invalidateBelow(const GameObject& object) {
    for (const GameObject* child : object.transform().children()) {
        Entry& e = slotFor(*child);
        // A stale entry keeps its slot, so probe chains stay whole and used_ stays right.
        if (e.stamp == stamp_) e.stale = true;
        invalidateBelow(*child);
    }
}

}  // namespace engine
