#pragma once
#include "engine/core/Color.h"

namespace engine {

// A full-screen colour that fades out, started by feedback effects and
// drawn by the renderer over the scene: it reads current() every frame.
// The fade runs in real time, so a flash still fades while time is paused.
class ScreenFlash {
public:
    // Starts a flash unless a stronger one is still showing.
    static void show(Color color, float seconds);
    // The colour with the alpha left now; clear when no flash shows.
    static Color current();
    static void clear();
};

}  // namespace engine
