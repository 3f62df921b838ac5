#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_RWops;

namespace engine {

// Reads whole files through SDL's file access, so the same call reads a
// file on the desktop and a packed asset on Android. Every content, input,
// sound, animation, publisher and font file goes through here:
//   std::string text, error;
//   if (!FileReader::readText(folder + "/sounds.json", text, error)) ...
// A failed read leaves `out` empty and puts the reason in `error` (a folder
// or device in place of a file is refused); the caller writes its own error
// line. Folder listings are not files: they
// stay with std::filesystem on the desktop.
class FileReader {
public:
    static bool readText(const std::string& path, std::string& out, std::string& error);
    static bool readBytes(const std::string& path, std::vector<std::uint8_t>& out, std::string& error);
    // The file as a stream to read on demand (a large font read only where
    // its glyphs are), closed with SDL_RWclose; null with the reason in
    // `error`.
    static SDL_RWops* openStream(const std::string& path, std::string& error);
    // Something is at the path, readable or not (on Android: an asset or
    // file that opens).
    static bool exists(const std::string& path);
    // Frees what SDL keeps for the calling thread (its error text); a
    // worker thread of ours that read files calls it before it ends.
    static void releaseThreadState();
};

}  // namespace engine
