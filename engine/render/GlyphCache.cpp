#include "engine/render/GlyphCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"

namespace engine {
namespace {

constexpr int kMaxPixelSize = 512;

int clampSize(int pixelSize) { return std::clamp(pixelSize, 1, kMaxPixelSize); }

uint64_t keyOf(char32_t codepoint, int pixelSize) { return (uint64_t(pixelSize) << 32) | uint64_t(codepoint); }

// Glyphs name their face in a byte.
constexpr size_t kMaxFaces = std::numeric_limits<uint8_t>::max();

// A face and the size it is set to (SDL2_ttf keeps one size per handle).
struct Face {
    TTF_Font* font = nullptr;
    int size = 0;

    TTF_Font* at(int pixelSize) {
        if (font && size != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) size = pixelSize;
        return font;
    }
};

// A face with no font when the file cannot be read or is no font. The
// face reads its file as glyphs are drawn: a large fallback face costs
// only the tables it opens with.
Face open(const std::string& path) {
    Face face;
    std::string problem;
    if (SDL_RWops* rw = FileReader::openStream(path, problem)) {
        // SDL2_ttf closes the stream with the font, or at once when it is no font.
        face.font = TTF_OpenFontRW(rw, 1, 16);
        if (!face.font) problem = TTF_GetError();
    }
    if (face.font) face.size = 16;
    else Log::error("font '" + path + "' cannot be opened: " + problem + "; text that needs it is not drawn");
    return face;
}

}  // namespace

struct GlyphCache::Fonts {
    bool ttf = false;
    std::vector<Face> faces;

    // The face that draws a code point: the first that has it, else the
    // first open one (which draws its missing-glyph box).
    int faceFor(char32_t codepoint) const {
        for (size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].font && TTF_GlyphIsProvided32(faces[i].font, Uint32(codepoint))) return int(i);
        }
        return firstOpen();
    }
    int firstOpen() const {
        for (size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].font) return int(i);
        }
        return -1;
    }
    void closeAll() {
        for (Face& f : faces) {
            if (f.font) TTF_CloseFont(f.font);
        }
        faces.clear();
    }
};

GlyphCache::GlyphCache() : fonts_(std::make_unique<Fonts>()) {
    if (TTF_Init() != 0) {
        Log::error(std::string("text is off: the font library did not start: ") + TTF_GetError());
        return;
    }
    fonts_->ttf = true;
}

GlyphCache::GlyphCache(const std::vector<std::string>& facePaths) : GlyphCache() { openFaces(facePaths); }

GlyphCache::~GlyphCache() {
    fonts_->closeAll();
    if (fonts_->ttf) TTF_Quit();
}

bool GlyphCache::openFaces(const std::vector<std::string>& paths) {
    fonts_->closeAll();
    flush();
    kerning_.clear();
    if (!fonts_->ttf) return false;
    if (paths.size() > kMaxFaces) Log::error("only the first " + std::to_string(kMaxFaces) + " font faces are used");
    bool all = paths.size() <= kMaxFaces;
    for (size_t i = 0; i < paths.size() && i < kMaxFaces; ++i) {
        fonts_->faces.push_back(open(paths[i]));
        all = fonts_->faces.back().font && all;
    }
    return all;
}

bool GlyphCache::hasFont() const { return fonts_->firstOpen() >= 0; }

int32_t GlyphCache::glyphIndex(char32_t codepoint, int pixelSize) {
    pixelSize = clampSize(pixelSize);
    const uint64_t key = keyOf(codepoint, pixelSize);
    if (auto it = index_.find(key); it != index_.end()) return it->second;
    Glyph g;
    if (!rasterize(codepoint, pixelSize, g)) {
        index_[key] = -1;
        return -1;
    }
    if (!atlas_.allocate(g.width, g.height, g.slot)) {
        flush();
        if (!atlas_.allocate(g.width, g.height, g.slot)) return -1;
    }
    uint8_t* dst = atlas_.at(g.slot);
    for (int y = 0; y < g.height; ++y)
        std::copy_n(scratch_.data() + size_t(y) * g.width, g.width, dst + size_t(y) * GlyphAtlas::kPageSize);
    glyphs_.push_back(g);
    const int32_t index = int32_t(glyphs_.size() - 1);
    index_[key] = index;
    return index;
}

// Draws the glyph into scratch_ trimmed to its inked box.
bool GlyphCache::rasterize(char32_t codepoint, int pixelSize, Glyph& out) {
    const int faceIndex = fonts_->faceFor(codepoint);
    if (faceIndex < 0) return false;
    TTF_Font* font = fonts_->faces[size_t(faceIndex)].at(pixelSize);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, Uint32(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
    out.font = uint8_t(faceIndex);
    out.advance = float(advance);
    ++rasterized_;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, Uint32(codepoint), SDL_Color{255, 255, 255, 255});
    if (!surface) return true;  // blank (a space): advance only
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    auto alphaAt = [surface](int x, int y) {
        return uint8_t(static_cast<const uint32_t*>(surface->pixels)[size_t(y) * (surface->pitch / 4) + size_t(x)] >> 24);
    };
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 >= x0) {
        out.width = uint16_t(x1 - x0 + 1);
        out.height = uint16_t(y1 - y0 + 1);
        // The surface puts the pen at max(0, -minx) and the baseline at the ascent.
        out.left = int16_t(x0 - std::max(0, -minx));
        out.top = int16_t(y0 - TTF_FontAscent(font));
        scratch_.resize(size_t(out.width) * out.height);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) scratch_[size_t(y) * out.width + size_t(x)] = alphaAt(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

void GlyphCache::flush() {
    atlas_.clear();
    glyphs_.clear();
    index_.clear();
    ++generation_;
}

FontMetrics GlyphCache::metrics(int pixelSize) {
    pixelSize = clampSize(pixelSize);
    const int face = fonts_->firstOpen();
    if (face < 0) return {};
    TTF_Font* font = fonts_->faces[size_t(face)].at(pixelSize);
    return {float(TTF_FontAscent(font)), float(TTF_FontDescent(font)), float(TTF_FontLineSkip(font))};
}

float GlyphCache::kerning(char32_t left, char32_t right, int pixelSize) {
    pixelSize = clampSize(pixelSize);
    // Every pair of a label is asked each time its layout is rebuilt, and
    // the font library answers slowly: each pair is asked of it once.
    constexpr char32_t kCodepointBits = 0x1FFFFF;
    const uint64_t key = (uint64_t(left & kCodepointBits) << 43) | (uint64_t(right & kCodepointBits) << 22) |
                         uint64_t(pixelSize);
    if (auto it = kerning_.find(key); it != kerning_.end()) return it->second;
    float advance = 0.0f;
    const int a = fonts_->faceFor(left);
    if (a >= 0 && a == fonts_->faceFor(right)) {
        TTF_Font* font = fonts_->faces[size_t(a)].at(pixelSize);
        advance = float(TTF_GetFontKerningSizeGlyphs32(font, Uint32(left), Uint32(right)));
    }
    kerning_.emplace(key, advance);
    return advance;
}

}  // namespace engine
