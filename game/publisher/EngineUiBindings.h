#pragma once

namespace publisher {

// Binds UiBindings to the engine's UI: clicks go to the object's Button
// (added when missing), texts to its Text. The app installs it once.
class EngineUiBindings {
public:
    static void install();
};

}  // namespace publisher
