#include "engine/render/Path.h"

namespace engine {

void Path::close() {
    if (points_.size() - start_ < 3) {
        points_.resize(start_);
        return;
    }
    ends_.push_back(uint32_t(points_.size()));
    start_ = points_.size();
}

void Path::transform(const Affine2& m, size_t from) {
    for (size_t i = from; i < points_.size(); ++i) points_[i] = m.apply(points_[i]);
}

}  // namespace engine
