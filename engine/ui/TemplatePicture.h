#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/data/Template.h"
#include "engine/render/Framebuffer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class GlyphCache;

// A picture of a template (an arena, a gun) in its rectangle, rendered from
// the template itself, so it never goes stale as the content changes. The
// first time it is drawn it clones the template under a switched-off
// holder (nothing wakes: no physics, sound or behaviour), takes an
// ObjectPicture of the clone at the rectangle's pixel size and ends the
// clone; later frames stretch that picture over the rectangle, tinted by
// color.
class TemplatePicture : public Graphic {
public:
    TemplateRef source;
    // The world rectangle pictured: centred here, viewHeight units tall,
    // as wide as the rectangle's aspect makes it.
    Vec2 viewCenter{};
    float viewHeight = 10.0f;
    Color background = Color::black();

    void draw(Painter& painter, const UiNode& node) override;
    // The rendered still (empty until first drawn, or without a source).
    const Framebuffer& picture() const { return picture_; }

private:
    void renderAt(int width, int height, GlyphCache& glyphs);
    Framebuffer picture_;
    bool rendered_ = false;
};

}  // namespace engine
