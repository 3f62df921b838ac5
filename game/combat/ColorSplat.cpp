/*
 * Gives each new splat its random shape, size and angle once, at start, and removes it when
 * destroyThis is called.
 */
#include "game/combat/ColorSplat.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomStream.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Above the masked floors and walls, below the fighters.
constexpr int kSplatSortingOrder = 5;
constexpr float kSmallestScale = 0.2f;
constexpr float kLargestScale = 0.5f;
constexpr float kTurn = 360.0f;

// Paint only shows: its looks take no numbers from the game's draws.
engine::RandomStream& looks() {
    // One stream serves all splats. The fixed seed repeats the same sequence every run, so what a
    // splat gets depends on the order in which splats start.
    static engine::RandomStream stream(0x2545F491u);
    return stream;
}

}  // namespace

// As the initializer of a static member, the lambda may name the private spriteRenderer; a
// registration in an unnamed namespace could not.
const bool ColorSplat::registered_ = [] {
    engine::registerComponent<ColorSplat>("ColorSplat")
        .field("thisAnim", &ColorSplat::thisAnim)
        .field("sprites", &ColorSplat::sprites)
        .field("spriteRenderer", &ColorSplat::spriteRenderer)
        .op("destroyThis", &ColorSplat::destroyThis);
    return true;
}();

void ColorSplat::start() {
    engine::SpriteRenderer* sprite = getComponent<engine::SpriteRenderer>();
    spriteRenderer = sprite;
    if (sprite) {
        if (!sprites.empty()) sprite->shape = sprites[size_t(looks().range(0, int(sprites.size())))];
        sprite->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
        sprite->sortingOrder = kSplatSortingOrder;
    }
    engine::Transform& t = transform();
    // Multiplies the template's own scale: a scale of 2 and a draw of 0.3 give 0.6.
    t.setLocalScale(t.localScale() * looks().range(kSmallestScale, kLargestScale));
    t.setRotation(looks().range(-kTurn, kTurn));
}

void ColorSplat::destroyThis() { gameObject().runtime().destroy(&gameObject()); }
