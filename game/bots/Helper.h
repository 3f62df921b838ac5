#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Vec2.h"

// Two small utilities of the duel bot: a distance and an error log line
// that names the type it comes from in colour markup.
class Helper {
public:
    // Straight-line distance between two points, in world units.
    static float GetDistance(engine::Vec3 pos1, engine::Vec3 pos2);
    // Writes "<color=magenta>(Type)</color> <color=red>message</color>" as
    // an error line, Type being the class of `from`.
    template <class T>
    static void LogError(const T& from, std::string_view message) {
        writeError(typeName(typeid(from)), message);
    }

    // The markup line LogError writes.
    static std::string errorLine(std::string_view type, std::string_view message);

private:
    static std::string typeName(const std::type_info& type);
    static void writeError(std::string_view type, std::string_view message);
};
