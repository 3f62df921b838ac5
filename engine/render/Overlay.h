#pragma once

namespace engine {

class Painter;

// Something drawn in screen space over the finished world image, after
// post-processing (the UI canvases). Lower orders draw first.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual int overlayOrder() const = 0;
    virtual void drawOverlay(Painter& painter) = 0;
};

}  // namespace engine
