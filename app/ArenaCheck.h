#pragma once
#include <string>
#include <vector>

namespace engine {
class Content;
}

// Checks the duel's arenas as the match flow of the arena scene lists them:
// every entry of levels and of the eight group lists names an arena that
// exists and has both fighter spawn points, a weapon spawner with spawn
// points and the bounds (walls and lid) that keep the fight inside. One
// line per problem; the scene itself must already load.
class ArenaCheck {
public:
    static void run(engine::Content& content, std::vector<std::string>& problems);
};
