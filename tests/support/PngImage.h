// Reads the PNG screenshots the game writes, so tests can look at pixels.
#pragma once
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace sdtest {

// An 8-bit RGB picture read from a PNG file.
struct PngImage {
    int width = 0;
    int height = 0;
    // Rows follow each other from the top with no padding, three bytes a pixel, so a read picture
    // holds width * height * 3 bytes.
    std::vector<uint8_t> rgb;
    // Does no bounds check: x must be in 0..width-1 and y in 0..height-1. With width 10, at(2, 1)
    // starts at byte (1 * 10 + 2) * 3 = 36.
    engine::Color at(int x, int y) const {
        const uint8_t* p = rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    }
};

inline uint32_t readU32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Picks whichever of a, b, c lies closest to a + b - c. Ties go to a, then b, and decoding depends
// on that order. For 10, 20, 12 the estimate is 18, the distances are 8, 2, 6, and b wins.
inline int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// Reads an 8-bit RGB PNG file (what screenshots are), checking what any
// viewer checks; nothing when it is not one.
inline std::optional<PngImage> readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() < 8 || !std::equal(kSignature, kSignature + 8, f.begin())) return std::nullopt;
    PngImage img;
    std::vector<uint8_t> packed;
    // The 12 bytes are a chunk's length, type and CRC, 4 each, around its data.
    for (size_t pos = 8; pos + 12 <= f.size();) {
        const uint32_t length = readU32(&f[pos]);
        if (pos + 12 + length > f.size()) return std::nullopt;
        const uint8_t* type = &f[pos + 4];
        const uint8_t* data = type + 4;
        // The CRC covers the type and the data but not the length field.
        if (readU32(data + length) != uint32_t(crc32(0, type, length + 4))) return std::nullopt;
        const std::string name(type, type + 4);
        if (name == "IHDR") {
            img.width = int(readU32(data));
            img.height = int(readU32(data + 4));
            if (data[8] != 8 || data[9] != 2 || data[12] != 0) return std::nullopt;
        } else if (name == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so they are joined before
            // inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (name == "IEND") {
            break;
        }
        pos += 12 + length;
    }
    const size_t stride = size_t(img.width) * 3;
    // Each row carries a filter byte in front: 2 by 3 pixels take (6 + 1) * 3 = 21 bytes.
    std::vector<uint8_t> raw((stride + 1) * size_t(img.height));
    uLongf rawSize = uLongf(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())) != Z_OK || rawSize != raw.size())
        return std::nullopt;
    img.rgb.resize(stride * size_t(img.height));
    for (int y = 0; y < img.height; ++y) {
        const uint8_t filter = raw[size_t(y) * (stride + 1)];
        const uint8_t* src = &raw[size_t(y) * (stride + 1) + 1];
        uint8_t* out = &img.rgb[size_t(y) * stride];
        const uint8_t* up = y ? out - stride : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // Neighbours are already decoded output bytes, one pixel (3 bytes) left and one row
            // up; those outside the picture count as 0.
            const int a = i >= 3 ? out[i - 3] : 0, b = up ? up[i] : 0, c = (up && i >= 3) ? up[i - 3] : 0;
            const int predictor = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : paeth(a, b, c);
            if (filter > 4) return std::nullopt;
            // The sum wraps modulo 256, as the filters require: 250 + 10 gives 4.
            out[i] = uint8_t(src[i] + predictor);
        }
    }
    return img;
}

}  // namespace sdtest
