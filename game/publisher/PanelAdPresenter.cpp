#include "game/publisher/PanelAdPresenter.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace publisher {
namespace {

constexpr int kAboveEveryScreen = 1000;

const char* kindLine(engine::AdPresenter::Kind kind) {
    switch (kind) {
        case engine::AdPresenter::Kind::Custom: return "ad.custom";
        case engine::AdPresenter::Kind::Reward: return "ad.reward";
        case engine::AdPresenter::Kind::Video: return "ad.video";
    }
    return "ad.title";
}

engine::GameObject* element(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size) {
    engine::GameObject* go = engine::Runtime::current().createObject(name, &parent);
    auto* rect = go->addComponent<engine::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return go;
}

void label(engine::GameObject& go, const std::string& key, float size) {
    auto* t = go.addComponent<engine::Text>();
    t->key = key;
    t->fontSize = size;
    t->alignment = engine::TextAlignment::MiddleCenter;
    t->color = engine::Color::white();
}

}  // namespace

void PanelAdPresenter::show(Kind kind, std::function<void()> onClosed) {
    engine::Runtime& runtime = engine::Runtime::current();
    engine::GameObject* root = runtime.createObject("AdvertPanel");
    runtime.keepAcrossLoads(root);
    root->addComponent<engine::Canvas>()->sortingOrder = kAboveEveryScreen;
    // The backdrop catches every pointer, so the screen below stays untouched.
    root->addComponent<engine::Image>()->color = engine::Color::fromHex(0x101820F0);

    label(*element(*root, "Title", {0.0f, 220.0f}, {1600.0f, 200.0f}), "ad.title", 150.0f);
    label(*element(*root, "Kind", {0.0f, 40.0f}, {1600.0f, 100.0f}), kindLine(kind), 64.0f);

    engine::GameObject* close = element(*root, "Close", {0.0f, -240.0f}, {460.0f, 130.0f});
    close->addComponent<engine::Image>()->color = engine::Color::fromHex(0xE53935FF);
    auto* button = close->addComponent<engine::Button>();
    label(*element(*close, "Label", {}, {460.0f, 130.0f}), "ad.close", 56.0f);

    // The panel goes at the end of the frame: the first click closes it, later ones do nothing.
    button->onClick.addListener(
        [panel = engine::Ref<engine::GameObject>(root), self = engine::Ref<engine::Button>(button),
         onClosed = std::move(onClosed)] {
            engine::Button* closing = self.get();
            if (!closing || !closing->interactable) return;
            closing->interactable = false;
            engine::Runtime::current().destroy(panel.get());
            if (onClosed) onClosed();
        });
}

}  // namespace publisher
