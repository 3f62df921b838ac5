/*
 * Takes a frame from the render world's lists to the window. beginFrame polls events and follows
 * the window's size; render then draws the world camera by camera, applies the vignette, draws the
 * overlays, presents the frame and runs the queued tasks. The order inside render matters because
 * the painter carries state between steps: the colour grade, the deferred clear and the mask. The
 * sorted lists are members, so their storage is reused from frame to frame.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FontList.h"
#include "engine/render/Overlay.h"
#include "engine/render/PngWriter.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"

namespace engine {
namespace {

// Stable and allocation-free (std::stable_sort takes a buffer): the lists
// of cameras and overlays are short.
template <class T, class Less>
void sortStable(std::vector<T*>& items, Less less) {
    // Insertion sort: an item moves left only past strictly greater ones, so equal items keep
    // their order.
    for (size_t i = 1; i < items.size(); ++i) {
        T* item = items[i];
        size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

}  // namespace

// painter_ is built from frame_ and glyphs_, so it must stay declared after them. resizeTo gets
// the frame's own size here, which skips the resize but still makes the painter reserve and
// publishes the screen size.
RenderSystem::RenderSystem(int width, int height) : frame_(width, height), painter_(frame_, glyphs_) {
    resizeTo(frame_.width(), frame_.height());
}

RenderSystem::~RenderSystem() = default;

std::unique_ptr<RenderSystem> RenderSystem::createWindow(const WindowOptions& options) {
    std::unique_ptr<RenderSystem> system(new RenderSystem(options.width, options.height));
    system->window_ = Window::open(options, system->events_);
    if (!system->window_) return nullptr;
    int w = 0, h = 0;
    system->window_->frameSize(w, h);
    system->resizeTo(w, h);
    return system;
}

std::unique_ptr<RenderSystem> RenderSystem::createHeadless(int width, int height) {
    // A size out of range is reported, not refused: a system is returned either way.
    if (width < 1 || height < 1 || width > Framebuffer::kMaxSide || height > Framebuffer::kMaxSide)
        Log::error("headless frame " + std::to_string(width) + "x" + std::to_string(height) + " is out of range, clamped to 1.." +
                   std::to_string(Framebuffer::kMaxSide));
    return std::unique_ptr<RenderSystem>(new RenderSystem(width, height));
}

bool RenderSystem::loadFonts(const std::string& contentDir) {
    std::vector<std::string> paths;
    std::string error;
    if (!FontList::read(contentDir, paths, error)) Log::error(error + "; text is not drawn");
    // openFaces stands first in the condition, so the paths that were read are opened even when
    // the list had an error.
    return glyphs_.openFaces(paths) && error.empty();
}

void RenderSystem::resizeTo(int width, int height) {
    if (width != frame_.width() || height != frame_.height()) frame_.resize(width, height);
    painter_.reserveForTarget();
    Screen::setSize(frame_.width(), frame_.height());
}

void RenderSystem::beginFrame() {
    // Headless, the frame keeps its size and no events are polled.
    if (!window_) return;
    events_.poll();
    int w = 0, h = 0;
    window_->frameSize(w, h);
    resizeTo(w, h);
}

Vec2 RenderSystem::eventToPixels(Vec2 eventPoint) const {
    return window_ ? window_->toFramePixels(eventPoint) : eventPoint;
}

void RenderSystem::render() {
    Screen::setSize(frame_.width(), frame_.height());
    RenderWorld& world = RenderWorld::instance();

    const PostProcessVolume* volume = PostProcessVolume::active();
    if (volume) grade_.set(volume->settings());
    painter_.setColorGrade(volume ? &grade_ : nullptr);

    cameras_.assign(world.cameras().items().begin(), world.cameras().items().end());
    sortStable(cameras_, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The background of the camera with the lowest depth fills the frame, graded like the world
    // drawn over it; without cameras the fill is black, graded too.
    painter_.deferClear(painter_.graded(cameras_.empty() ? Color::black() : cameras_.front()->backgroundColor));

    sorted_.clear();
    for (Renderer* r : world.renderers().items())
        sorted_.push_back({SortingLayers::indexOf(r->sortingLayer), r->sortingOrder, r->creationIndex(), r});
    // The creation index settles ties, so std::sort gives the same order every frame although
    // removals shuffle the renderer list.
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.creation < b.creation;
    });
    for (Camera* camera : cameras_) drawCamera(*camera);
    // The vignette changes frame_ without going through the painter, so the deferred clear has to
    // be settled before it.
    painter_.settleClear();

    if (volume) vignette_.apply(frame_, volume->vignetteIntensity, volume->vignetteSmoothness, volume->vignetteColor);
    painter_.setColorGrade(nullptr);

    overlays_.assign(world.overlays().items().begin(), world.overlays().items().end());
    sortStable(overlays_, [](const Overlay* a, const Overlay* b) { return a->overlayOrder() < b->overlayOrder(); });
    for (Overlay* overlay : overlays_) overlay->drawOverlay(painter_);

    if (window_) window_->present(frame_);
    ++frames_;
    if (!afterFrame_.empty()) runAfterFrameTasks();
}

void RenderSystem::afterNextFrame(std::function<void()> task) { afterFrame_.push_back(std::move(task)); }

// A task may queue another for the frame after.
void RenderSystem::runAfterFrameTasks() {
    // Swapped out first, so a task that calls afterNextFrame adds to the emptied member and not to
    // the vector being walked.
    std::vector<std::function<void()>> tasks;
    tasks.swap(afterFrame_);
    for (auto& task : tasks) task();
}

void RenderSystem::drawCamera(Camera& camera) {
    Affine2 view = camera.worldToPixels(frame_.width(), frame_.height());
    // The world is drawn on whole pixels: a camera that moves (a shake)
    // moves still shapes by whole pixels, and their coverage replays moved.
    view.tx = std::round(view.tx);
    view.ty = std::round(view.ty);
    // Masks are per camera: those of the camera before are dropped, and this one's are in place
    // before a renderer draws.
    painter_.clearMask();
    for (SpriteMask* mask : RenderWorld::instance().masks().items()) {
        if (camera.cullingMask.contains(mask->gameObject().layer())) mask->addTo(painter_, view);
    }
    for (const Sorted& s : sorted_) {
        if (camera.cullingMask.contains(s.renderer->gameObject().layer())) s.renderer->draw(painter_, view);
    }
}

bool RenderSystem::saveScreenshot(const std::string& path) const { return PngWriter::write(frame_, path); }

}  // namespace engine
