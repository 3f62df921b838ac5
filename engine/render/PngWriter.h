#pragma once
#include <string>

#include "engine/render/Framebuffer.h"

namespace engine {

// Writes a frame as an 8-bit RGB PNG (zlib does the compression).
class PngWriter {
public:
    // False, with one error line, when the file cannot be written.
    static bool write(const Framebuffer& frame, const std::string& path);
};

}  // namespace engine
