/*
 * Draws a still of a template, rendering it on the first draw that has a usable size and
 * stretching the kept framebuffer afterwards. The clone exists only inside renderAt.
 */
#include "engine/ui/TemplatePicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/render/ObjectPicture.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

const auto templatePictureRegistration = Graphic::graphicFields(registerComponent<TemplatePicture>("TemplatePicture"))
                                             .field("source", &TemplatePicture::source)
                                             .field("viewCenter", &TemplatePicture::viewCenter)
                                             .field("viewHeight", &TemplatePicture::viewHeight)
                                             .field("background", &TemplatePicture::background);

// Stills larger than this per side are stretched up instead.
constexpr int kMaxSide = 1024;

// A side of 300.4 gives 300, and 1500 is held to 1024.
int pictureSide(float pixels) { return std::clamp(int(std::lround(pixels)), 1, kMaxSide); }

}  // namespace

void TemplatePicture::draw(Painter& painter, const UiNode& node) {
    const Rect bounds = node.pixelBounds();
    const Vec2 size = bounds.size();
    // Written as negated comparisons so that a NaN size is rejected too.
    if (!(size.x >= 1.0f) || !(size.y >= 1.0f)) return;
    if (!rendered_) renderAt(pictureSide(size.x), pictureSide(size.y), painter.glyphs());
    painter.drawImage(picture_, bounds.min, size, drawColor());
}

void TemplatePicture::renderAt(int width, int height, GlyphCache& glyphs) {
    // Set before the checks, so a missing source or failed clone is not tried again every frame.
    rendered_ = true;
    Content* content = Content::current();
    if (!source || !content || !Runtime::hasCurrent()) return;
    Runtime& runtime = Runtime::current();
    GameObject* holder = runtime.createObject("TemplatePicture holder");
    // Must come before the clone is made, or its components could wake under an active holder.
    holder->setActive(false);
    if (GameObject* clone = content->instantiate(runtime, *source.target, {}, 0.0f, holder)) {
        picture_.resize(width, height);
        ObjectPicture::render(*clone, {viewCenter, viewHeight, background}, picture_, glyphs);
    }
    // Runs whether or not cloning worked, and takes the clone away with its holder.
    runtime.destroyImmediate(holder);
}

}  // namespace engine
