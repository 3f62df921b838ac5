/*
 * Lists the mask with the render world while it is enabled, and on request outlines its shape in
 * pixels and hands that to the painter.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

const auto spriteMaskRegistration =
    registerComponent<SpriteMask>("SpriteMask").field("shape", &SpriteMask::shape).field("size", &SpriteMask::size);

}  // namespace

void SpriteMask::addTo(Painter& painter, const Affine2& worldToPixels) {
    Path& path = painter.path();
    // The path belongs to the painter and is reused, so earlier points must go first.
    path.clear();
    painter.tessellator().append(shape, size, worldToPixels * transform().localToWorld(), path);
    painter.addMask(path);
}

void SpriteMask::onEnable() { RenderWorld::instance().masks().add(this); }

// The list was given a plain pointer in onEnable, so it must be taken back here.
void SpriteMask::onDisable() { RenderWorld::instance().masks().remove(this); }

}  // namespace engine
