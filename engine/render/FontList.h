#pragma once
#include <string>
#include <vector>

namespace engine {

// The font faces a content folder ships, listed in DIR/fonts/fonts.json in
// the order text tries them:
//   {"faces": [{"file": "Latin.ttf", ...}, {"file": "Chinese.ttc", ...}]}
// Only "file" (a plain name inside DIR/fonts) is read here; a face's other
// keys say where the build copies it from and under which licence.
class FontList {
public:
    // The faces' paths (DIR/fonts/<file>); false with one line in error.
    static bool read(const std::string& contentDir, std::vector<std::string>& paths, std::string& error);
};

}  // namespace engine
