/*
 * Answers name lookups against the project's settings and edits the layer collision matrix.
 * Lookups scan in list order and return the first match.
 */
#include "engine/core/ProjectSettings.h"

#include <algorithm>

namespace engine {

void CollisionMatrix::set(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    // Both rows change because collides() reads only its first argument's row: set(2, 5, false)
    // clears bit 5 of row 2 and bit 2 of row 5.
    if (collide) {
        rows_[size_t(a)] |= 1u << b;
        rows_[size_t(b)] |= 1u << a;
    } else {
        rows_[size_t(a)] &= ~(1u << b);
        rows_[size_t(b)] &= ~(1u << a);
    }
}

ProjectSettings& ProjectSettings::current() {
    static ProjectSettings settings = [] {
        ProjectSettings s;
        s.layerNames[0] = "Default";
        s.layerNames[2] = "Ignore Raycast";
        return s;
    }();
    return settings;
}

int ProjectSettings::layerOf(std::string_view name) const {
    for (size_t i = 0; i < layerNames.size(); ++i) {
        // Unnamed layers are skipped, so an empty name gives -1 instead of the first unnamed slot.
        if (!layerNames[i].empty() && layerNames[i] == name) return int(i);
    }
    return -1;
}

uint32_t ProjectSettings::maskOf(std::initializer_list<std::string_view> names) const {
    uint32_t m = 0;
    for (auto n : names) {
        int l = layerOf(n);
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

const PhysicsMaterial2D* ProjectSettings::physicsMaterial(std::string_view name) const {
    for (const auto& m : physicsMaterials) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

bool ProjectSettings::hasTag(std::string_view tag) const {
    return tag == "Untagged" || std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace engine
