#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Shape.h"

namespace engine {
class Image;
}

// The loading screen's picture: each time a loading screen is shown it
// takes the next of its pictures, counting loads across every loading
// screen of the run, so successive loads show the pictures in turn.
class LoadingCanvas : public engine::Component {
public:
    // Loading screens shown so far in this run of the app (all scenes).
    static int index;
    std::vector<engine::Shape> sprites;
    engine::Ref<engine::Image> image;

    void onEnable() override;
};
