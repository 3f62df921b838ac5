#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The campaign's start scene buttons and the build index of the next
// level. The first one created survives scene loads and carries that index
// from level to level.
class SceneManagement : public engine::Component {
public:
    int nextsceneint = 0;
    // No SceneManagement has been kept across loads yet in this run.
    static inline bool isnull = true;
    engine::Ref<engine::GameObject> PlayerController1;

    void newgamebutton();
    void loadbutton();
    // A level started: the next one follows it, and progress is stored.
    void readynextsceneindex();

    void awake() override;
    void start() override;
};
