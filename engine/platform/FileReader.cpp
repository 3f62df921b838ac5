#include "engine/platform/FileReader.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace engine {
namespace {

struct CloseRW {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

SDL_RWops* open(const std::string& path, std::string& error) {
#ifndef __ANDROID__
    // A folder opens and reads as empty, a device or pipe may never end.
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
        error = type == std::filesystem::file_type::directory ? "a folder, not a file" : "not a regular file";
        return nullptr;
    }
#endif
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) error = SDL_GetError();
    return rw;
}

// Reads to the end in chunks: a packed asset's size is not always known.
template <class Buffer>
bool readAll(const std::string& path, Buffer& out, std::string& error) {
    out.clear();
    std::unique_ptr<SDL_RWops, CloseRW> rw(open(path, error));
    if (!rw) return false;
    constexpr size_t kChunk = 64 * 1024;
    SDL_ClearError();
    for (;;) {
        const size_t had = out.size();
        out.resize(had + kChunk);
        const size_t got = SDL_RWread(rw.get(), out.data() + had, 1, kChunk);
        out.resize(had + got);
        if (got == 0) break;
    }
    // SDL reports a failed read only through its error text.
    if (const char* problem = SDL_GetError(); problem[0] != '\0') {
        error = problem;
        out.clear();
        return false;
    }
    return true;
}

}  // namespace

bool FileReader::readText(const std::string& path, std::string& out, std::string& error) {
    return readAll(path, out, error);
}

bool FileReader::readBytes(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
    return readAll(path, out, error);
}

SDL_RWops* FileReader::openStream(const std::string& path, std::string& error) { return open(path, error); }

bool FileReader::exists(const std::string& path) {
#ifdef __ANDROID__
    // Packed assets are no file system entries: there is one when SDL opens it.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw) SDL_RWclose(rw);
    return rw != nullptr;
#else
    std::error_code ec;
    return std::filesystem::exists(path, ec);
#endif
}

void FileReader::releaseThreadState() { SDL_TLSCleanup(); }

}  // namespace engine
