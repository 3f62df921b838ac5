/*
 * Registers the sprite's fields for content, on top of the sorting fields added by the Renderer
 * base, and draws by passing its shape, combined matrix and own coverage cache to the painter.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

const auto spriteRendererRegistration = Renderer::sortingFields(registerComponent<SpriteRenderer>("SpriteRenderer"))
                                            .field("shape", &SpriteRenderer::shape)
                                            .field("size", &SpriteRenderer::size)
                                            .field("color", &SpriteRenderer::color)
                                            .field("flipX", &SpriteRenderer::flipX)
                                            .field("flipY", &SpriteRenderer::flipY)
                                            .field("maskInteraction", &SpriteRenderer::maskInteraction);

}  // namespace

void SpriteRenderer::draw(Painter& painter, const Affine2& worldToPixels) {
    // Rightmost in the product, so it acts first, in local space: flipX takes (0.5, 0) to (-0.5,
    // 0) before the object's rotation, and the mirror axis turns with the object.
    const Affine2 flip{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    painter.fillShape(shape, size, worldToPixels * transform().localToWorld() * flip, color, maskInteraction, coverage_);
}

}  // namespace engine
