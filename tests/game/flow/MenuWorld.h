// The menu as a player uses it, for tests: the duel world with the pointer
// driven through the UI's real pointer events.
#pragma once
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/systems/EngineSystems.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDispatcher.h"
#include "game/flow/Level_Selector.h"
#include "tests/game/flow/DuelWorld.h"

namespace duel_test {

inline const std::string kMenu = "MenuCanvas/";

class MenuWorld : public DuelWorld {
public:
    engine::PointerDispatcher& pointer() const { return systems->pointers(); }
    // A person's click on the control at that path, then one frame.
    void press(const std::string& path) {
        pointer().click(path);
        frames(1);
    }
    // The centre of an object's rectangle in frame pixels.
    engine::Vec2 centreOf(const std::string& path) const {
        engine::UiNode node;
        if (!engine::Canvas::locate(*find(path, true), node)) return {-1, -1};
        return node.pixelBounds().center();
    }
    float masterVolume() const { return systems->audio().masterVolume(); }
    int stored(std::string_view key, int def) const { return settings.getInt(key, def); }
    Level_Selector& selector(const std::string& path) const {
        return *find(kMenu + path, true)->getComponent<Level_Selector>();
    }
    // The selector's page that shows, or -1.
    int shownPage(const std::string& path) const {
        const auto& pages = find(kMenu + path, true)->transform().children();
        for (size_t i = 0; i < pages.size(); ++i) {
            if (pages[i]->activeSelf()) return int(i);
        }
        return -1;
    }
    bool usable(const std::string& path) const {
        return find(kMenu + path, true)->getComponent<engine::Button>()->interactable;
    }
};

}  // namespace duel_test
