/*
 * Gives the image the next picture on each enable, using a static counter that outlives the
 * component and its scene.
 */
#include "game/flow/LoadingCanvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace {

const auto loadingCanvasRegistration = engine::registerComponent<LoadingCanvas>("LoadingCanvas")
                                           .field("sprites", &LoadingCanvas::sprites)
                                           .field("image", &LoadingCanvas::image);

}  // namespace

int LoadingCanvas::index = 0;

void LoadingCanvas::onEnable() {
    // The modulo wraps the running count: with 3 pictures, a count of 4 shows sprites[1].
    if (image && !sprites.empty()) image->shape = sprites[size_t(index) % sprites.size()];
    ++index;
}
