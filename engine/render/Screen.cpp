/*
 * Holds one frame size for the whole process; setSize keeps both sides at 1 or more, so aspect
 * never divides by zero.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int gWidth = 1280;
int gHeight = 720;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
float Screen::aspect() { return float(gWidth) / float(gHeight); }

void Screen::setSize(int width, int height) {
    gWidth = std::max(1, width);
    gHeight = std::max(1, height);
}

}  // namespace engine
