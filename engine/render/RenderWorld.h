#pragma once
#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Overlay;
class PostProcessVolume;
class Renderer;
class SpriteMask;

// What there is to draw: the active cameras, renderers, sprite masks,
// post-processing volumes and overlays. Each component adds itself while
// it is active and enabled, so a frame never searches the scene.
class RenderWorld {
public:
    template <class T>
    class List {
    public:
        void add(T* item) {
            if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
        }
        void remove(T* item) { std::erase(items_, item); }
        const std::vector<T*>& items() const { return items_; }

    private:
        std::vector<T*> items_;
    };

    // The renderers, each added and removed in constant time (a scene's
    // hundreds leave it in one frame); draws sort them, so their order here
    // means nothing.
    class RendererList {
    public:
        void add(Renderer* renderer);
        void remove(Renderer* renderer);
        const std::vector<Renderer*>& items() const { return items_; }

    private:
        std::vector<Renderer*> items_;
    };

    static RenderWorld& instance();

    List<Camera>& cameras() { return cameras_; }
    RendererList& renderers() { return renderers_; }
    List<SpriteMask>& masks() { return masks_; }
    List<PostProcessVolume>& volumes() { return volumes_; }
    List<Overlay>& overlays() { return overlays_; }

private:
    List<Camera> cameras_;
    RendererList renderers_;
    List<SpriteMask> masks_;
    List<PostProcessVolume> volumes_;
    List<Overlay> overlays_;
};

}  // namespace engine
