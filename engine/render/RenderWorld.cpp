#include "engine/render/RenderWorld.h"

namespace engine {

RenderWorld& RenderWorld::instance() {
    static RenderWorld world;
    return world;
}

}  // namespace engine
