#include <gtest/gtest.h>

#include "engine/render/ShapeTessellator.h"

using namespace engine;

namespace {

Path blobAt(float pixelsPerUnit, int seed = 4) {
    ShapeTessellator tessellator;
    Path path;
    Shape blob;
    blob.kind = ShapeKind::Blob;
    blob.seed = seed;
    tessellator.append(blob, {1.0f, 1.0f}, Affine2::trs({}, 0.0f, {pixelsPerUnit, pixelsPerUnit}), path);
    return path;
}

}  // namespace

// A splat a few pixels wide needs a fraction of the outline a screen-sized
// one does; both keep their body and every droplet.
TEST(ShapeTessellator, SmallBlobsTakeFewerPointsOfTheSameLoops) {
    const Path big = blobAt(600.0f);
    const Path small = blobAt(15.0f);
    EXPECT_EQ(small.ends().size(), big.ends().size());
    EXPECT_LT(small.size() * 2, big.size());
    for (size_t loop = 0; loop < small.ends().size(); ++loop) {
        const uint32_t begin = loop ? small.ends()[loop - 1] : 0;
        EXPECT_GE(small.ends()[loop] - begin, 3u) << "loop " << loop << " is still an outline";
    }
    EXPECT_EQ(blobAt(15.0f).points(), small.points()) << "the same size gives the same outline";
}
