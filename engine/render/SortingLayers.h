#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, bottom to top; renderers name theirs and
// draw in this order before their order in layer counts. The lead fills it
// from project content; "Default" is always known (first unless listed).
class SortingLayers {
public:
    static void set(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    // Position of a layer; an unknown name is one error line and sorts
    // with "Default".
    static int indexOf(std::string_view name);
};

}  // namespace engine
