#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/PhysicsMaterial2D.h"
#include "engine/core/Vec2.h"

namespace engine {

// Which pairs of the 32 layers collide (symmetric; all pairs by default).
class CollisionMatrix {
public:
    CollisionMatrix() { rows_.fill(0xFFFFFFFFu); }
    bool collides(int a, int b) const { return valid(a) && valid(b) && (rows_[size_t(a)] >> b) & 1u; }
    void set(int a, int b, bool collide);
    // Bit mask of the layers layer collides with.
    uint32_t row(int layer) const { return valid(layer) ? rows_[size_t(layer)] : 0u; }

private:
    static bool valid(int l) { return l >= 0 && l < 32; }
    std::array<uint32_t, 32> rows_;
};

// The project's configuration from content/project.json: layer names,
// tags, collision matrices, gravity, fixed step, physics materials and the
// build list.
struct ProjectSettings {
    std::array<std::string, 32> layerNames{};
    std::vector<std::string> tags;
    CollisionMatrix matrix2d;
    CollisionMatrix matrix3d;
    Vec2 gravity{0.0f, -9.81f};
    double fixedStep = 0.02;
    std::vector<std::string> buildList;
    // Drawing order of sprites, back to front ("Default" is always there).
    std::vector<std::string> sortingLayers;
    // Named surfaces shapes can refer to (PhysicsMaterial2D.h).
    std::vector<PhysicsMaterial2D> physicsMaterials;

    // The settings in force (set once content is loaded).
    static ProjectSettings& current();

    // Layer number of a name, or -1.
    int layerOf(std::string_view name) const;
    // Mask of the named layers; unknown names are left out.
    uint32_t maskOf(std::initializer_list<std::string_view> names) const;
    bool hasTag(std::string_view tag) const;
    // The named physics material, or nullptr.
    const PhysicsMaterial2D* physicsMaterial(std::string_view name) const;
};

}  // namespace engine
