#pragma once

namespace engine {

// Size of the frame being rendered, in pixels (set by the render system;
// 1280x720 until one runs). Screen points have their origin at the top-left
// and y pointing down, as SDL's pointer coordinates do.
class Screen {
public:
    static int width();
    static int height();
    static float aspect();
    static void setSize(int width, int height);
};

}  // namespace engine
