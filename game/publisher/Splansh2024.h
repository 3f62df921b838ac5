#pragma once
#include "engine/core/Component.h"

// The splash screen: shows its policy notice once per process.
class Splansh2024 : public engine::Component {
public:
    static bool isNoFirst;  // the notice has been scheduled in this process

    void start() override;

private:
    engine::Routine showPolicy();
};
