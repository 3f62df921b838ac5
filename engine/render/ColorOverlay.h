#pragma once
#include <functional>

#include "engine/core/Color.h"
#include "engine/render/Overlay.h"

namespace engine {

// Covers the frame with a colour read from a source every frame, such as
// the feedback players' screen flash:
//   ColorOverlay flash([] { return ScreenFlash::current(); });
// It is drawn while it exists; a clear colour draws nothing.
class ColorOverlay : public Overlay {
public:
    explicit ColorOverlay(std::function<Color()> source, int order = 1000);
    ~ColorOverlay() override;
    ColorOverlay(const ColorOverlay&) = delete;
    ColorOverlay& operator=(const ColorOverlay&) = delete;

    int overlayOrder() const override { return order_; }
    void drawOverlay(Painter& painter) override;

private:
    std::function<Color()> source_;
    int order_;
};

}  // namespace engine
