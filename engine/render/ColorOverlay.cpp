/*
 * Keeps itself in RenderWorld's overlay list from construction to destruction and asks its source
 * for the colour at each draw; an empty source draws nothing.
 */
#include "engine/render/ColorOverlay.h"

#include "engine/render/Painter.h"
#include "engine/render/RenderWorld.h"

namespace engine {

ColorOverlay::ColorOverlay(std::function<Color()> source, int order) : source_(std::move(source)), order_(order) {
    RenderWorld::instance().overlays().add(this);
}

ColorOverlay::~ColorOverlay() { RenderWorld::instance().overlays().remove(this); }

void ColorOverlay::drawOverlay(Painter& painter) {
    if (source_) painter.fillFrame(source_());
}

}  // namespace engine
