#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Vec2.h"
#include "engine/render/Overlay.h"
#include "engine/ui/UiNode.h"

namespace engine {

// How a canvas unit maps to pixels: fixed (scaleFactor pixels a unit), or
// scaled with the screen from a reference resolution.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct FieldCodec<CanvasScaleMode> {
    static const char* typeName() { return "canvas scale mode"; }
    static bool read(CanvasScaleMode& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(CanvasScaleMode mode);
};

// How ScaleWithScreenSize fits the reference resolution to a screen of
// another shape: blend width and height (matchWidthOrHeight), keep all of
// the reference rectangle on screen and add room on the longer side
// (expand), or fill the screen with it and lose the overflow (shrink).
enum class CanvasScreenMatch { MatchWidthOrHeight, Expand, Shrink };

template <>
struct FieldCodec<CanvasScreenMatch> {
    static const char* typeName() { return "canvas screen match"; }
    static bool read(CanvasScreenMatch& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(CanvasScreenMatch match);
};

// The root of a screen-space UI, drawn over the world after
// post-processing. With ScaleWithScreenSize, a layout made for the
// reference resolution (1920x1080) scales with the screen: scale =
// 2^lerp(log2(width / refWidth), log2(height / refHeight), matchWidthOrHeight),
// so 0 keeps the reference width across the screen, 1 keeps its height,
// and values between blend the two. With screenMatch expand the scale is
// the smaller of the two ratios, so a layout that fits the reference
// fits every screen shape, centred, with the extra room at the sides of a
// wide screen or above and below on a squarer one; anchors at the edges
// follow the screen's edges. The canvas rectangle is the whole
// screen in canvas units (origin bottom-left, y up). Objects below it draw
// in hierarchy order (later siblings on top); a child with a canvas of its
// own is drawn by that canvas. Canvases draw by sortingOrder.
// A canvas of on-screen controls (touchControls) shows only while the
// player plays by touch (TouchMode); one kept across scene loads can be
// limited to the scenes it belongs to (shownInScenes, empty = every
// scene). A canvas that does not show draws nothing and takes no pointer.
class Canvas : public Component, public Overlay {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920.0f, 1080.0f};
    CanvasScreenMatch screenMatch = CanvasScreenMatch::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;
    bool touchControls = false;
    std::vector<std::string> shownInScenes;

    // Active, and neither kept back by touch mode nor by the running scene.
    bool showing() const;

    // Pixels per canvas unit on a screen of that size.
    float scaleFor(int width, int height) const;
    // The canvas itself, laid out on the current screen.
    UiNode rootNode() const;
    // Every active object below, in drawing order, laid out now.
    const std::vector<UiNode>& layOut();

    // The node of an object under an active canvas; false when there is none.
    static bool locate(const GameObject& object, UiNode& out);
    // The active canvases, for pointer ray casts.
    static const std::vector<Canvas*>& activeCanvases();

    int overlayOrder() const override { return sortingOrder; }
    void drawOverlay(Painter& painter) override;
    void onEnable() override;
    void onDisable() override;

private:
    void layOutBelow(const GameObject& parent, UiNode parentNode);
    bool inShownScene() const;
    std::vector<UiNode> nodes_;
    // The scene check, redone only when another scene has loaded.
    mutable uint64_t checkedLoad_ = ~uint64_t(0);
    mutable bool inShownScene_ = true;
};

// The node of child placed in its parent's node: by its RectTransform, or
// filling the parent's rectangle without one.
UiNode placeChild(const GameObject& child, const UiNode& parent);

}  // namespace engine
