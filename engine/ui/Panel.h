#pragma once
#include "engine/ui/Image.h"

namespace engine {

// A translucent backdrop image for a group of controls.
class Panel : public Image {
public:
    Panel() { color = {1.0f, 1.0f, 1.0f, 0.39f}; }
};

}  // namespace engine
