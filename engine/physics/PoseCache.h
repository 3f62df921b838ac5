#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// An object's world pose computed from the local values up its parent chain
// (the same rules as Transform: rotations add, scale affects positions).
struct WorldPose {
    Vec2 position;
    float rotation = 0.0f;  // degrees, not normalised
    Vec2 scale{1.0f, 1.0f};
    float cos = 1.0f;       // of rotation, once turn() ran
    float sin = 0.0f;
    int depth = 0;

    // The pose of a child with these local values under this pose (which
    // must be turned).
    WorldPose child(Vec2 localPosition, float localRotation, Vec2 localScale) const;
    static WorldPose root(Vec2 localPosition, float localRotation, Vec2 localScale);
    WorldPose& turn();
};

// World poses of objects memoised for one physics step, so bodies that share
// parents (the limbs of a fighter) walk the chain once. Allocates only when
// a scene grows past what it held before.
class PoseCache {
public:
    // Forgets every pose (transforms may have changed since).
    void beginStep();
    // The pose of an object, turned, kept for its children.
    const WorldPose& poseOf(const GameObject& object);
    // Replaces an object's pose after its transform was written this step;
    // the poses of its descendants are computed again when next asked for.
    void update(const GameObject& object, const WorldPose& pose);
    // The pose right now (not turned), without the cache.
    static WorldPose compute(const GameObject& object);

private:
    struct Entry {
        const GameObject* key = nullptr;
        uint32_t stamp = 0;
        bool stale = false;
        WorldPose pose;
    };
    // The pose from the parent's kept pose, not turned.
    WorldPose placeOf(const GameObject& object);
    Entry& slotFor(const GameObject& object);
    void invalidateBelow(const GameObject& object);
    void grow();

    std::vector<Entry> table_ = std::vector<Entry>(64);
    uint32_t stamp_ = 1;
    size_t used_ = 0;
};

}  // namespace engine
