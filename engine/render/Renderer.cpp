/*
 * Numbers renderers as they are constructed and lists them with the render world while they are
 * enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {
namespace {
uint64_t gCreated = 0;
}  // namespace

Renderer::Renderer() : creationIndex_(gCreated++) {}

void Renderer::onEnable() { RenderWorld::instance().renderers().add(this); }

void Renderer::onDisable() { RenderWorld::instance().renderers().remove(this); }

}  // namespace engine
