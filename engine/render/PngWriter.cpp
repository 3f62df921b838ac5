/*
 * Turns a framebuffer into a PNG and writes it to disk in one go. The pixels become filtered rows,
 * zlib packs them, and the result goes out as three chunks: IHDR, one IDAT and IEND. The file is
 * opened only after compression has succeeded, so a compression failure leaves an existing file at
 * the path untouched.
 */
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Most significant byte first, as PNG requires: 1280 becomes 00 00 05 00.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    putU32(out, uint32_t(data.size()));
    // The CRC covers type and data but not the length, so it starts after the four length bytes.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putU32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// Rows with the "sub" filter: flat art compresses to almost nothing.
std::vector<uint8_t> filteredRows(const Framebuffer& frame) {
    const size_t rowBytes = size_t(frame.width()) * 3 + 1;
    std::vector<uint8_t> raw(rowBytes * size_t(frame.height()));
    for (int y = 0; y < frame.height(); ++y) {
        uint8_t* out = raw.data() + size_t(y) * rowBytes;
        *out++ = 1;
        const uint32_t* row = frame.row(y);
        // Each row starts from zero, so its first pixel is stored as it is.
        uint8_t prev[3] = {0, 0, 0};
        for (int x = 0; x < frame.width(); ++x) {
            const uint8_t rgb[3] = {uint8_t(row[x] >> 16), uint8_t(row[x] >> 8), uint8_t(row[x])};
            // The difference wraps modulo 256, which a decoder undoes by adding: 10 after 250 is
            // stored as 16.
            for (int c = 0; c < 3; ++c) *out++ = uint8_t(rgb[c] - prev[c]);
            std::memcpy(prev, rgb, 3);
        }
    }
    return raw;
}

}  // namespace

bool PngWriter::write(const Framebuffer& frame, const std::string& path) {
    const std::vector<uint8_t> raw = filteredRows(frame);
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6) != Z_OK) {
        Log::error("screenshot '" + path + "': compression failed");
        return false;
    }
    // compress2 has replaced the worst-case size with the real one; the unused tail must not reach
    // IDAT.
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putU32(header, uint32_t(frame.width()));
    putU32(header, uint32_t(frame.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, filtered rows, no interlace
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});

    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        Log::error("screenshot '" + path + "' cannot be written: " + std::strerror(errno));
        return false;
    }
    // Flushing here brings out errors that buffered writes would otherwise show only at close.
    if (std::fwrite(png.data(), 1, png.size(), file.get()) != png.size() || std::fflush(file.get()) != 0) {
        Log::error("screenshot '" + path + "' was not written whole: " + std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace engine
