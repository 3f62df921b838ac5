#pragma once
#include "engine/core/Component.h"

// Leads from the start screen to the privacy consent scene, and from the
// consent to the menu.
class VivoStart : public engine::Component {
public:
    int m_index = 0;  // 0: go on to the consent scene

    void start() override;
    void Agree();
    void Refuse();

private:
    engine::Routine openPolicy();
};
