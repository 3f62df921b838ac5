#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {

class Framebuffer;
class GameObject;
class GlyphCache;

// A still of one object tree drawn into a frame of its own: what the UI
// shows of an arena or a gun, made from the real content rather than a
// hand-drawn thumbnail. The tree may be inactive, so a template clone that
// never woke (no physics, sound or behaviour) can be pictured; objects
// switched off inside the tree and disabled renderers are left out, as a
// camera would not draw them. Renderers draw by sorting layer, order and
// creation, as on screen; sprite masks and post-processing are not applied.
class ObjectPicture {
public:
    // What the picture looks at: a world rectangle centred on center,
    // height world units tall, as wide as the frame's aspect makes it.
    struct View {
        Vec2 center;
        float height = 10.0f;
        Color background = Color::black();
    };

    // Clears out to the background and draws the tree into it.
    static void render(const GameObject& root, const View& view, Framebuffer& out, GlyphCache& glyphs);
};

}  // namespace engine
