#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The include rules of the layers, checked over a source tree:
//   - nothing under engine/ includes a "game/..." header;
//   - nothing under game/ includes an SDL, Box2D or curl header: the game
//     sees engine types only;
//   - a file under game/<a>/ includes game/<b>/ only when a's CMakeLists
//     lists b in its DEPS, and a lists no game sibling it never includes,
//     so the module graph and the includes agree.
// Each broken rule is one line naming the file (and the line and the
// include, where there is one).
namespace IncludeRules {

std::vector<std::string> check(const std::filesystem::path& sourceRoot);

}  // namespace IncludeRules
