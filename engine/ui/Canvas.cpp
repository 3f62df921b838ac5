/*
 * Lays out a tree of UI objects on the screen and draws their graphics. rootNode turns the screen
 * size into a scale and a canvas-to-pixel transform, and placeChild derives each child's node from
 * its parent's. layOut walks down the whole tree for drawing, while locate climbs from one object
 * to its canvas and places only the objects on that path. Enabled canvases enter themselves in the
 * render overlays and in a shared list, and leave both when disabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/TouchMode.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, CanvasScaleMode> kModeNames[] = {
    {"constantPixelSize", CanvasScaleMode::ConstantPixelSize},
    {"scaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize},
};

constexpr std::pair<std::string_view, CanvasScreenMatch> kMatchNames[] = {
    {"matchWidthOrHeight", CanvasScreenMatch::MatchWidthOrHeight},
    {"expand", CanvasScreenMatch::Expand},
    {"shrink", CanvasScreenMatch::Shrink},
};

const auto canvasRegistration = registerComponent<Canvas>("Canvas")
                                    .field("sortingOrder", &Canvas::sortingOrder)
                                    .field("scaleMode", &Canvas::scaleMode)
                                    .field("referenceResolution", &Canvas::referenceResolution)
                                    .field("screenMatch", &Canvas::screenMatch)
                                    .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
                                    .field("scaleFactor", &Canvas::scaleFactor)
                                    .field("touchControls", &Canvas::touchControls)
                                    .field("shownInScenes", &Canvas::shownInScenes);

// The pointers do not own their canvases; onDisable has to erase them before a canvas goes away.
// The list is in order of enabling, not of sortingOrder.
std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> list;
    return list;
}

// A canvas scale that keeps layouts drawable whatever the content says.
float sane(float scale) { return std::isfinite(scale) && scale > 1e-3f ? std::min(scale, 1e3f) : 1.0f; }

}  // namespace

bool FieldCodec<CanvasScaleMode>::read(CanvasScaleMode& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kModeNames}.read(out, j, ctx);
}

FieldValue FieldCodec<CanvasScaleMode>::write(CanvasScaleMode mode) { return EnumCodec{kModeNames}.write(mode); }

bool FieldCodec<CanvasScreenMatch>::read(CanvasScreenMatch& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kMatchNames}.read(out, j, ctx);
}

FieldValue FieldCodec<CanvasScreenMatch>::write(CanvasScreenMatch match) { return EnumCodec{kMatchNames}.write(match); }

UiNode placeChild(const GameObject& child, const UiNode& parent) {
    if (const RectTransform* rt = child.getComponent<RectTransform>()) return rt->placeIn(parent);
    // Without a RectTransform the child takes over the parent's rectangle, transform and scale;
    // only the object differs.
    UiNode node = parent;
    node.object = const_cast<GameObject*>(&child);
    return node;
}

// Works on logarithms so that a blend treats doubling and halving evenly. For 2560x1080 against
// 1920x1080 the ratios are 1.333 and 1: expand gives 1, shrink 1.333, and a match of 0.5 gives
// 2^(0.415 / 2), about 1.155. A match that is not finite counts as 0, and sane turns an unusable
// result into 1.
float Canvas::scaleFor(int width, int height) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return sane(scaleFactor);
    const float logW = std::log2(float(width) / referenceResolution.x);
    const float logH = std::log2(float(height) / referenceResolution.y);
    if (screenMatch == CanvasScreenMatch::Expand) return sane(std::exp2(std::min(logW, logH)));
    if (screenMatch == CanvasScreenMatch::Shrink) return sane(std::exp2(std::max(logW, logH)));
    const float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
    return sane(std::exp2(logW + (logH - logW) * match));
}

UiNode Canvas::rootNode() const {
    const int w = Screen::width(), h = Screen::height();
    const float s = scaleFor(w, h);
    UiNode node;
    node.object = &gameObject();
    // Canvas y points up and pixel y down, hence -s and the offset h. With s = 2 and a height of
    // 1080, y = 0 lands on pixel row 1080 and the top edge, y = 540, on row 0.
    node.toPixels = {s, 0, 0, -s, 0, float(h)};
    node.rect = {{0, 0}, {float(w) / s, float(h) / s}};
    node.canvasScale = s;
    return node;
}

// The returned reference is to nodes_, so its contents last only until the next layOut of this
// canvas.
const std::vector<UiNode>& Canvas::layOut() {
    nodes_.clear();
    nodes_.push_back(rootNode());
    layOutBelow(gameObject(), nodes_.back());
    return nodes_;
}

// The parent's node comes by value: pushing onto nodes_ may move the vector.
void Canvas::layOutBelow(const GameObject& parent, UiNode parentNode) {
    for (GameObject* child : parent.transform().children()) {
        // Skipping a child skips all that is below it. Having a Canvas is enough to be left out
        // here, whether or not that canvas is showing.
        if (!child->activeInHierarchy() || child->getComponent<Canvas>()) continue;
        const UiNode node = placeChild(*child, parentNode);
        nodes_.push_back(node);
        layOutBelow(*child, node);
    }
}

bool Canvas::showing() const {
    if (!isActiveAndEnabled()) return false;
    if (touchControls && !TouchMode::active()) return false;
    return inShownScene();
}

bool Canvas::inShownScene() const {
    if (shownInScenes.empty() || !Runtime::hasCurrent()) return true;
    const Runtime& runtime = Runtime::current();
    // checkedLoad_ starts at the largest value, so the first call does the search. Between loads
    // the stored answer stands, so editing a non-empty shownInScenes takes effect at the next
    // scene load.
    if (checkedLoad_ != runtime.sceneLoads()) {
        checkedLoad_ = runtime.sceneLoads();
        inShownScene_ = std::find(shownInScenes.begin(), shownInScenes.end(), runtime.sceneName()) !=
                        shownInScenes.end();
    }
    return inShownScene_;
}

// Recurses up to the nearest canvas, then places each object on the way back down. A canvas that
// is not showing, an inactive object or a root without a canvas gives false and leaves out
// untouched.
bool Canvas::locate(const GameObject& object, UiNode& out) {
    if (const Canvas* c = object.getComponent<Canvas>()) {
        if (!c->showing()) return false;
        out = c->rootNode();
        return true;
    }
    const Transform* parent = object.transform().parent();
    if (!parent || !object.activeInHierarchy()) return false;
    UiNode parentNode;
    if (!locate(parent->gameObject(), parentNode)) return false;
    out = placeChild(object, parentNode);
    return true;
}

const std::vector<Canvas*>& Canvas::activeCanvases() { return canvases(); }

void Canvas::drawOverlay(Painter& painter) {
    if (!showing()) return;
    // The loop walks nodes_ itself, so a draw must not call layOut on this canvas. One object may
    // carry several graphics; they draw in component order.
    for (const UiNode& node : layOut()) {
        for (const auto& c : node.object->components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (graphic && graphic->enabled()) graphic->draw(painter, node);
        }
    }
}

void Canvas::onEnable() {
    RenderWorld::instance().overlays().add(this);
    canvases().push_back(this);
}

void Canvas::onDisable() {
    RenderWorld::instance().overlays().remove(this);
    std::erase(canvases(), this);
}

}  // namespace engine
