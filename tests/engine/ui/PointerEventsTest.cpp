/*
 * Checks how mouse and touch events reach UI objects. An event passes from the render system's
 * event source to the dispatcher, which finds the topmost target under the point; handlers on that
 * object or on a parent then respond. The Pointers fixture supplies one button with an image and
 * counts its clicks. The tests vary what covers the button, what state it is in and where the
 * press ends.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// A menu script whose operation content binds to a button.
struct MenuScript : Component {
    int plays = 0;
    void play() { ++plays; }
};
// Runs during static initialisation, so the type and its play operation can be looked up before
// any test starts.
const auto pointerTestMenuRegistration = registerComponent<MenuScript>("PointerTestMenu").op("play", &MenuScript::play);

// Records the pointer events it is handed.
struct Recorder : Component, PointerHandler {
    std::string log;
    void onPointerEnter(const PointerEvent&) override { log += "enter "; }
    void onPointerExit(const PointerEvent&) override { log += "exit "; }
    void onPointerDown(const PointerEvent&) override { log += "down "; }
    void onPointerUp(const PointerEvent&) override { log += "up "; }
    void onPointerClick(const PointerEvent&) override { log += "click "; }
};

// A 200x100 button in the middle of a 1920x1080 screen: pixels 860..1060 x 490..590.
class Pointers : public test::UiScene {
protected:
    Pointers() {
        GameObject* go = element("Play", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200.0f, 100.0f});
        // The image serves twice: it is what the pointer hits and what the button tints.
        image = go->addComponent<Image>();
        button = go->addComponent<Button>();
        button->onClick.addListener([this] { ++clicks; });
    }
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

constexpr Vec2 kOnButton{960.0f, 540.0f};
constexpr Vec2 kOffButton{300.0f, 300.0f};

}  // namespace

TEST_F(Pointers, ClickRunsListenersAndContentBoundCalls) {
    auto* menu = runtime.createObject("Menu")->addComponent<MenuScript>();
    // Adds by hand the kind of call that content binds: a target, an operation found by name and
    // no arguments.
    button->onClick.boundCalls().push_back({menu, menu->type()->operation("play"), {}});
    click(kOnButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(menu->plays, 1);
    // Drops the fixture's counting listener, so clicks stays at 1 while plays goes on to 2.
    button->onClick.removeAllListeners();
    click(kOnButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(menu->plays, 2) << "bound calls outlive run-time listeners";
}

TEST_F(Pointers, StatesTintTheButtonsImage) {
    frame();
    EXPECT_EQ(image->drawColor(), button->normalColor);
    // Hover and press change the tint as the event is handled, so no frame is needed before
    // reading it.
    moveTo(kOnButton);
    EXPECT_EQ(image->drawColor(), button->highlightedColor);
    mouse(SDL_MOUSEBUTTONDOWN, kOnButton);
    EXPECT_EQ(image->drawColor(), button->pressedColor);
    mouse(SDL_MOUSEBUTTONUP, kOnButton);
    moveTo(kOffButton);
    EXPECT_EQ(image->drawColor(), button->normalColor);
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    // interactable is set as a plain field with no event behind it, so a frame is run to bring the
    // tint up to date.
    frame();
    EXPECT_EQ(image->drawColor(), button->disabledColor);
    click(kOnButton);
    EXPECT_EQ(clicks, 1) << "a disabled button raises nothing";
}

TEST_F(Pointers, PressingThenLeavingBeforeReleaseIsNoClick) {
    moveTo(kOnButton);
    mouse(SDL_MOUSEBUTTONDOWN, kOnButton);
    moveTo(kOffButton);
    // A click needs press and release on the same target; a release elsewhere still ends the
    // pressed state.
    mouse(SDL_MOUSEBUTTONUP, kOffButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(Pointers, HandlersSeeTheFullSequence) {
    // Recorder sits on the button's own object, so it is handed the events aimed at the button.
    auto* recorder = button->gameObject().addComponent<Recorder>();
    click(kOnButton);
    moveTo(kOffButton);
    EXPECT_EQ(recorder->log, "enter down up click exit ");
}

TEST_F(Pointers, EventsBubbleFromALabelToItsButton) {
    GameObject* label = element("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {180.0f, 80.0f}, &button->gameObject());
    // The label lies on top and is hit first, so the click reaches the button by passing up to the
    // parent.
    label->addComponent<Text>()->raycastTarget = true;
    click(kOnButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, TheTopMostTargetTakesThePointer) {
    // A later sibling covering the button draws over it and takes the click.
    GameObject* cover = element("Cover", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400.0f, 400.0f});
    cover->addComponent<Image>();
    auto* coverButton = cover->addComponent<Button>();
    int coverClicks = 0;
    coverButton->onClick.addListener([&] { ++coverClicks; });
    click(kOnButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(coverClicks, 1);
    // A cover that is not a raycast target lets the pointer through.
    cover->getComponent<Image>()->raycastTarget = false;
    click(kOnButton);
    EXPECT_EQ(clicks, 1);
    // A canvas of higher sorting order wins over one drawn below it.
    auto* popup = runtime.createObject("Popup")->addComponent<Canvas>();
    popup->sortingOrder = 10;
    // Shade has an image but no button: raycast returns the object hit, whether or not it handles
    // events.
    element("Shade", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1920.0f, 1080.0f}, &popup->gameObject())->addComponent<Image>();
    EXPECT_EQ(PointerDispatcher::raycast(kOnButton)->name(), "Shade");
    popup->sortingOrder = -10;
    // The popup is now lowest and Cover still lets the pointer through, so the button is found
    // again.
    EXPECT_EQ(PointerDispatcher::raycast(kOnButton)->name(), "Play");
}

TEST_F(Pointers, TouchesClickAndTheMouseCopiesOfTouchesAreIgnored) {
    finger(SDL_FINGERDOWN, 7, kOnButton);
    // SDL can repeat touches as mouse events carrying this id; counting them as well would give
    // two clicks.
    mouse(SDL_MOUSEBUTTONDOWN, kOnButton, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONUP, kOnButton, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 7, kOnButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHovered()) << "a lifted finger leaves";
}

TEST_F(Pointers, InactiveButtonsCatchNothing) {
    button->gameObject().setActive(false);
    click(kOnButton);
    EXPECT_EQ(clicks, 0);
    // The canvas holds no other image, so nothing is left to hit.
    EXPECT_EQ(PointerDispatcher::raycast(kOnButton), nullptr);
}
