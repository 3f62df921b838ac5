#pragma once
#include <functional>

#include "engine/platform/AdPresenter.h"

namespace publisher {

// The desktop's stand-in advert: a full-screen panel over every canvas with
// the advert's kind and a close button, built in the running scene. It
// survives scene loads, so a close always reaches onClosed.
class PanelAdPresenter final : public engine::AdPresenter {
public:
    void show(Kind kind, std::function<void()> onClosed) override;
};

}  // namespace publisher
