#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// The duel's side of the menu: the mode buttons show the loading screen,
// reset the match in the stored settings and load the arena scene.
class twoPlayerSceneManager : public engine::Component {
public:
    bool twoplayer = false;
    engine::Ref<engine::GameObject> _music;
    engine::Ref<engine::GameObject> _loadingCanvas;
    float _loadingTime = 0.0f;

    void oneplayerstartbutton();
    void twoplayerstartbutton();
    void loadgame();
    void scorechanged();
    void loadmenu();

    void start() override;
    void update() override;

private:
    engine::Routine startMatch();
};
